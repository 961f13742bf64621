// SPDX-License-Identifier: GPL-3.0-or-later
// A random-input run of the real window, on a real display (Xvfb): clicks on
// whatever is shown, keys, typed names, menus, the real message boxes
// answered with Return, and now and then a right answer so that points are
// scored and saves happen. The game clock runs fast (the only thing sped
// up). At the end "Quitter" closes the program as a pupil would. It then
// checks that every pupil file parses and that no game was recorded twice,
// and prints what it did.
//   singe [SECONDES] [GRAINE]
#include "app/gamestate.h"
#include "app/tform1.h"
#include "players/fichierresultats.h"
#include "players/fichiers.h"
#include "players/noms.h"
#include "toolkit/boites.h"
#include "toolkit/erreurs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

struct Compte {
    int clics = 0, touches = 0, textes = 0, reponsesJustes = 0, menus = 0, boites = 0;
    int total() const { return clics + touches + textes + reponsesJustes + menus + boites; }
};

// Every results line in every pupil's file.
int lignesDeResultats()
{
    static const QRegularExpression ligne(QStringLiteral("^Niveau -?\\d+ : -?\\d+ points\\.$"));
    int n = 0;
    for (const QString &nom : noms::listerInscrits(etat.dossierEleves)) {
        QFile f(etat.dossierEleves + nom);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &l : fichiers::lireLignes(f.readAll()))
            n += ligne.match(l).hasMatch() ? 1 : 0;
    }
    return n;
}

