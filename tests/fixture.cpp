// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fixture.h"

#include "app/gamestate.h"
#include "media/ressources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

void BoitesEnregistrees::message(QWidget *, const QString &texte)
{
    messages << texte;
    if (pendantMessage)
        pendantMessage(texte);
}

void BoitesEnregistrees::erreur(QWidget *, const QString &texte)
{
    erreurs << texte;
}

void SonsEnregistres::jouer(const QByteArray &wav)
{
    QString nom = QStringLiteral("?");
    for (const char *candidat : {"bien", "encore", "consigne1", "consigne2"}) {
        if (media::son(QString::fromLatin1(candidat)) == wav)
            nom = QString::fromLatin1(candidat);
    }
    joues << nom;
    if (pendantSon)
        pendantSon(nom);
}

Banc::Banc(const std::function<void()> &avant, bool montrer) : montrer_(montrer)
{
    ancienDossier_ = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    remettreEtatInitial();
    toolkit::installerBoites(&boites);
    media::installerLecteurSon(&sons);
    if (avant)
        avant();
    redemarrer();
}

void Banc::redemarrer()
{
    fenetre.reset();
    fenetre = std::make_unique<TForm1>();
    generateur.semer(12345);
    if (montrer_) {
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }
}

Banc::~Banc()
{
    fenetre.reset();
    toolkit::installerBoites(nullptr);
    media::installerLecteurSon(nullptr);
    QDir::setCurrent(ancienDossier_);
}

QString Banc::fichierEleve(const QString &nom) const
{
    return tmp.path() + QStringLiteral("/Eleves/MIRVO/") + nom;
}

QString Banc::fichierParam(const QString &nom) const
{
    return tmp.path() + QStringLiteral("/Eleves/MIRVO/Param/") + nom + QStringLiteral(".param");
}

void ecrireFichier(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(chemin));
    f.write(contenu);
}

QByteArray lireTout(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
