// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text files of a pupil: lines in UTF-8, written with CR LF, read up to
// LF, CR or CR LF; and a save that never leaves a half-written file. No
// widget here.
#include "rules/erreur.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>

#include <sys/types.h>

Q_DECLARE_LOGGING_CATEGORY(lcFichiers)

namespace fichiers {

// The lines of a text file's content. A line ends at LF, CR or CR LF; a last
// line with no end is still a line; an empty line is kept.
QStringList lireLignes(const QByteArray &contenu);
// The same lines as bytes, exactly as they stand in the file (a line that is
// not valid UTF-8 is kept as it is).
QList<QByteArray> lireLignesOctets(const QByteArray &contenu);

// The content of a text file made of these lines, each ending with CR LF.
QByteArray ecrireLignes(const QStringList &lignes);

// The hidden folder, inside the folder of the file saved, where a save
// writes its temporary file; removed again after the save when empty. The
// register lists regular files only, so a save cut short there never shows
// as a pupil; and being inside the same folder it is on the same file
// system, so the final rename is atomic. Several copies of the program may
// use it at once: each step that finds it gone makes it again.
inline constexpr char16_t dossierDeTravail[] = u".enregistrement";

// A temporary file left there older than this (seconds) is certainly
// abandoned, whichever computer made it.
inline constexpr int ageRestesAbandonnes = 3600;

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
// that failed with the system's error `erreur` at step `etape`.
[[noreturn]] void echecEcriture(const QString &chemin, int erreur, const char *etape);

// Removes what saves cut short by a crash left behind in `dossier`: in its
// working folder, the temporary files of this computer's copies that are no
// longer running and any left longer than ageRestesAbandonnes; beside the
// pupils' files, those older versions left (".enregistrement-XXXXXX") as
// long ago. What another copy's save is writing stays.
void nettoyerRestes(const QString &dossier);

// This computer's name as it stands in the lock and in the temporary files'
// names: letters, digits, '-' and '.', at most 32 characters.
QByteArray hote();

// True when process `pid` of this computer is still running.
bool processusVivant(qint64 pid);

// Reads a whole file; raises toolkit::Erreur naming the file when it cannot.
QByteArray lireFichier(const QString &chemin);

// True when `chemin` is an existing regular file or a link to one (a folder,
// a pipe or a device does not count).
bool estFichier(const QString &chemin);

// Called by enregistrerAtomique between writing the first half of the content
// and the rest, so a test can interrupt a save in the middle. Empty in the
// program.
extern std::function<void()> auMilieuDeLEcriture;

// Every write of a save goes through here: ::write in the program; a test
// puts in a write that fails as a full disk would.
extern std::function<ssize_t(int fd, const char *octets, size_t taille)> ecrireSurLeDisque;

// When true (the program), the temporary file is first made without a name
// (O_TMPFILE) and named only once complete. The crash test turns it off to
// play a file system that has no such files (FAT keys, network shares).
extern bool fichiersSansNom;

// Where the system's process files are mounted ("/proc"); a test names a
// folder that does not exist to play a system without them.
extern QByteArray racineProc;

// The fsync and fchmod of a save: the system's in the program; a test puts
// in one that fails as a FAT volume or a failing disk would.
extern std::function<int(int fd)> synchroniser;
extern std::function<int(int fd, mode_t droits)> changerDroits;
// The rename that ends a save: the system's in the program; a test puts in
// one that renames and then reports a failure, as a network share does
// when it retries a rename whose reply was lost.
extern std::function<int(const char *source, const char *cible)> renommer;

} // namespace fichiers
