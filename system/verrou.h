// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lock files, and the one rule that says when the copy of the program that
// made a file (a lock, a temporary file, a game kept aside) is gone, so its
// file may be taken over or removed. A lock is a file created exclusively
// (this works on NFS and SMB shares too) holding "HOST PID TIME TOKEN":
// the computer, the process, the time it was made and a random number.
// Built on system/fichiers.h and system/systeme.h only: every system takes
// over a lock in the same way, so copies on different systems can share a
// class folder.
#include "system/systeme.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <system_error>

namespace verrou {

// Who made a file: a computer and one of its processes.
struct Proprietaire {
    QByteArray hote;
    qint64 pid = 0;
};
// The owner written at the start of a lock's content ("HOST PID ..."), the
// form older versions wrote ("HOST PID") included; nothing when the content
// is cut short or is something else.
std::optional<Proprietaire> proprietaireDuContenu(const QByteArray &contenu);
// The owner in a name made as `prefixe` + "HOST-PID-..."; nothing for any
// other name.
std::optional<Proprietaire> proprietaireDuNom(QStringView nom, QStringView prefixe);

// The values of the rule for one use, in milliseconds.
struct Regle {
    // A file this old was certainly left, by any computer; a file dated this
    // far in the future too: its date cannot be trusted (a FAT key keeps
    // local time, another computer's clock may be set differently).
    qint64 ageMax = 0;
    // The same for a file whose owner cannot be read: a lock cut short by a
    // kill between its creation and its content.
    qint64 ageMaxSansProprietaire = 0;
};

// THE rule: a file is abandoned when its owner is a process of this
// computer that is no longer running, or when it is older than the use's
// limit (or dated that far ahead). `ageMs` is now minus the file's date.
bool abandonne(const std::optional<Proprietaire> &proprietaire, qint64 ageMs, const Regle &regle);
// The same for a file on disk, judged on its last change; false for a file
// gone.
bool fichierAbandonne(const QString &chemin, const std::optional<Proprietaire> &proprietaire, const Regle &regle);

// The uses and their values:
//   the save's lock in a class folder (system/partage.h): a save under it
//   lasts milliseconds, 20 s is far beyond any;
inline constexpr Regle regleEnregistrement{20'000, 20'000};
//   the lock beside a pupil's answer journal: held for one line or one
//   rewrite of a few hundred kilobytes; a lock with no owner was left by a
//   kill in the few microseconds between making it and writing it;
inline constexpr Regle regleJournal{10'000, 1'000};
//   what a crashed save leaves (temporary files) and games kept aside at
//   exit and taken by a copy that never finished writing them.
inline constexpr Regle regleRestes{3'600'000, 3'600'000};

// How one use waits for a lock another copy holds.
struct Attente {
    Regle regle;
    // How long to try before giving up (ms). A save waits longer than its
    // rule's limit, so a lock left by any copy never stops it; a journal's
    // line waits less than its rule's: it is rather lost than the game held.
    qint64 max = 0;
    // How long a lock found abandoned is left before it is taken over (ms):
    // a copy just killed may still have a request under way in a network or
    // FUSE file system.
    int grace = 0;
    // The lock's folder is made when missing, and removed at the end when
    // empty (the working folder of a class folder).
    bool dossierAFaire = false;
};
inline constexpr Attente attenteEnregistrement{regleEnregistrement, 30'000, 300, true};
inline constexpr Attente attenteJournal{regleJournal, 5'000, 0, false};

// A lock file held while it lives. Tries until taken, or until the wait's
// end; a lock found abandoned is taken over: moved aside first, so of two
// copies that found it so, one only takes it. All its waits and its clock
// go through systeme::systeme(), so a test plays them.
class Verrou {
public:
    enum Etat { Tenu, Occupe, Echec };
    Verrou(const QString &fichier, const Attente &attente);
    ~Verrou();
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;

    bool tenu() const { return etat_ == Tenu; }
    Etat etat() const { return etat_; }
    // Why the lock could not be made (Echec).
    std::error_code erreur() const { return erreur_; }

private:
    QByteArray fichier_;
    QByteArray dossier_;
    QByteArray contenu_;
    bool dossierAFaire_ = false;
    Etat etat_ = Occupe;
    std::error_code erreur_;
};

} // namespace verrou
