// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registering pupils: a pupil's two files made on the class folder, never
// over a pupil already there, whether one name is typed on the welcome
// screen or a whole class list is brought. The same on a folder other
// computers register on too. No widget here.
#include "rules/players/eleve.h"
#include "rules/players/listeclasse.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace inscription {

// Makes the pupil's results file (only if no file has that name: raises
// fichiers::DejaInscrit otherwise) at `niveauTexte`, then the parameters
// file; both or neither. Raises toolkit::Erreur with a sentence in the
// program's language.
void inscrire(const Dossiers &dossiers, const QString &nom, const QString &niveauTexte);

// The text of a class list file (a link followed to it). Raises
// toolkit::Erreur with a sentence in the program's language when it cannot
// be read or is too big for a class list.
QString lireListe(const QString &chemin);

struct Compte {
    QStringList inscrits;                  // registered now
    QStringList dejaLa;                    // there already, or registered meanwhile elsewhere
    QList<listeClasse::Nom> refuses;       // left out, with the reason
    QList<QPair<QString, QString>> echecs; // the name and the sentence of the failure
};

// Registers, at level 1, each name of `prevus` to register, in order; the
// others are counted as they are. The folders are made when missing.
Compte inscrireListe(const Dossiers &dossiers, const QList<listeClasse::Nom> &prevus);

// The report, in the program's language, one line for each kind and the names of those
// left out or failed with why.
QString rapport(const Compte &compte);

} // namespace inscription
