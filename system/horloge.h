// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock of the program. A game lasts a hundred ticks of about a second:
// a coarse timer could stretch each one by several per cent, so it is a
// precise one. TAVELUNE_TICK_MS, for tests of the whole program, sets a
// faster or slower tick (in milliseconds) for every level; with it, the
// system's signal for it (SIGUSR1 on Linux) hurries the game under way: from
// its next tick on, the ticks come every 10 ms, until the clock is set for
// the next game.
#include "rules/exercises/horlogejeu.h"

#include <QTimer>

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

namespace horloge {

// The request to hurry the game under way, for tests of the whole program
// only; each system has its own way of sending it (system/posix/hate.cpp, system/windows/hate.cpp).
// Listening starts only when TAVELUNE_TICK_MS is set.
void ecouterLaHate();
bool hateDemandee();
void oublierLaHate();
// Sends the request to process `pid` of this computer, which must be
// listening (on Linux, one that is not is ended by it); false when it could
// not be sent.
bool demanderLaHate(qint64 pid);

} // namespace horloge
