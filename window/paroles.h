// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end screen's sentence as it is spoken: the names of the recorded
// pieces (media/sons/, tools/make-sounds.sh) that say it, in order, for the
// window to put end to end. It says what textes::apresLaPartie writes.
#include "rules/exercises/finpartie.h"

#include <QStringList>

namespace paroles {

// A whole number from 0 to 999 in the pieces French builds it from:
// 14 "quatorze", 21 "vingt" "et un", 71 "soixante" "et onze",
// 97 "quatre-vingt" "dix-sept", 120 "cent" "vingt".
QStringList nombre(int n);

// "Tu as 14 points. Encore 7 pour passer au niveau 4.", "Bravo ! Tu passes
// au niveau 4." and the others, in pieces.
QStringList apresLaPartie(const ResultatPartie &r);

} // namespace paroles
