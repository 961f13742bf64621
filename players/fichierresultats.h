// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's results file as plain data: reading it, writing it back, and
// which of its lines the results box on the welcome screen can hold
// unchanged. No widget here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace resultats {

struct Fichier {
    QString ligneNiveau;     // line 2 as read
    int niveau = 0;          // line 2 as a whole number
    QList<QByteArray> corps; // lines 3 and after, byte for byte
};

// Reads a results file's content. Line 1 is ignored; line 2 must be a whole
// number, or toolkit::Erreur is raised with a French sentence naming
// `chemin` and the line found.
Fichier lire(const QByteArray &contenu, const QString &chemin);

// The content written at a save: the marker, the level, the body's lines as
// bytes, then the new results line, each ending with CR LF.
QByteArray ecrire(int niveau, const QList<QByteArray> &corps, const QString &nouvelleLigne);
// The same without a new results line: only the level changes.
QByteArray ecrire(int niveau, const QList<QByteArray> &corps);

// True when a line of the body comes back unchanged from the results box:
// valid UTF-8 with none of the characters the text box takes for its own
// structure (U+2029 splits a paragraph, U+FDD0 and U+FDD1 mark frames and
// are dropped).
bool tientDansLeMemo(const QByteArray &ligne);

// The text the results box shows for a body: one line per line, a
// character it cannot hold shown as U+FFFD.
QString texteDuMemo(const QList<QByteArray> &corps);

// The lines of the results box's raw text (QTextDocument::toRawText),
// one per paragraph.
QStringList lignesDuTexteBrut(const QString &texteBrut);

// The body to write from the box's lines after the pupil edited them: a
// line shown in place of one the box could not hold is written as that
// loaded line, so it is never rewritten through the box.
QList<QByteArray> corpsDuMemo(const QStringList &lignesMemo, const QList<QByteArray> &corpsCharge);

} // namespace resultats
