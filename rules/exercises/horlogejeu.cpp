// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/horlogejeu.h"

#include <csignal>

namespace {

// Set by SIGUSR1 in the tests of the whole program: the game under way ends
// without waiting out its ticks.
volatile std::sig_atomic_t presse = 0;
void presser(int) { presse = 1; }
constexpr int tickPresse = 10;

} // namespace

HorlogeReelle::HorlogeReelle()
{
    minuterie_.setTimerType(Qt::PreciseTimer);
    minuterie_.setInterval(997);
    tickDeTest_ = qEnvironmentVariableIntValue("TAVELUNE_TICK_MS");
    if (tickDeTest_ > 0)
        std::signal(SIGUSR1, presser);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
        if (presse && minuterie_.interval() != tickPresse)
            minuterie_.setInterval(tickPresse);
        if (auTic)
            auTic();
    });
}

void HorlogeReelle::regler(int millisecondes)
{
    presse = 0;
    minuterie_.setInterval(tickDeTest_ > 0 ? tickDeTest_ : millisecondes);
}
