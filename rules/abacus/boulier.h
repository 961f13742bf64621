// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abacus as a value: where every bead of the three rods stands. The
// window paints its bead pictures from it and sends it the clicks; no rule
// reads a picture. No widget here.
#include "rules/abacus/regles.h"

#include <array>

class Boulier {
public:
    // Index of a rod in `tiges`: 0 the units, 1 the tens, 2 the hundreds.
    static constexpr int nombreDeTiges = int(tiges.size());

    Boulier() { remettreAuRepos(); }

    // Every bead away from the beam: the abacus shows 0.
    void remettreAuRepos();
    // A click on bead `numero` (1 to 7) of rod `tige`: it carries along every
    // bead in its way. Anything out of range changes nothing.
    void cliquer(int tige, int numero);
    // The abacus at rest, then the beads that show `nombre` on each rod (the
    // hundreds rod shows at most 15).
    void montrer(int nombre);

    EtatBoule etat(int tige, int numero) const { return *tiges_[std::size_t(tige)][std::size_t(numero - 1)]; }
    // What rod `tige` counts, 0 to 15, and what its counter shows (the count
    // times the rod's worth).
    int valeurTige(int tige) const { return ::valeurTige(tiges_[std::size_t(tige)]); }
    int compteur(int tige) const { return tiges[std::size_t(tige)].poids * valeurTige(tige); }
    // The number the abacus shows.
    int valeur() const;

    friend bool operator==(const Boulier &, const Boulier &) = default;

private:
    std::array<EtatTige, tiges.size()> tiges_;
};
