// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace a pupil plays at, chosen by the teacher: the level's own tick,
// a tick stretched one and a half or two times (the game still lasts
// ticksParPartie ticks), or no clock at all. Named here once for the game,
// the pupil's parameters file and the results line; each file writes it in
// its own words, the screens show Libelles::rythme. No widget here.

enum class Rythme {
    Normal,
    PlusLent,         // each tick 1.5 times the level's
    BeaucoupPlusLent, // each tick twice the level's
    SansChronometre,  // practice: no clock, the pupil says when they have finished
};

// The interval of one tick at this pace, from the level's, in milliseconds;
// 0 where no clock runs. Whole milliseconds, half a millisecond rounded up.
inline constexpr int tickAuRythme(int tickDuNiveau, Rythme rythme)
{
    switch (rythme) {
    case Rythme::Normal: return tickDuNiveau;
    case Rythme::PlusLent: return (tickDuNiveau * 3 + 1) / 2;
    case Rythme::BeaucoupPlusLent: return tickDuNiveau * 2;
    case Rythme::SansChronometre: return 0;
    }
    return tickDuNiveau;
}

// A game at this pace may pass the level: the teacher chose the time given,
// but a game with no clock is practice.
inline constexpr bool rythmeChronometre(Rythme rythme) { return rythme != Rythme::SansChronometre; }
