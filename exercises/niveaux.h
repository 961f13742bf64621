// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 24 levels as data. No widget here.
#include <array>

struct Niveau {
    int borneMax;       // largest number asked
    int typeExercice;   // 1 set the beads to the number shown, 2 type the number the abacus shows
    bool saisieVisible; // the answer field is shown
    bool valeurVisible; // the abacus value is shown
    int tick;           // interval of the game clock, in milliseconds; a game is 100 ticks
};

inline constexpr int nombreDeNiveaux = 24;
inline constexpr int borneMinDesNiveaux = 1;

inline constexpr std::array<Niveau, nombreDeNiveaux> tableNiveaux{{
    {9, 1, false, true, 1137},   // 1
    {9, 2, true, true, 1137},    // 2
    {19, 1, false, true, 1337},  // 3
    {19, 2, true, true, 1337},   // 4
    {9, 1, false, false, 1137},  // 5
    {9, 2, true, false, 1137},   // 6
    {19, 1, false, false, 1337}, // 7
    {19, 2, true, false, 1337},  // 8
    {59, 1, false, true, 1237},  // 9
    {59, 2, true, true, 1237},   // 10
    {99, 1, false, true, 1437},  // 11
    {99, 2, true, true, 1437},   // 12
    {59, 1, false, false, 1237}, // 13
    {59, 2, true, false, 1237},  // 14
    {99, 1, false, false, 1437}, // 15
    {99, 2, true, false, 1437},  // 16
    {599, 1, false, true, 1337}, // 17
    {599, 2, true, true, 1337},  // 18
    {999, 1, false, true, 1537}, // 19
    {999, 2, true, true, 1537},  // 20
    {599, 1, false, false, 1337},// 21
    {599, 2, true, false, 1337}, // 22
    {999, 1, false, false, 1537},// 23
    {999, 2, true, false, 1537}, // 24
}};

// The row played at a level. A level above 24 plays the last row; a level
// below 1 (a results file may hold one) plays the first.
inline constexpr const Niveau &ligneDuNiveau(int niveau)
{
    if (niveau > nombreDeNiveaux)
        niveau = nombreDeNiveaux;
    if (niveau < 1)
        niveau = 1;
    return tableNiveaux[niveau - 1];
}
