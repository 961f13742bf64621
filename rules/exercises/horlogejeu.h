// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game clock behind a small interface: the window starts it, stops it
// and is called at each tick; the program runs on a precise timer, the tests
// on a clock they advance by hand. No widget here.
#include <QTimer>
#include <functional>

class HorlogeDeJeu {
public:
    virtual ~HorlogeDeJeu() = default;

    // The interval between ticks, in milliseconds, for the next start.
    virtual void regler(int millisecondes) = 0;
    virtual int intervalle() const = 0;
    virtual void demarrer() = 0;
    virtual void arreter() = 0;
    virtual bool active() const = 0;

    // What each tick does.
    std::function<void()> auTic;
};

// The clock of the program. A game lasts a hundred ticks of about a second:
// a coarse timer could stretch each one by several per cent, so it is a
// precise one. TAVELUNE_TICK_MS, for tests of the whole program, sets a
// faster or slower tick (in milliseconds) for every level; with it, SIGUSR1
// hurries the game under way: from its next tick on, the ticks come every
// 10 ms, until the clock is set for the next game.
class HorlogeReelle final : public HorlogeDeJeu {
public:
    HorlogeReelle();
    void regler(int millisecondes) override;
    int intervalle() const override { return minuterie_.interval(); }
    void demarrer() override { minuterie_.start(); }
    void arreter() override { minuterie_.stop(); }
    bool active() const override { return minuterie_.isActive(); }
    Qt::TimerType typeDeMinuterie() const { return minuterie_.timerType(); }

private:
    QTimer minuterie_;
    int tickDeTest_ = 0;
};
