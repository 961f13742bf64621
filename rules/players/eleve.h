// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupil shown on the welcome screen and played by the next game: name,
// level, the history as loaded, whether the file is damaged, and the results
// of ended games still waiting to be saved. No widget here.
#include "rules/exercises/finpartie.h"
#include "rules/players/noms.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// Where the pupils' files are: both folders relative to the current
// directory, ending with the separator.
struct Dossiers {
    QString eleves;
    QString param;
    static Dossiers courants();
    // Eleves/MIRVO under `base`.
    static Dossiers sous(const QString &base);
    // The folders of the pupils' folder `eleves` (ending with the separator).
    static Dossiers de(const QString &eleves);
    // The pupil's parameters file.
    QString parametres(const QString &nom) const;
    // A folder as the system writes it (its own separators, no "." or ".."
    // left, no doubled separator), ending with the separator.
    static QString dossier(const QString &chemin);
};

class Eleve {
public:
    bool choisi() const { return nom != QString::fromUtf16(noms::aucunJoueur); }

    // A name chosen in the list: nothing loaded yet.
    void choisir(const QString &nomChoisi);
    // The pupil's results file read: the level on line 2 and the history.
    // A damaged file raises toolkit::Erreur and leaves the pupil marked
    // damaged: nothing is played or written for them until it is mended.
    void charger(const QByteArray &contenu, const QString &chemin);

    // An ended game: the level that follows becomes the pupil's when they
    // played it, and a game that scored waits for its save.
    void terminer(const ResultatPartie &resultat);
    // A level chosen from a menu, clamped to the table, replaces the one
    // the pupil's games waiting to be saved would lead to. True when such a
    // game carries the new level to the file.
    bool changerDeNiveau(int nouveau);

    QString nom = QString::fromUtf16(noms::aucunJoueur);
    int niveau = 1;
    // The body of the results file last loaded, byte for byte: written back
    // as it was when the results box was not edited.
    QList<QByteArray> corpsLu;
    // Line 2 of the results file last loaded, none before one is: a save
    // compares them with the file as it stands, which another computer may
    // have changed meanwhile.
    std::optional<int> niveauLu;
    bool abime = false;
    // Results of ended games not yet in their pupil's file, oldest first: a
    // save that failed keeps them for the next save event.
    std::vector<ResultatPartie> enAttente;
};
