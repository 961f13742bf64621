// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game clock behind a small interface: the window starts it, stops it
// and is called at each tick; the program runs on the system's precise timer
// (system/horloge.h), the tests on a clock they advance by hand. No widget
// here.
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
