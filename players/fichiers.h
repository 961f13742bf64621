// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text files of a pupil: lines in UTF-8, written with CR LF, read up to
// LF, CR or CR LF; and a save that never leaves a half-written file. No
// widget here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace fichiers {

// The lines of a text file's content. A line ends at LF, CR or CR LF; a last
// line with no end is still a line; an empty line is kept.
QStringList lireLignes(const QByteArray &contenu);

// The content of a text file made of these lines, each ending with CR LF.
QByteArray ecrireLignes(const QStringList &lignes);

// Writes the whole content to a temporary file beside `chemin`, flushes it to
// disk and renames it over `chemin`: a failure or a crash at any moment
// leaves either the old file or the new one, never a part. A failure raises
// toolkit::Erreur with a French sentence naming the file.
void enregistrerAtomique(const QString &chemin, const QByteArray &contenu);

// Reads a whole file; raises toolkit::Erreur naming the file when it cannot.
QByteArray lireFichier(const QString &chemin);

// True when `chemin` is an existing regular file or a link to one (a folder,
// a pipe or a device does not count).
bool estFichier(const QString &chemin);

// Called by enregistrerAtomique between writing the first half of the content
// and the rest, so a test can interrupt a save in the middle. Empty in the
// program.
extern std::function<void()> auMilieuDeLEcriture;

} // namespace fichiers
