// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end screen's sentence as it is spoken: the names of the recorded
// pieces (media/sons/, media/LANGUAGE/sons/, tools/make-sounds.sh) that say
// it, in order, for the window to put end to end. It says what textes::apresLaPartie writes.
#include "rules/exercises/finpartie.h"

#include <QStringList>

namespace paroles {

// A whole number from 0 to 999 in the pieces the language shown builds it
// from. French: 14 "quatorze", 21 "vingt" "et un", 71 "soixante" "et
// onze", 97 "quatre-vingt" "dix-sept", 120 "cent" "vingt". English: 21
// "twenty" "one", 105 "one" "hundred" "and" "five".
QStringList nombre(int n);

// "Tu as 14 points. Encore 7 pour passer au niveau 4.", "Bravo ! Tu passes
// au niveau 4." and the others, in pieces, in the language shown's order
// ("You have 14 points. 7 more to reach level 4.").
QStringList apresLaPartie(const ResultatPartie &r);

} // namespace paroles
