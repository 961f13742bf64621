// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the tests of the pupils' register and results
// files: driving the welcome screen and looking at what is on disk.
#include "tests/fixture.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

// Types the name into the registration field and clicks "Inscrire".
inline void inscrire(Banc &b, const QString &nom)
{
    b->Edit2->setText(nom);
    QTest::mouseClick(b->Button5, Qt::LeftButton);
}

// Types the text key by key, accents included (QTest::keyClicks knows only
// ASCII).
inline void taper(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &relache);
    }
}

inline QStringList elements(const QComboBox *combo)
{
    QStringList r;
    for (int i = 0; i < combo->count(); ++i)
        r << combo->itemText(i);
    return r;
}

// Everything under a folder: each file's path relative to it with its bytes,
// each folder as "path/" with no bytes.
inline QMap<QString, QByteArray> contenuDe(const QString &racine)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(racine);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = base.relativeFilePath(chemin);
        if (it.fileInfo().isDir())
            r.insert(relatif + QLatin1Char('/'), QByteArray());
        else
            r.insert(relatif, lireTout(chemin));
    }
    return r;
}

// The bytes of a text file made of these lines, each ending with CR LF.
inline QByteArray crlf(const QStringList &lignes)
{
    QByteArray r;
    for (const QString &l : lignes)
        r += l.toUtf8() + "\r\n";
    return r;
}

// A name of exactly `octets` bytes in UTF-8, accented so that bytes and
// characters differ.
inline QString nomDe(int octets)
{
    QString nom;
    while (nom.toUtf8().size() + 2 <= octets)
        nom += QStringLiteral("é");
    while (nom.toUtf8().size() < octets)
        nom += QLatin1Char('x');
    return nom;
}

inline QString titrePour(const QString &nom, int niveau)
{
    return QStringLiteral(" Morvane. Tu es ") + nom + QStringLiteral(" et tu joues au niveau ")
           + QString::number(niveau) + QLatin1Char('.');
}
