// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the class folder: a save that never leaves a half-written
// file, a registration that never replaces a file, a bounded read that
// follows no link, the listing of a folder's regular files, the append of
// whole lines, the cleanup of what crashed saves left, and the few small
// operations of a lock file. Declared here for every system; each system's
// calls are in its folder (system/posix/fichiers.cpp). The lines' format is
// the rules' (rules/players/lignes.h). No widget here.
#include "rules/erreur.h"
#include "rules/players/lignes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <optional>
#include <system_error>

Q_DECLARE_LOGGING_CATEGORY(lcFichiers)

namespace fichiers {

// The hidden folder, inside the folder of the file saved, where a save
// writes its temporary file; removed again after the save when empty. The
// register lists regular files only, so a save cut short there never shows
// as a pupil; and being inside the same folder it is on the same file
// system, so the final rename is atomic. Several copies of the program may
// use it at once: each step that finds it gone makes it again.
inline constexpr char16_t dossierDeTravail[] = u".enregistrement";

// Writes the whole content to a temporary file in the working folder,
// checks that every byte was written, syncs it to disk, renames it over
// `chemin` and syncs the folder: a failure or a crash at any moment leaves
// either the old file or the new one, never a part. A failure (a full disk,
// a read-only folder, a folder gone, a size limit, a disk error) raises
// toolkit::Erreur with a French sentence naming the file, and leaves the old
// file as it was. Setting the rights and syncing are skipped where the file
// system has no such thing (a FAT key through FUSE). A rename reported failed
// that did happen (a lost reply on a network share) counts as done.
void enregistrerAtomique(const QString &chemin, const QByteArray &contenu);

// The same for a file that must not exist yet (a pupil's registration on a
// folder other computers register on too): raises DejaInscrit, and changes
// nothing, when `chemin` exists.
void creerExclusif(const QString &chemin, const QByteArray &contenu);

class DejaInscrit : public toolkit::Erreur {
public:
    using toolkit::Erreur::Erreur;
};

// Raised when the file was written but the disk reported an error while
// syncing it: its content is there, yet may not last.
class NonSynchronise : public toolkit::Erreur {
public:
    using toolkit::Erreur::Erreur;
};

// Raises toolkit::Erreur with the French sentence for a save of `chemin`
// that failed with `erreur` at step `etape` (named in the log only).
[[noreturn]] void echecEcriture(const QString &chemin, std::error_code erreur, const char *etape);

// Removes what saves cut short by a crash left behind in `dossier`: in its
// working folder, the temporary files whose maker is gone by the rule of
// system/verrou.h (restesAbandonnes); beside the pupils' files, those older
// versions left (".enregistrement-XXXXXX") as long ago. What another copy's
// save is writing stays.
void nettoyerRestes(const QString &dossier);

// A path as the byte calls of this layer take it and as listerFichiersOrdinaires
// gives names: the file system's own bytes on Linux, UTF-8 on Windows (whose
// calls take UTF-16 names, each converted there).
QByteArray octetsDuChemin(const QString &chemin);
QString cheminDesOctets(const QByteArray &octets);

// Makes the folder `dossier` with the parents it lacks (a pupil's file
// copied alone into a class folder has no parameters folder beside it),
// with this layer's one-folder call, so each system's own names and errors
// hold: a parent is made only when the system says it is missing. None when
// the folder is there at the end, made here or by another copy meanwhile.
std::error_code creerDossiers(const QString &dossier);

// Reads a whole file; raises toolkit::Erreur naming the file when it cannot.
QByteArray lireFichier(const QString &chemin);

// True when `chemin` is an existing regular file or a link to one (a folder,
// a pipe or a device does not count).
bool estFichier(const QString &chemin);

// A read of a file that must be a regular file of bounded size: it never
// follows a link, never waits (a pipe put in the file's place) and takes
// what the file holds when opened (a file that grows meanwhile is read up
// to its size then).
struct Lecture {
    enum Etat {
        Lu,           // every byte given
        Absent,       // no such file
        Lien,         // a symbolic link: not followed
        Refuse,       // no right to read it
        PasOrdinaire, // a folder, a pipe or a device
        TropGros,     // over the bound: nothing read
        Erreur,       // any other failure (`erreur`); part may have been given
    };
    Etat etat = Erreur;
    QDateTime modification; // the last change, even of a file not read; invalid if unknown
    qint64 taille = 0;      // its size
    int erreur = 0;         // the system's error number, for Erreur
};
// Gives the file's bytes to `morceau` a piece at a time, so the memory held
// does not grow with the file.
Lecture lireBorne(const QByteArray &chemin, qint64 tailleMax, const std::function<void(QByteArrayView)> &morceau);
// The same, the whole content at once: nothing unless Lu.
std::optional<QByteArray> lireBorne(const QString &chemin, qint64 tailleMax);

// The names, as bytes, of the regular files of `dossier`, hidden ones
// included: a folder, a pipe, a device or a symbolic link (which may point
// anywhere) is none. Read with the system's own calls, so a name that is not
// UTF-8 is there too. Nothing when the folder cannot be read.
QList<QByteArray> listerFichiersOrdinaires(const QString &dossier);

// Appends `ligne` (whole lines, each with its end) to `chemin`, created when
// missing, in one write on a file opened for appending: `debut` first when
// the file is empty. A last line left without its end by a crash or a full
// disk is cut off first (or ended, where it cannot be cut), so the new line
// stands whole. The caller holds the file's lock. The file's size after, or
// nothing when the bytes could not all be written (logged).
std::optional<qint64> ajouterLignes(const QString &chemin, const QByteArray &debut, const QByteArray &ligne);

// The small operations a lock file is made of (system/verrou.h). Each
// returns the error, none when done.
//   a folder made, one already there being no error
std::error_code creerDossier(const QByteArray &dossier);
//   a small file made with its content, only if no file has that name
//   (std::errc::file_exists then); removed again when it could not be
//   written whole
std::error_code creerAvecContenu(const QByteArray &chemin, const QByteArray &contenu);
//   a rename that may replace `cible`
std::error_code deplacer(const QByteArray &source, const QByteArray &cible);
//   a second name for a file, that never replaces one
std::error_code lier(const QByteArray &source, const QByteArray &cible);
//   a file's name removed
std::error_code supprimer(const QByteArray &chemin);
//   a folder removed only when empty
void supprimerDossierVide(const QByteArray &dossier);

} // namespace fichiers
