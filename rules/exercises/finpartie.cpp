// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/finpartie.h"

#include "rules/exercises/niveaux.h"

#include <limits>

ResultatPartie resultatDePartie(const QString &eleve, int niveauJoue, int points, Rythme rythme)
{
    // Passing the last level gives one above it, as the title and line 2
    // have always shown; the game after it is played on the last row.
    const bool passe =
        rythmeChronometre(rythme) && points > seuilDePassage && niveauJoue < std::numeric_limits<int>::max();
    return {eleve, niveauJoue, points, passe ? niveauJoue + 1 : niveauJoue, rythme};
}
