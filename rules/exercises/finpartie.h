// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game leaves behind: who played it, at which level, its points and
// the level that follows. Computed once, when the game ends, and kept as it
// is until it is written to that pupil's file. No widget here.
#include "rules/exercises/rythme.h"

#include <QString>

struct ResultatPartie {
    QString eleve;                  // the pupil who played the game
    int niveauJoue;                 // the level the game was played at
    int points;                     // the points scored in the game
    int niveauSuivant;              // the level to play next, written on line 2 of the file
    Rythme rythme = Rythme::Normal; // the pace the game was played at
};

// The end-of-game rule: more than seuilDePassage points passes the level,
// once, in a game with a clock (at the normal pace or a slower one);
// no value a results file may hold makes the addition overflow.
ResultatPartie resultatDePartie(const QString &eleve, int niveauJoue, int points, Rythme rythme = Rythme::Normal);
