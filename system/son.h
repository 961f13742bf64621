// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound playback: one interface, the system's player behind it
// (system/posix/son_pulse.cpp on Linux), a test's in its place.
#include <QByteArray>
#include <memory>

namespace media {

// Plays a whole RIFF WAVE file image held in memory, on the calling thread,
// and returns only once it has been heard to the end.
class LecteurSon {
public:
    virtual ~LecteurSon() = default;
    virtual void jouer(const QByteArray &wav) = 0;
};

LecteurSon &lecteurSon();                // the player in force: the system's unless a test installed another
void installerLecteurSon(LecteurSon *l); // not owned; nullptr restores the system's player

// The system's player. On Linux, a PulseAudio player: it opens libpulse at its first sound, connects then
// (never starting a server: without one it returns at once, silent) and keeps
// that connection for its next sounds, opening a new one when the server has
// gone away in between. Each stage has a time limit, so that a server that
// stops answering cannot hold the program for good.
std::unique_ptr<LecteurSon> creerLecteurSysteme();

} // namespace media
