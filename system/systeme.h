// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the system layer asks of the operating system that a test must be
// able to play differently: the clock and the waits, this computer's name
// and processes, and the steps of a save where a disk or a file system may
// fail (a write, a sync, setting the rights, the last rename). The real
// implementation is this class itself (system/posix/systeme.cpp on Linux);
// a test derives from it, overrides what it plays and installs its own for
// a while with Remplacement. Errors are std::error_code of the generic
// category (std::errc), whatever the system.
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <system_error>

namespace systeme {

// An open file as the system names it: a file descriptor, a handle.
using Descripteur = qintptr;

class Systeme {
public:
    virtual ~Systeme() = default;

    // Milliseconds since 1970 UTC: the age of a lock, the end of a wait.
    virtual qint64 maintenantMs() const;
    // Waits so long; a test's clock may merely move on.
    virtual void patienter(int millisecondes);

    // This computer's name as it stands in a lock and in the temporary
    // files' names: letters, digits, '-' and '.', at most 32 characters.
    virtual QByteArray hote() const;
    // This program's process number.
    virtual qint64 processus() const;
    // True when process `pid` of this computer is still running.
    virtual bool processusVivant(qint64 pid) const;

    // Writes at most `taille` bytes of `octets` to `f`: how many were
    // written (0 when the disk took none), or -1 with `erreur` set.
    virtual qint64 ecrire(Descripteur f, const char *octets, qint64 taille, std::error_code &erreur);
    // Brings a written file to the disk.
    virtual std::error_code synchroniser(Descripteur f);
    // Brings a folder's new names to the disk; nothing to do where the
    // folder cannot be opened.
    virtual std::error_code synchroniserDossier(const QByteArray &dossier);
    // Gives a file its rights (Unix bits).
    virtual std::error_code changerDroits(Descripteur f, int droits);
    // The rename that ends a save, over the old file.
    virtual std::error_code renommer(const QByteArray &source, const QByteArray &cible);
    // True where a temporary file can be made without a name and named once
    // complete (Linux's O_TMPFILE with /proc mounted).
    virtual bool fichiersSansNom() const;
    // Called by a save between writing the first half of the content and
    // the rest, so a test can interrupt it there. Nothing in the program.
    virtual void auMilieuDeLEcriture() {}
};

// The program's arguments as typed, before any application exists: argv
// decoded on Linux; on Windows the wide command line, so that no name is
// lost to the code page.
QStringList argumentsDuProgramme(int argc, char *argv[]);

// Writes a text of the command line (help, version, a report, an error) to
// the standard output or the error output: UTF-8 bytes to a file or a pipe;
// on Windows, to a console as the console shows it, the console the program
// was typed in if it has none of its own.
enum class Sortie { Standard, Erreurs };
void ecrireSortie(Sortie sortie, const QString &texte);

// The implementation in force: the real one unless a test installed another.
Systeme &systeme();

// Installs `remplacant` (not owned) while it lives, then puts back the one
// that was in force before: replacements nest, the last made undone first.
class Remplacement {
public:
    explicit Remplacement(Systeme &remplacant);
    ~Remplacement();
    Remplacement(const Remplacement &) = delete;
    Remplacement &operator=(const Remplacement &) = delete;

private:
    Systeme *precedent_;
};

} // namespace systeme
