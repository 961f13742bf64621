// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving over the abacus with the arrow keys, as data. No widget here.
#include <array>

// A bead by its rod (index in `tiges`: 0 units, 1 tens, 2 hundreds) and its
// number (1 to 7).
struct PlaceDeBoule {
    int tige;
    int boule;
    friend constexpr bool operator==(PlaceDeBoule, PlaceDeBoule) = default;
};

enum class Fleche { Gauche, Droite, Haut, Bas };

// The beads of a rod from the top of the screen down: the upper deck (6 far
// from the beam, 7 against it), then the lower deck from the beam (1) down
// (5). Beads never pass one another, so this order holds wherever they stand.
inline constexpr std::array<int, 7> boulesDeHautEnBas{6, 7, 1, 2, 3, 4, 5};

// Where the keyboard focus starts on a new abacus: the units rod, its top
// bead.
inline constexpr PlaceDeBoule premiereBoule{0, 6};

// The bead an arrow leads to. Left and Right go to the next rod on screen
// (hundreds, tens, units from left to right) and keep the bead's number; Up
// and Down go to the bead above or below on the rod. At an edge the focus
// stays where it is.
inline constexpr PlaceDeBoule voisine(PlaceDeBoule p, Fleche f)
{
    switch (f) {
    case Fleche::Gauche: return {p.tige < 2 ? p.tige + 1 : 2, p.boule};
    case Fleche::Droite: return {p.tige > 0 ? p.tige - 1 : 0, p.boule};
    case Fleche::Haut:
    case Fleche::Bas: {
        int rang = 0;
        while (rang < 6 && boulesDeHautEnBas[rang] != p.boule)
            ++rang;
        if (f == Fleche::Haut && rang > 0)
            --rang;
        else if (f == Fleche::Bas && rang < 6)
            ++rang;
        return {p.tige, boulesDeHautEnBas[rang]};
    }
    }
    return p;
}
