// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class overview as data: each pupil's results file taken apart (as far
// as the format can go, with bounded memory) and summed up. The files are
// read by the system layer (system/classe.h), which gives the bytes here. No
// widget and no drawing here, so the rules run in a test with no window.
#include "rules/bilan/erreursfrequentes.h"
#include "rules/exercises/niveaux.h"
#include "rules/exercises/rythme.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/noms.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace bilan {

// So many games in a row at one level without passing it, and the pupil may
// need help.
inline constexpr int partiesSansReussiteAvantAide = 3;
// The levels the bar chart of the class shows, 1 to 24.
inline constexpr int niveauxAffiches = nombreDeNiveaux;
// The level the program writes on line 2 once the last level is passed.
inline constexpr int niveauToutReussi = nombreDeNiveaux + 1;
// A pupil's file holds a line of about 25 bytes a game: 16 MiB is over half
// a million games. A bigger file (a film copied into the folder) is no
// pupil's and is not read.
inline constexpr qint64 tailleMaxFichierEleve = qint64(16) << 20;
// A results line or a level line is a few dozen bytes; of a longer line only
// so many are kept, which is enough to say that it is none.
inline constexpr qsizetype longueurMaxLigne = 4096;

// One game of the history, as resultats::lireLigne reads its line.
struct Partie {
    int niveau = 0;
    int points = 0;
    Rythme rythme = Rythme::Normal;
    // A game with no clock is practice: it never passes a level.
    bool reussie() const { return rythmeChronometre(rythme) && points > seuilDePassage; }
    friend bool operator==(const Partie &, const Partie &) = default;
};

enum class EtatFiche {
    Lisible,   // read and understood
    Abime,     // read, but the level on line 2 is missing or not a number
    Illisible, // not read: gone, no right to read it, no regular file, too big
};

// One pupil's row.
struct Fiche {
    QString nom;
    bool nomUtf8 = true; // false: a file name from another encoding, shown with U+FFFD
    EtatFiche etat = EtatFiche::Lisible;
    QString probleme;       // why the file is not readable, in French; empty when it is
    int niveau = 0;         // line 2: the level the pupil plays next
    QList<Partie> parties;  // the recorded games, oldest first
    int lignesIgnorees = 0; // lines of the history that are not games (typed text)
    QDateTime modification; // the file's last change, even when it cannot be read
    // The pace the teacher chose (Param/NAME.param); none: the school's.
    std::optional<Rythme> rythme;
    // The games the answer journal holds, when there is one: games of 0
    // points too, which the results file does not record.
    std::optional<int> partiesDuJournal;
    // Another pupil of the folder whose name differs from this one only by
    // letter case or Unicode form: a USB key or a Windows share would keep
    // one file for both. Empty when there is none.
    QString memeNomQue;

    bool lisible() const { return etat == EtatFiche::Lisible; }
    // Line 2 says 25: every level was passed.
    bool toutReussi() const { return lisible() && niveau == niveauToutReussi; }
    std::optional<Partie> derniere() const;
    std::optional<int> meilleurScore() const;
    int reussies() const;
    // The games played: those of the journal, or of the results file when
    // it holds more (a journal cut short, or started later) or there is none.
    int partiesJouees() const;
    // Why the pupil may need help, in French ("3 parties au niveau 5 sans le
    // réussir", "n'a pas encore marqué de point"), or nothing: no game
    // recorded yet, or the last games are at
    // least partiesSansReussiteAvantAide in a row at one level, none passed
    // and the last three not each better than the one before.
    QString besoinDAide() const;
    bool aBesoinDAide() const { return !besoinDAide().isEmpty(); }
    // What the "Remarque" column says: the problem of a damaged file, a name
    // from another encoding, or the lines that were left aside.
    QString remarque() const;
};

// A pupil's row from the bytes of the file, taken apart as the welcome
// screen takes it apart when it loads a pupil.
Fiche analyserFichier(const QString &nom, const QByteArray &contenu);

// Takes a pupil's file apart a piece at a time, as it is read: line 1 is
// ignored, line 2 gives the level, the others the games. Holds one line at
// most, whatever the size of the file.
class Analyse {
public:
    explicit Analyse(Fiche &fiche);
    Analyse(const Analyse &) = delete;
    Analyse &operator=(const Analyse &) = delete;
    void ajouter(QByteArrayView morceau);
    // The whole file was given: the row says what it lacks.
    void finir();

private:
    void ligne(QByteArrayView octets, bool coupee);

    Fiche &fiche_;
    resultats::Decoupeur decoupeur_;
    qsizetype numero_ = 0;
    qint64 octets_ = 0;
};

// Why a pupil's file was not read, as the system layer found it.
enum class RaisonIllisible {
    Disparu,      // gone between the listing and the reading
    Lien,         // a symbolic link, never followed
    Refuse,       // no right to read it
    PasOrdinaire, // a pipe, a folder or a device put in its place
    TropGros,     // over tailleMaxFichierEleve (`taille` bytes)
    Erreur,       // any other failure, the system's error number `erreur`
};
// The row of a file that was not read, with the French sentence that says
// why.
Fiche illisible(Fiche fiche, RaisonIllisible raison, qint64 taille = 0, int erreur = 0);

struct Bilan {
    QString dossier;                              // the data folder, as an absolute path
    bool dossierAbsent = false;                   // the folder does not exist (any more)
    QDateTime date;                               // when it was read (given by the reader)
    QList<Fiche> eleves;                          // in the order of the welcome screen
    std::array<int, niveauxAffiches> parNiveau{}; // readable pupils at each level 1..24
    int toutReussi = 0;                           // readable pupils who passed every level
    int horsNiveaux = 0;                          // readable pupils whose level is outside 1..25
    QList<qsizetype> aAider;                      // the pupils who may need help, as places in `eleves`
    ErreursClasse erreurs;                        // from the answer journals

    int illisibles() const;
    // Counts a pupil's row in and keeps it; two names that differ only by
    // letter case or Unicode form name each other.
    void ajouter(Fiche fiche);

private:
    QHash<QString, qsizetype> parCle_; // the first pupil of each name, case folded
};

// `progres`, when given, is told after each pupil how many are read of how
// many, from the thread that reads; it returns false to stop (the rows read
// so far are kept).
using Progres = std::function<bool(qsizetype lus, qsizetype total)>;

} // namespace bilan
