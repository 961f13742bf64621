// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/tirage.h"

int tirerNombre(const std::function<int(int)> &auHasard, int borneMin, int borneMax, Memoire &m)
{
    // Every row keeps at least six candidates, so this ends.
    int tirage = m.precedent3;
    do {
        tirage = auHasard(borneMax + 2) % (borneMax + 1);
    } while (tirage == m.precedent1 || tirage == m.precedent2 || tirage == m.precedent3 || tirage < borneMin);
    m.precedent1 = m.precedent2;
    m.precedent2 = m.precedent3;
    m.precedent3 = tirage;
    return tirage;
}
