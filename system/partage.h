// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves on a class folder that several copies of the program may use at
// once (several computers, a USB key, a school server over NFS or SMB): a
// short lock beside the pupils' files, and a save that reads the pupil's
// file again under it and merges (players/fusion.h). No widget here.
#include "rules/exercises/finpartie.h"
#include "rules/players/fusion.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace partage {

// The lock file, in the working folder of the pupils' folder (never listed
// as a pupil): a lock file of system/verrou.h, with the values of
// verrou::attenteEnregistrement.
inline constexpr char16_t nomDuVerrou[] = u"verrou";

// What this computer has to write into one pupil's results file.
struct Enregistrement {
    std::optional<fusion::Etat> base; // the file as loaded here, if it was
    QList<QByteArray> corpsLocal;     // the body as held here
    QList<QByteArray> nouvelles;      // results lines of this computer's games
    fusion::Niveau niveau;            // what line 2 should become
};

// A game's result as a save: its results line, and line 2 as the game
// leaves it, the level passed when the game passed the one it was played at.
Enregistrement enregistrementDe(const ResultatPartie &r);

// Under the folder's lock, reads `chemin` again, merges and writes it. Waits
// for another copy's save to end; raises toolkit::Erreur naming `chemin`
// when the folder cannot hold a lock (read-only, gone) or when the lock
// stays taken longer than a save ever lasts.
// Returns what was written. A file whose line 2 is not a level raises the
// error that names it, and nothing is written. A save whose rename was
// reported failed but did happen (a lost reply on NFS) counts as done, so
// a line is never written twice.
fusion::Etat enregistrer(const QString &chemin, const Enregistrement &e);

} // namespace partage
