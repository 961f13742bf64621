// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class overview as data: each pupil's results file read (for reading
// only) and summed up. No widget and no drawing here, so the rules run in a
// test with no window.
#include "bilan/erreurs.h"
#include "exercises/niveaux.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace bilan {

// So many games in a row at one level without passing it, and the pupil may
// need help.
inline constexpr int partiesSansReussiteAvantAide = 3;
// The levels the bar chart of the class shows, 1 to 24.
inline constexpr int niveauxAffiches = nombreDeNiveaux;

// One game of the history, as resultats::lireLigne reads its line.
struct Partie {
    int niveau = 0;
    int points = 0;
    bool reussie() const { return points > seuilDePassage; }
    friend bool operator==(const Partie &, const Partie &) = default;
};

enum class EtatFiche {
    Lisible,   // read and understood
    Abime,     // read, but the level on line 2 is missing or not a number
    Illisible, // could not be read at all (gone, or no right to read it)
};

// One pupil's row.
struct Fiche {
    QString nom;
    EtatFiche etat = EtatFiche::Lisible;
    QString probleme;       // why the file is not readable, in French; empty when it is
    int niveau = 0;         // line 2: the level the pupil plays next
    QList<Partie> parties;  // the recorded games, oldest first
    int lignesIgnorees = 0; // lines of the history that are not games (typed text)
    QDateTime modification; // the file's last change

    bool lisible() const { return etat == EtatFiche::Lisible; }
    std::optional<Partie> derniere() const;
    std::optional<int> meilleurScore() const;
    int reussies() const;
    // The last games are at least partiesSansReussiteAvantAide in a row at
    // one level, none of them passed.
    bool aBesoinDAide() const;
    // What the "Remarque" column says: the problem of a damaged file, or the
    // lines that were left aside.
    QString remarque() const;
};

// A pupil's row from the bytes of the file, taken apart as the welcome
// screen takes it apart when it loads a pupil (resultats::decouper).
Fiche analyserFichier(const QString &nom, const QByteArray &contenu);

// Reads one pupil's file in `dossier` for reading only, taking what it holds
// when opened: a file that grows meanwhile is read up to its size then.
Fiche lireFiche(const QString &dossier, const QString &nom);

struct Bilan {
    QString dossier;                              // the data folder, as an absolute path
    QDateTime date;                               // when it was read
    QList<Fiche> eleves;                          // in the order of the welcome screen
    std::array<int, niveauxAffiches> parNiveau{}; // readable pupils at each level 1..24
    int horsNiveaux = 0;                          // readable pupils whose level is outside 1..24
    QStringList aAider;                           // names of the pupils who may need help, in list order
    ErreursClasse erreurs;                        // from the answer journals

    int illisibles() const;
};

// Reads every pupil of the data folder, as listed on the welcome screen.
Bilan lireBilan(const QString &dossier);

} // namespace bilan
