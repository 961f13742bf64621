// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 24 levels as data. No widget here.
#include <array>

// The kinds of exercise (exercises/exercice.h says what each does).
enum class TypeExercice {
    Placer, // the number is shown in digits, the pupil sets the beads
    Lire,   // the abacus shows the number, the pupil types it
};

struct Niveau {
    int borneMax;       // largest number asked
    TypeExercice type;  // what the pupil does
    bool saisieVisible; // the answer field is shown
    bool valeurVisible; // the abacus value is shown
    int tick;           // interval of the game clock, in milliseconds; a game is ticksParPartie ticks
};

inline constexpr int nombreDeNiveaux = 24;
inline constexpr int borneMinDesNiveaux = 1;
// More than this many points in a game passes the level.
inline constexpr int seuilDePassage = 20;

inline constexpr std::array<Niveau, nombreDeNiveaux> tableNiveaux{{
    {9, TypeExercice::Placer, false, true, 1137},    // 1
    {9, TypeExercice::Lire, true, true, 1137},       // 2
    {19, TypeExercice::Placer, false, true, 1337},   // 3
    {19, TypeExercice::Lire, true, true, 1337},      // 4
    {9, TypeExercice::Placer, false, false, 1137},   // 5
    {9, TypeExercice::Lire, true, false, 1137},      // 6
    {19, TypeExercice::Placer, false, false, 1337},  // 7
    {19, TypeExercice::Lire, true, false, 1337},     // 8
    {59, TypeExercice::Placer, false, true, 1237},   // 9
    {59, TypeExercice::Lire, true, true, 1237},      // 10
    {99, TypeExercice::Placer, false, true, 1437},   // 11
    {99, TypeExercice::Lire, true, true, 1437},      // 12
    {59, TypeExercice::Placer, false, false, 1237},  // 13
    {59, TypeExercice::Lire, true, false, 1237},     // 14
    {99, TypeExercice::Placer, false, false, 1437},  // 15
    {99, TypeExercice::Lire, true, false, 1437},     // 16
    {599, TypeExercice::Placer, false, true, 1337},  // 17
    {599, TypeExercice::Lire, true, true, 1337},     // 18
    {999, TypeExercice::Placer, false, true, 1537},  // 19
    {999, TypeExercice::Lire, true, true, 1537},     // 20
    {599, TypeExercice::Placer, false, false, 1337}, // 21
    {599, TypeExercice::Lire, true, false, 1337},    // 22
    {999, TypeExercice::Placer, false, false, 1537}, // 23
    {999, TypeExercice::Lire, true, false, 1537},    // 24
}};

// The level a game is played at: one above 24 plays the last, one below 1
// (a results file may hold one) plays the first.
inline constexpr int niveauJouable(int niveau)
{
    if (niveau > nombreDeNiveaux)
        return nombreDeNiveaux;
    if (niveau < 1)
        return 1;
    return niveau;
}

// The row played at a level.
inline constexpr const Niveau &ligneDuNiveau(int niveau) { return tableNiveaux[niveauJouable(niveau) - 1]; }

// A game lasts this many ticks of its level's clock.
inline constexpr int ticksParPartie = 100;

// The gauge's fill colour drifts from aqua towards red at each tick, then
// turns plain red for the last ticks of a game.
struct Couleur {
    int rouge;
    int vert;
    int bleu;
    friend constexpr bool operator==(const Couleur &, const Couleur &) = default;
};
inline constexpr Couleur couleurDeDepart{0, 255, 250};
inline constexpr Couleur pasDeLaRampe{3, -3, -2};
inline constexpr int premierTickRouge = 84;
inline constexpr Couleur rougeDeFin{255, 0, 0};

// The colour after the tick that brings the elapsed time to `tempsEcoule`.
inline constexpr Couleur couleurApresTick(Couleur avant, int tempsEcoule)
{
    if (tempsEcoule >= premierTickRouge)
        return rougeDeFin;
    return {avant.rouge + pasDeLaRampe.rouge, avant.vert + pasDeLaRampe.vert, avant.bleu + pasDeLaRampe.bleu};
}

// True when the tick that brought the elapsed time to `tempsEcoule` was the
// game's last.
inline constexpr bool dernierTick(int tempsEcoule) { return tempsEcoule == ticksParPartie; }