QString texteAuHasard(QRandomGenerator &hasard)
{
    static const QStringList morceaux{"Zoé", "Léa", "Le\u0301a", "Lea ", "Noé", "12", "7", "0", "null", "Param",
                                      "a/b", "..", " ", "Ève", "Lou Petit", "\u200b", "999", "-3", "x"};
    QString t;
    const int n = 1 + int(hasard.bounded(3));
    for (int i = 0; i < n; ++i)
        t += morceaux[int(hasard.bounded(int(morceaux.size())))];
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int secondes = argc > 1 ? std::atoi(argv[1]) : 30;
    const quint32 graine = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : quint32(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator hasard(graine);

    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    for (const char *nom : {"Zoé", "Ada"})
        fichiers::enregistrerAtomique(QStringLiteral("Eleves/MIRVO/") + QString::fromUtf8(nom),
                                      "*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 4 points.\r\n");

    TForm1 fenetre;
    fenetre.show();
    QList<QAction *> menus;
    for (QAction *a : fenetre.MainMenu1->findChildren<QAction *>()) {
        if (a != fenetre.MenuItem4 && !a->menu() && !a->isSeparator())
            menus << a;
    }

    Compte compte;
    QStringList fautes;
    int enregistrements = 0;
    int lignes = lignesDeResultats();
    bool enCours = false;
    bool fin = false;
    QElapsedTimer duree;
    duree.start();

    QTimer singe;
    QObject::connect(&singe, &QTimer::timeout, [&] {
        // A message box is open (maybe from inside one of our own actions):
        // answer it as a pupil would.
        if (QWidget *boite = QApplication::activeModalWidget()) {
            QTest::keyClick(boite, Qt::Key_Return);
            ++compte.boites;
            return;
        }
        if (enCours || fin)
            return;
        enCours = true;
        if (fenetre.Timer2->isActive() && fenetre.Timer2->interval() > 30)
            fenetre.Timer2->setInterval(30);
        const bool dejaEnregistre = etat.resultatEnregistre == 1;
        const int choix = int(hasard.bounded(100));
        if (duree.elapsed() > secondes * 1000) {
            fin = true;
            fenetre.MenuItem4->trigger(); // "Quitter"
        } else if (choix < 45) {
            QList<QWidget *> cibles;
            for (QWidget *w : fenetre.findChildren<QWidget *>()) {
                if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
                    cibles << w;
            }
            if (!cibles.isEmpty()) {
                QWidget *w = cibles[int(hasard.bounded(int(cibles.size())))];
                const QPoint p(int(hasard.bounded(w->width())), int(hasard.bounded(w->height())));
                if (hasard.bounded(8) == 0)
                    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
                else
                    QTest::mouseClick(w, Qt::LeftButton, {}, p);
                ++compte.clics;
            }
        } else if (choix < 70) {
            static const int cles[] = {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_A, Qt::Key_E, Qt::Key_Z,
                                       Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Period,
                                       Qt::Key_Escape, Qt::Key_Down, Qt::Key_Up};
            QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : &fenetre;
            QTest::keyClick(cible, Qt::Key(cles[hasard.bounded(int(std::size(cles)))]));
            ++compte.touches;
        } else if (choix < 82) {
            QLineEdit *champ = hasard.bounded(2) ? fenetre.Edit2 : fenetre.ComboBox1->lineEdit();
            if (champ && champ->isVisible()) {
                champ->setText(texteAuHasard(hasard));
                if (champ == fenetre.Edit2 && hasard.bounded(2))
                    QTest::mouseClick(fenetre.Button5, Qt::LeftButton);
                ++compte.textes;
            }
        } else if (choix < 95) {
            // A right answer, so that points are scored and saves happen.
            if (fenetre.Image2->isVisible() && etat.saisieBloquee == 0 && etat.typeExercice != 0) {
                if (etat.typeExercice == 1)
                    fenetre.afficherNombre(etat.nombrePropose);
                else
                    fenetre.Edit1->setText(QString::number(etat.nombrePropose));
                QTest::mouseClick(fenetre.Image2, Qt::LeftButton);
                ++compte.reponsesJustes;
            } else if (fenetre.CommenceImg->isVisible()) {
                QTest::mouseClick(fenetre.CommenceImg, Qt::LeftButton);
                ++compte.clics;
            }
        } else if (!menus.isEmpty()) {
            menus[int(hasard.bounded(int(menus.size())))]->trigger();
            ++compte.menus;
        }
        // One action records at most one game, and none once the game was
        // recorded.
        const int apres = lignesDeResultats();
        if (apres > lignes) {
            enregistrements += apres - lignes;
            if (apres - lignes > 1 || dejaEnregistre)
                fautes << QStringLiteral("action %1 : %2 ligne(s) de résultats ajoutée(s) pour une partie %3")
                              .arg(compte.total())
                              .arg(apres - lignes)
                              .arg(dejaEnregistre ? QStringLiteral("déjà enregistrée") : QStringLiteral("seule"));
        }
        lignes = apres;
        enCours = false;
    });
    singe.start(2);
    // The program must end by "Quitter"; a safety net if it does not.
    QTimer::singleShot((secondes + 120) * 1000, &application, [&] {
        fautes << QStringLiteral("le programme ne s'est pas fermé par « Quitter »");
        application.exit(3);
    });
    const int code = application.exec();
    singe.stop();

    int fichiersLus = 0;
    for (const QString &nom : noms::listerInscrits(etat.dossierEleves)) {
        try {
            resultats::lire(fichiers::lireFichier(etat.dossierEleves + nom), nom);
            ++fichiersLus;
        } catch (const toolkit::Erreur &e) {
            fautes << e.texte();
        }
    }
    std::printf("hasard (graine %u, %d s) : %d actions (clics %d, touches %d, textes %d, réponses justes %d, "
                "menus %d, boîtes %d), %d parties enregistrées, %d fichiers d'élèves tous lisibles : %s\n",
                graine, secondes, compte.total(), compte.clics, compte.touches, compte.textes, compte.reponsesJustes,
                compte.menus, compte.boites, enregistrements, fichiersLus, fautes.isEmpty() ? "oui" : "NON");
    for (const QString &f : fautes)
        std::printf("FAUTE : %s\n", qPrintable(f));
    return code == 0 && fautes.isEmpty() ? 0 : 1;
}
