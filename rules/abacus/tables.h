// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abacus as data: what each bead is worth and where it stands, and which
// beads a rod value puts at the beam. No widget here.
#include <array>

struct LigneBoule {
    int valeur; // worth: 1 for the lower deck, 5 for the upper deck
    int haut;   // Top in the high position (exercise-panel coordinates)
    int bas;    // Top in the low position
};

// Row i - 1 is bead i. Beads 1 to 5 are the lower deck (bead 1 next to the
// beam), beads 6 and 7 the upper deck (bead 7 next to the beam).
inline constexpr std::array<LigneBoule, 7> tableBoules{{
    {1, 250, 305},
    {1, 310, 365},
    {1, 370, 425},
    {1, 430, 485},
    {1, 490, 545},
    {5, 36, 102},
    {5, 96, 163},
}};

inline constexpr const LigneBoule &boule(int numero) { return tableBoules[numero - 1]; }

inline constexpr int boulesParTige = int(tableBoules.size());
inline constexpr int derniereDuBas = 5;  // beads 1 to 5 are the lower deck
inline constexpr int premiereDuHaut = 6; // beads 6 and 7 the upper deck

inline constexpr int largeurBoule = 90;
inline constexpr int hauteurBoule = 62;

// The three rods, named by five letters (the start of their beads' names),
// with the offset of their beads from the frame picture's Left, the worth of
// one, and the span the counter shown above the rod is centred in (Left,
// width). A screen reader says their names from Libelles::tige.
struct Tige {
    const char *prefixe;
    int decalage;
    int poids;
    int gaucheCompteur;
    int largeurCompteur;
};
inline constexpr std::array<Tige, 3> tiges{{
    {"unite", 425, 1, 465, 27},
    {"dizai", 255, 10, 288, 40},
    {"centa", 85, 100, 110, 53},
}};
inline constexpr const Tige &tigeDesUnites = tiges[0];
inline constexpr const Tige &tigeDesDizaines = tiges[1];
inline constexpr const Tige &tigeDesCentaines = tiges[2];

// Which beads a rod value from 0 to 15 puts at the beam: the lower beads 1 to
// `basses` and, for the upper deck, bead 7 (one) or beads 7 and 6 (two).
struct ChiffreBoules {
    int basses;
    int hautes;
};
// Five digits a line, as the table reads.
// clang-format off
inline constexpr std::array<ChiffreBoules, 16> tableChiffres{{
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
    {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2},
    {5, 2},
}};
// clang-format on

// Splits a number into its units, tens and hundreds as the abacus shows it:
// division and remainder truncating towards zero, the hundreds capped at 15.
struct Rangs {
    int unites;
    int dizaines;
    int centaines;
};
inline constexpr Rangs decomposer(int n)
{
    int c = n / 100;
    if (c > 15)
        c = 15;
    return {n % 10, (n % 100) / 10, c};
}
