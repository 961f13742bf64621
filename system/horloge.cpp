// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/horloge.h"

namespace {

// Drives the game from a precise timer: each timeout first looks for a request to hurry, then runs
// auTic if one is set, and regler forgets that request before setting the next game's interval.
constexpr int tickPresse = 10;

} // namespace

HorlogeReelle::HorlogeReelle()
{
    minuterie_.setTimerType(Qt::PreciseTimer);
    minuterie_.setInterval(997);
    tickDeTest_ = qEnvironmentVariableIntValue("TAVELUNE_TICK_MS");
    if (tickDeTest_ > 0)
        horloge::ecouterLaHate();
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
        if (horloge::hateDemandee() && minuterie_.interval() != tickPresse)
            minuterie_.setInterval(tickPresse);
        if (auTic)
            auTic();
    });
}

void HorlogeReelle::regler(int millisecondes)
{
    horloge::oublierLaHate();
    // A test tick above 0 overrides the level's; an unset variable reads as 0.
    minuterie_.setInterval(tickDeTest_ > 0 ? tickDeTest_ : millisecondes);
}
