// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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

LecteurSon &lecteurSon();                 // the player in force: PulseAudio unless a test installed another
void installerLecteurSon(LecteurSon *l);  // not owned; nullptr restores the PulseAudio player
std::unique_ptr<LecteurSon> creerLecteurPulse();

} // namespace media
