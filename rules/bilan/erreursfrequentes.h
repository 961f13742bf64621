// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors of the class, from the pupils' answer journals: for each
// pupil the errors that come back most often over the last games, and for
// the class the most frequent errors and the numbers most often missed.
// The journals are read by the system layer (system/classe.h). No widget
// here.
#include "rules/players/journal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace bilan {

// The games of each pupil the counts look at, the newest.
inline constexpr int partiesRegardees = 5;
// How many errors a pupil's row names, and how many the class lists give.
inline constexpr qsizetype erreursParEleve = 3;
inline constexpr qsizetype lignesDeLaClasse = 5;

struct Compte {
    QString quoi; // an error as the journal writes it, or a number
    int fois = 0;
    friend bool operator==(const Compte &, const Compte &) = default;
};

struct ErreursEleve {
    QString nom;
    int parties = 0;        // the games counted, at most partiesRegardees
    int partiesJournal = 0; // every game the journal holds, 0 points and all
    QList<Compte> erreurs;  // most frequent first
    QList<Compte> manques;  // numbers answered wrongly, most often first
};

struct ErreursClasse {
    QList<ErreursEleve> eleves; // those with a journal, in the order given
    QList<Compte> erreurs;
    QList<Compte> manques;
    const ErreursEleve *de(const QString &nom) const;
};

// The counts of one pupil over the lines of the last `parties` games: each
// wrong answer counts each error it was given, and its number once.
ErreursEleve compterEleve(const QString &nom, const QList<journal::Ligne> &lignes, int parties = partiesRegardees);
// The class's counts: the sums of its pupils'.
ErreursClasse compterClasse(const QList<ErreursEleve> &eleves);

// "le zéro des dizaines oublié (3), une boule de trop aux unités (1)": at
// most `max` of them, as given.
QString texteDesComptes(const QList<Compte> &comptes, qsizetype max);
// An error as the journal writes it, as the screens show it; a phrase the
// journal's format does not know is shown as it stands.
QString erreurAffichee(const QString &ecrite);
// The pupil's row for the window and the PDF; empty with no wrong answer.
QString texteEleve(const ErreursClasse &erreurs, const QString &nom);
// The same as the line the window and the PDF show under the pupil's chart:
// "Erreurs fréquentes : ..."; empty with no wrong answer.
QString ligneEleve(const ErreursClasse &erreurs, const QString &nom);
// The class in two sentences; empty when no journal holds a wrong answer.
QString texteDeLaClasse(const ErreursClasse &erreurs);
// The CSV lines that follow the class table, after an empty line: one line
// per pupil and error, then the class's errors and numbers, each count in
// its own cell, the errors as shown; a pupil's name goes through
// `celluleTexte`, the exports' guard against formulas. Nothing when no journal holds a wrong answer.
QByteArray csvDesErreurs(const ErreursClasse &erreurs, QString (*celluleTexte)(const QString &));

} // namespace bilan
