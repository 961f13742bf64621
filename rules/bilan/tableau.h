// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table's columns, one row each: what the window, the PDF report
// and the CSV show, so that all three show the same thing. Adding a column
// is adding a row to the table in tableau.cpp, with its cell. No widget
// here.
#include "rules/bilan/donnees.h"

#include <QStringView>
#include <QVariant>

#include <span>

namespace bilan {

// One column of the CSV where a column of the table gives its figures apart,
// each in a cell a spreadsheet computes with.
struct ColonneCsv {
    QStringView titre;
    QString (*cellule)(const Fiche &fiche);
};

// Where a cell's text comes from, which says how the exports write it.
enum class Texte {
    Propre,  // our own number or date: written as it is in the CSV
    Fichier, // text from the pupil's file (a name): through celluleCsv in
             // the CSV, so a spreadsheet never takes it for a formula
    Long,    // text from the file that may run long (a remark): through
             // celluleCsv; it wraps over a few lines in the PDF and shows
             // whole in the window's tool tip, where other cells are cut
    Phrase,  // our own sentence (a reason): written as it is in the CSV,
             // wrapped in the PDF and whole in the tool tip as a Long one
};

struct Colonne {
    QStringView titre; // the header in the window and in the PDF
    Texte sorte;
    // The cell's text; empty where the pupil has nothing to show.
    QString (*texte)(const Fiche &fiche);
    // What the window sorts by: numbers as numbers, dates as dates; `rang`
    // is the pupil's place on the welcome screen.
    QVariant (*cleDeTri)(const Fiche &fiche, int rang);
    // The columns the CSV writes for this one; none: one, `titre` over
    // `texte`, or over `brut` when there is one.
    std::span<const ColonneCsv> csv{};
    // A number or a date as a spreadsheet reads it whatever its language:
    // no thousands separator, dates in ISO 8601.
    QString (*brut)(const Fiche &fiche) = nullptr;
};

// The columns in the order shown, the pupil's name first.
extern const std::span<const Colonne> colonnes;
// A column's title (`titre` of either kind) in the language shown: the
// window's, the PDF's and the CSV's headers.
QString titreAffiche(QStringView titre);

// The class in one sentence: how many pupils, and those that cannot be read
// or are outside the levels.
QString resumeDeLaClasse(const Bilan &bilan);
// The pupils who may need help, at most `nomsMax` of them by name, one a
// line under a title; with none by name, how many.
QString texteAide(const Bilan &bilan, qsizetype nomsMax);

// "Fiche de Léo", "Fiche d'Inaya", "Fiche d'Hugo": the elision before a
// vowel or an h.
QString ficheDe(const QString &nom);

// The title of a pupil's chart: the name, and the level and games when the
// file could be read.
QString titreProgression(const Fiche &fiche);

// Dates as the reader's language writes them: 16/12/2026 08:30 in French.
QString dateAffichee(const QDateTime &date);
// Dates in ISO 8601, 2026-12-16 08:30, as every spreadsheet reads them.
QString dateIso(const QDateTime &date);
// A number as the reader's language writes it: 10 002 in French. Counted
// nouns go through the translations' plural forms ("%Ln élève(s)").
QString nombreAffiche(qint64 n);
// What a level means, in words: the numbers asked and whether the abacus
// value is shown; every level passed for niveauToutReussi.
QString sensDuNiveau(int niveau);

} // namespace bilan
