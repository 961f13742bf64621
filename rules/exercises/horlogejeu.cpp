// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/horlogejeu.h"

HorlogeReelle::HorlogeReelle()
{
    minuterie_.setTimerType(Qt::PreciseTimer);
    minuterie_.setInterval(997);
    tickDeTest_ = qEnvironmentVariableIntValue("TAVELUNE_TICK_MS");
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
        if (auTic)
            auTic();
    });
}

void HorlogeReelle::regler(int millisecondes) { minuterie_.setInterval(tickDeTest_ > 0 ? tickDeTest_ : millisecondes); }
