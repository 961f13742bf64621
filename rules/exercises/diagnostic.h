// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a wrong answer tells of the pupil's grasp of place value: which rod
// is wrong and how. Several kinds may explain one answer; Autre when none
// does; a right answer has none. The journal writes them in its own words
// (players/erreursjournal.h), the screens show Libelles::erreur. No widget
// here.
#include "rules/abacus/boulier.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class SorteErreur {
    HautPourUn,         // an upper bead counted as 1
    BasPourCinq,        // a lower bead counted as 5
    BouleDeTrop,        // one lower bead too many
    BouleDeMoins,       // one lower bead missing
    BouleDuHautDeTrop,  // one upper bead too many
    BouleDuHautOubliee, // an upper bead missed (set or read)
    ResteDuPrecedent,   // a rod left as it was for the number before
    TigesInversees,     // two rods (or two digits) swapped
    ZeroOublie,         // a zero place left out: 407 for 47
    ZeroAjoute,         // a zero place put in: 47 for 407
    LueSurLaVoisine,    // a digit read on the neighbouring rod
    Autre,              // none of these
};

struct Erreur {
    SorteErreur sorte = SorteErreur::Autre;
    // The rod or place concerned (0 the units, 1 the tens, 2 the hundreds),
    // -1 when the kind names none; `autreTige` the second rod of a swap, or
    // the neighbour a digit was read on.
    int tige = -1;
    int autreTige = -1;
    friend bool operator==(const Erreur &, const Erreur &) = default;
};

// The beads one rod shows: how many upper and lower beads touch the beam.
struct BoulesTige {
    int hautes = 0;
    int basses = 0;
    int valeur() const { return 5 * hautes + basses; }
    friend bool operator==(const BoulesTige &, const BoulesTige &) = default;
};
// Indexed as the abacus's rods: 0 the units, 1 the tens, 2 the hundreds.
using BoulesBoulier = std::array<BoulesTige, Boulier::nombreDeTiges>;

BoulesBoulier boulesDuBoulier(const Boulier &boulier);

// A setting level: `demande` was asked, the rods show `boules`.
// `precedent` is the number the abacus showed before, when it was not put
// back at rest between the two (the game puts it at rest: none).
std::vector<Erreur> diagnostiquerPlacement(int demande, const BoulesBoulier &boules,
                                           std::optional<int> precedent = std::nullopt);

// A reading level: the abacus showed `montre`, the pupil typed `tape`.
std::vector<Erreur> diagnostiquerLecture(int montre, const QString &tape);
