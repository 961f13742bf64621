// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the abacus over plain values: a bead's state and its hint
// text, a click on a bead of a rod, the value a rod shows and the beads that
// show a digit. The window keeps the state in its bead pictures; it reads
// them into an EtatTige, applies a rule here and writes them back. No widget
// here.
#include "rules/abacus/tables.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Where a bead stands: its deck (lower or upper) and its position (low or
// high). A lower bead rests low and touches the beam high; an upper bead
// rests high and touches the beam low. Each is kept in a bead's Hint as two
// letters, deck then position: "bb", "bh", "hb", "hh".
enum class EtatBoule { BasBas, BasHaut, HautBas, HautHaut };

QString texteDeEtat(EtatBoule e);
// The state a hint text stands for; nothing for any other text.
std::optional<EtatBoule> etatDeTexte(QStringView texte);

inline constexpr bool contreLaBarre(EtatBoule e) { return e == EtatBoule::BasHaut || e == EtatBoule::HautBas; }
inline constexpr bool enBas(EtatBoule e) { return e == EtatBoule::BasBas || e == EtatBoule::HautBas; }
// Where the bead `numero` stands on the exercise panel in that state.
inline constexpr int hautDeBoule(int numero, EtatBoule e) { return enBas(e) ? boule(numero).bas : boule(numero).haut; }
// The state a bead is made in: away from the beam.
inline constexpr EtatBoule etatAuRepos(int numero)
{
    return boule(numero).valeur == 1 ? EtatBoule::BasBas : EtatBoule::HautHaut;
}

// The beads of one rod; element i - 1 is bead i. A bead with no state (no
// picture, or a hint that is none of the four) neither moves nor counts.
using EtatTige = std::array<std::optional<EtatBoule>, boulesParTige>;

EtatTige tigeAuRepos();

// A click on bead k: it carries along every bead in its way, as a finger
// does.
void cliquerBoule(EtatTige &tige, int k);

// What the rod counts: the worth of each bead touching the beam.
int valeurTige(const EtatTige &tige);

// Puts at the beam the beads that show `valeur` (0 to 15); the other beads
// keep their state. Any other value changes nothing.
void montrerChiffre(EtatTige &tige, int valeur);

// The counter of a rod: its text for the rod's count, and the Left that
// centres a text of that width over the rod.
inline QString texteDuCompteur(const Tige &t, int valeur) { return QString::number(t.poids * valeur); }
inline constexpr int gaucheDuCompteur(const Tige &t, int largeurTexte)
{
    return (t.largeurCompteur - largeurTexte) / 2 + t.gaucheCompteur;
}
