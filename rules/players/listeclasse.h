// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class list brought from elsewhere: a plain list, one name a line, or a
// table with a header line as the school register exports it (names and
// first names in columns), in UTF-8 or Windows-1252, its cells separated by
// semicolons, commas or tabs. Read into names, then weighed against the
// pupils already registered before anything is written. No widget here.
#include "rules/players/noms.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace listeClasse {

// A list longer than this is no class list (a file chosen by mistake).
inline constexpr qint64 tailleMax = qint64(1) << 20;

// The text of the file: UTF-8 (a byte-order mark dropped) when it is valid
// UTF-8, Windows-1252 otherwise.
QString decoder(const QByteArray &octets);

struct Lecture {
    // Empty for a plain list; otherwise the header's cells.
    QStringList entetes;
    // Every line after the header (or every line of a plain list), its cells
    // trimmed; blank lines left out.
    QList<QStringList> lignes;
    // The columns of the last and first names, found by their headers; -1
    // when none was found.
    int colonneNom = -1;
    int colonnePrenom = -1;
    // A table whose columns were not all found: the teacher chooses them.
    bool tableau() const { return !entetes.isEmpty(); }
    bool colonnesSures() const { return !tableau() || colonneNom >= 0; }
};

Lecture lire(const QString &texte);

// The names, in the order of the list, as "Prénom Nom": inner runs of spaces
// made one; a part all in capitals ("DUPONT-MARTIN") written as a name is
// ("Dupont-Martin"). A column of -1 is left out; a line with neither gives
// no name.
QStringList noms(const Lecture &lecture, int colonneNom, int colonnePrenom);

enum class Sort {
    AInscrire,
    DejaInscrit, // the very name is registered: nothing to do
    Refuse,
};

struct Nom {
    QString nom; // as it will be registered (Unicode NFC)
    Sort sort = Sort::AInscrire;
    QString raison; // why it is refused, in the program's language
};

// What registering `noms` would do in a folder whose pupils are `inscrits`:
// a name taken as it is, the same name in another letter case or accents
// (registered, or earlier in the list), twice in the list, too long for a
// file name, a character a USB key cannot store... each said.
QList<Nom> prevoir(const QStringList &noms, const QStringList &inscrits);

} // namespace listeClasse
