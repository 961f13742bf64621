// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the tests of the pupils' register and results
// files: driving the welcome screen and the pupil's settings dialog, and
// looking at what is on disk.
#include "system/fichiers.h"
#include "tests/fixture.h"
#include "window/dialogue_parametres.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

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
// What saves cut short left in a class folder's working folder.
inline QStringList restesDeTravail(const QString &dossier)
{
    return QDir(dossier + QLatin1Char('/') + QString::fromUtf16(fichiers::dossierDeTravail))
        .entryList(QDir::Files | QDir::Hidden);
}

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

// Opens "Paramètres individuels…" as the teacher does; `dedans` runs in the
// dialog while it is open, then the dialog is accepted (or cancelled).
// False when no dialog came.
inline bool dialogue(Banc &b, const std::function<void(DialogueParametres *)> &dedans, bool enregistrer = true)
{
    bool ouvert = false;
    QTimer::singleShot(0, &b.f(), [&] {
        auto *d = qobject_cast<DialogueParametres *>(QApplication::activeModalWidget());
        if (!d)
            return;
        ouvert = true;
        dedans(d);
        const auto role = enregistrer ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
        for (QAbstractButton *bouton : d->boutons->buttons()) {
            if (d->boutons->buttonRole(bouton) == role)
                QTest::mouseClick(bouton, Qt::LeftButton);
        }
    });
    // A dialog left open would hang the test: closed whatever happens.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&b] {
        for (auto *d : b->findChildren<DialogueParametres *>())
            d->reject();
    });
    garde.start(10000);
    gerer([&b] { b->MenuItem8->trigger(); });
    return ouvert;
}
