// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer journal on disk: a line appended under the journal's lock. Its
// format is the rules' (rules/players/journal.h). No widget here.
#include "rules/players/journal.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcJournal)

namespace journal {

// The lock file beside a journal ("NOM.journal.verrou"), held while a line
// is appended or the file rewritten: a lock file of system/verrou.h, with
// the values of verrou::attenteJournal.
inline constexpr char16_t extensionVerrou[] = u".verrou";

// Appends one line to the journal at `chemin`, creating it with its header.
// The line goes in one write on a file opened for appending, under the
// journal's lock, which a rewrite takes too: two programs appending for one
// pupil, on one computer or on a shared folder, never interleave or lose a
// line. A last line left without its end by a crash is cut off first, so
// the new line stands whole (system/fichiers.h, ajouterLignes). Past
// tailleMax the file is shortened by an atomic rewrite. The journal's folder
// is made when missing (a pupil's file copied alone into a class folder).
// False, with a warning in the log and the reason in `raison` when given,
// when the line could not be written (a full disk, the lock held by another
// program past its wait): the game goes on, the results file is not
// concerned.
bool ajouter(const QString &chemin, const Ligne &ligne, QString *raison = nullptr);

} // namespace journal
