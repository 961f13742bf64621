// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overview written to files: a CSV that a French spreadsheet opens as
// it is, and an A4 PDF report. No widget here.
#include "rules/bilan/donnees.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace bilan {

// One CSV cell. A text that begins with =, +, - or @ (or a tab or a carriage
// return) would be read by a spreadsheet as a formula: it is written with a
// leading apostrophe, which makes it text. A cell holding a semicolon, a
// quote or a line break is quoted.
QString celluleCsv(const QString &texte);

// The CSV: UTF-8 with a byte-order mark (so that a spreadsheet does not read
// the accents as Latin-1), semicolons, CR LF, a header line in French, then
// one line per pupil.
QByteArray contenuCsv(const Bilan &bilan);

// The PDF report, A4: the class summary and table first (each column as wide
// as its texts need, the page turned when they need it), then each pupil's
// chart, several per page, every page numbered and dated.
QByteArray contenuPdf(const Bilan &bilan);

// One pupil's page for the parents, A4 (more pages when the games need
// them): that pupil's name, level and what it means, chart, frequent errors
// and numbers most missed (from `erreurs`, the pupil's journal), games and
// levels passed, and no one else's.
QByteArray contenuFichePdf(const Fiche &fiche, const QDateTime &date, const ErreursClasse &erreurs = {});

enum class Format { Pdf, Csv };
// The format a file name asks for, by its extension (.pdf, .csv, any case).
std::optional<Format> formatDuFichier(const QString &chemin);

// Writes the report to `chemin` in the format of its extension; the old file
// stays whole until the new one is complete. Raises toolkit::Erreur with a
// French sentence on failure, and when `chemin` is a symbolic link or lies
// in the pupils' folder (where it would pass for a pupil).
void enregistrerBilan(const QString &chemin, const Bilan &bilan);
// The same for one pupil's page, a PDF.
void enregistrerFiche(const QString &chemin, const Fiche &fiche, const QString &dossierEleves);

} // namespace bilan
