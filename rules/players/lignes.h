// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the program's text files: UTF-8, written with CR LF, read up
// to LF, CR or CR LF. Functions over bytes only: reading and writing the
// files themselves is the system layer's (system/fichiers.h).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace fichiers {

// The lines of a text file's content. A line ends at LF, CR or CR LF; a last
// line with no end is still a line; an empty line is kept.
QStringList lireLignes(const QByteArray &contenu);
// The same lines as bytes, exactly as they stand in the file (a line that is
// not valid UTF-8 is kept as it is).
QList<QByteArray> lireLignesOctets(const QByteArray &contenu);

// The content of a text file made of these lines, each ending with CR LF.
QByteArray ecrireLignes(const QStringList &lignes);

} // namespace fichiers
