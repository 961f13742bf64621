// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/abacus/boulier.h"

// Drives the three rods through the rules for a single rod, and sums their counters to give the
// number shown.
void Boulier::remettreAuRepos()
{
    for (EtatTige &t : tiges_)
        t = tigeAuRepos();
}

void Boulier::cliquer(int tige, int numero)
{
    if (tige < 0 || tige >= nombreDeTiges)
        return;
    cliquerBoule(tiges_[std::size_t(tige)], numero);
}

void Boulier::montrer(int nombre)
{
    // montrerChiffre leaves the other beads as they are, so beads of an earlier number must go
    // back first.
    remettreAuRepos();
    const Rangs r = decomposer(nombre);
    montrerChiffre(tiges_[0], r.unites);
    montrerChiffre(tiges_[1], r.dizaines);
    montrerChiffre(tiges_[2], r.centaines);
}

int Boulier::valeur() const
{
    int total = 0;
    for (int t = 0; t < nombreDeTiges; ++t)
        total += compteur(t);
    return total;
}
