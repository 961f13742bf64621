// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table's columns: their titles and what each cell says, shared
// by the window and the PDF report so that both show the same thing. No
// widget here.
#include "bilan/donnees.h"

#include <QVariant>

#include <array>

namespace bilan {

enum class Colonne { Eleve, Niveau, Parties, DernierePartie, MeilleurScore, Reussies, Modification, Remarque };
inline constexpr std::array<Colonne, 8> colonnes{Colonne::Eleve,          Colonne::Niveau,        Colonne::Parties,
                                                 Colonne::DernierePartie, Colonne::MeilleurScore, Colonne::Reussies,
                                                 Colonne::Modification,   Colonne::Remarque};

QString titreColonne(Colonne colonne);
// The cell's text; empty where the pupil has nothing to show.
QString texteCellule(const Fiche &fiche, Colonne colonne);
// What the column sorts by: numbers as numbers, dates as dates, and the
// names by `rang`, their place on the welcome screen.
QVariant cleDeTri(const Fiche &fiche, Colonne colonne, int rang);

// The class in one sentence: how many pupils, and those that cannot be read
// or are outside the levels.
QString resumeDeLaClasse(const Bilan &bilan);
// The pupils who may need help, at most `nomsMax` of them by name.
QString texteAide(const Bilan &bilan, qsizetype nomsMax);

// The title of a pupil's chart: the name, and the level and games when the
// file could be read.
QString titreProgression(const Fiche &fiche);

// Dates as a French reader writes them, 16/12/2026 08:30.
QString dateEnFrancais(const QDateTime &date);

} // namespace bilan
