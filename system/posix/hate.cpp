// SPDX-License-Identifier: GPL-3.0-or-later
// The request to hurry a game, on Linux: SIGUSR1, sent by a test scenario
// to the program it runs (tests/e2e/lib.sh, presser_la_partie).
#include "system/horloge.h"

#include <csignal>
#include <limits>
#include <signal.h>
#include <sys/types.h>

namespace {

volatile std::sig_atomic_t presse = 0;
void presser(int) { presse = 1; }

} // namespace

namespace horloge {

void ecouterLaHate() { std::signal(SIGUSR1, presser); }
bool hateDemandee() { return presse != 0; }
void oublierLaHate() { presse = 0; }

bool demanderLaHate(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ::kill(pid_t(pid), SIGUSR1) == 0;
}

} // namespace horloge
