// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound playback: one interface, the system's player behind it
// (system/posix/son_pulse.cpp on Linux, system/windows/son_winmm.cpp on
// Windows), a test's in its place; and the program's voice, which plays
// them on a thread of its own so that the window's thread never waits for
// a sound.
#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>

namespace media {

// Plays a whole RIFF WAVE file image held in memory, on the calling thread,
// and returns once it has been heard to the end, or soon after couper().
class LecteurSon {
public:
    virtual ~LecteurSon() = default;
    virtual void jouer(const QByteArray &wav) = 0;

    // From any thread: the sound playing now, or the next one jouer()
    // starts before reprendre(), is cut short. jouer() looks at coupe()
    // before it starts and while it waits; reveiller() ends its wait.
    void couper()
    {
        coupe_.store(true);
        reveiller();
    }
    // Lifts couper() for the next sound.
    void reprendre() { coupe_.store(false); }
    bool coupe() const { return coupe_.load(); }

protected:
    // Wakes a jouer() waiting for its sound's end, on another thread.
    virtual void reveiller() {}

private:
    std::atomic<bool> coupe_{false};
};

LecteurSon &lecteurSon();                // the player in force: the system's unless a test installed another
void installerLecteurSon(LecteurSon *l); // not owned; nullptr restores the system's player

// The system's player. On Linux, a PulseAudio player: it opens libpulse at its first sound, connects then
// (never starting a server: without one it returns at once, silent) and keeps
// that connection for its next sounds, opening a new one when the server has
// gone away in between. Each stage has a time limit, so that a server that
// stops answering cannot hold the program for good.
std::unique_ptr<LecteurSon> creerLecteurSysteme();

// The program's voice: one sound at a time, played by lecteurSon() on a
// thread of its own. dire() returns at once; a new sound cuts short the one
// playing, so the pupil never hears two at once nor one queued behind
// another. Made and used on one thread (the window's).
class Voix : public QObject {
    Q_OBJECT
public:
    explicit Voix(QObject *parent = nullptr);
    // Cuts the sound playing and waits for its thread.
    ~Voix() override;

    // Starts saying `wav`, cutting short the sound playing if any; returns
    // the number of this sound (from 1 on), which finie() will carry.
    quint64 dire(const QByteArray &wav);
    // Cuts short the sound playing, if any; finie() still follows.
    void taire();
    // From dire() until its finie() has been delivered.
    bool parle() const { return attendue_ != finie_; }

signals:
    // On the voice's thread of use, once sound `numero` has ended, heard to
    // the end or cut short (or skipped, a newer one asked before it began).
    void finie(quint64 numero);

private:
    class Fil;
    // From any thread: the end of sound `numero`, delivered on this
    // object's thread.
    void recevoirFinDepuis(quint64 numero);
    void recevoirFin(quint64 numero);

    std::unique_ptr<Fil> fil_;
    quint64 attendue_ = 0; // the last asked for
    quint64 finie_ = 0;    // the last whose end was delivered
};

} // namespace media
