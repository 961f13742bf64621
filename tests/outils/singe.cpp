// SPDX-License-Identifier: GPL-3.0-or-later
// A random-input run of the real window, on a real display (Xvfb): clicks on
// whatever is shown, keys, typed names, menus, the real message boxes
// answered with Return, and now and then a right answer so that points are
// scored and saves happen. The game clock runs fast (the only thing sped
// up). At the end "Quitter" closes the program as a pupil would. It then
// checks that every pupil file parses and that no game was recorded twice,
// and prints what it did.
//   singe [SECONDES] [GRAINE]
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/noms.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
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

// Every results line in every pupil's file of the folder.
int lignesDeResultats(const QString &dossierEleves)
{
    static const QRegularExpression ligne(QStringLiteral("^Niveau -?\\d+ : -?\\d+ points\\.$"));
    int n = 0;
    for (const QString &nom : noms::listerInscrits(dossierEleves)) {
        QFile f(dossierEleves + nom);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &l : fichiers::lireLignes(f.readAll()))
            n += ligne.match(l).hasMatch() ? 1 : 0;
    }
    return n;
}

// True when a click at the widget's centre reaches it: shown, and not
// covered by another screen.
bool atteignable(QWidget &fenetre, QWidget *w)
{
    if (!w->isVisible())
        return false;
    const QWidget *dessus = fenetre.childAt(w->mapTo(&fenetre, w->rect().center()));
    return dessus == w || w->isAncestorOf(dessus);
}

// Calls `avant` when the watched widget is about to get a click.
class FiltreDeClic : public QObject {
public:
    explicit FiltreDeClic(std::function<void()> avant) : avant_(std::move(avant)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // A click, or the keys that press a picture holding the focus.
        if (e->type() == QEvent::MouseButtonRelease)
            avant_();
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)
                avant_();
        }
        return false;
    }

private:
    std::function<void()> avant_;
};

QString texteAuHasard(QRandomGenerator &hasard)
{
    static const QStringList morceaux{"Zoé",       "Léa",    "Le\u0301a", "Lea ", "Noé", "12", "7",
                                      "0",         "null",   "Param",     "a/b",  "..",  " ",  "Ève",
                                      "Lou Petit", "\u200b", "999",       "-3",   "x"};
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
    const quint32 graine =
        argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : quint32(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator hasard(graine);

    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    QDir().mkpath(QStringLiteral("Eleves/MIRVO"));
    for (const char *nom : {"Zoé", "Ada"})
        fichiers::enregistrerAtomique(QStringLiteral("Eleves/MIRVO/") + QString::fromUtf8(nom),
                                      "*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 4 points.\r\n");

    // The program's own clock, at its fast tick for tests of the whole
    // program, unless one is set already.
    if (!qEnvironmentVariableIsSet("TAVELUNE_TICK_MS"))
        qputenv("TAVELUNE_TICK_MS", "30");
    TForm1 fenetre;
    fenetre.show();
    // Every menu entry but "Quitter", kept for the end.
    const QList<QAction *> menus{fenetre.MenuItem5, fenetre.MenuItem9,  fenetre.MenuItem6,
                                 fenetre.MenuItem8, fenetre.MenuItem10, fenetre.MenuItem2};

    Compte compte;
    QStringList fautes;
    int enregistrements = 0;
    int lignes = lignesDeResultats(fenetre.dossiers.eleves);
    // A game starts with a click on the start picture, or a key that presses
    // it while it holds the focus; the results lines
    // added since are that game's, and there must be at most one. The
    // filter sees the click before the window does.
    int partiesCommencees = 0;
    int lignesDeLaPartie = 0;
    const auto verifierPartie = [&] {
        const int maintenant = lignesDeResultats(fenetre.dossiers.eleves);
        if (maintenant > lignes) {
            enregistrements += maintenant - lignes;
            lignesDeLaPartie += maintenant - lignes;
            if (lignesDeLaPartie > 1)
                fautes << QStringLiteral("partie %1 enregistrée %2 fois").arg(partiesCommencees).arg(lignesDeLaPartie);
        }
        lignes = maintenant;
    };
    FiltreDeClic debutDePartie([&] {
        verifierPartie();
        ++partiesCommencees;
        lignesDeLaPartie = 0;
    });
    fenetre.CommenceImg->installEventFilter(&debutDePartie);
    bool enCours = false;
    bool fin = false;
    QElapsedTimer duree;
    duree.start();

    // A message box opened by one of the actions runs its own event loop
    // inside that action; a timer never fires inside its own handler, so a
    // second one answers the boxes, as a pupil would, with Return.
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        if (QWidget *boite = QApplication::activeModalWidget()) {
            QTest::keyClick(boite, Qt::Key_Return);
            ++compte.boites;
        }
    });
    repondeur.start(15);

    QTimer singe;
    QObject::connect(&singe, &QTimer::timeout, [&] {
        if (enCours || fin || QApplication::activeModalWidget())
            return;
        if (qEnvironmentVariableIsSet("SINGE_BAVARD"))
            std::fprintf(stderr, "%d %lld\n", compte.total(), duree.elapsed());
        enCours = true;
        const int choix = int(hasard.bounded(100));
        if (duree.elapsed() > secondes * 1000) {
            fin = true;
            fenetre.MenuItem4->trigger(); // "Quitter"
        } else if (choix < 45) {
            // A click where the pointer lands: the topmost widget there, as
            // on a real screen (a covered screen gets no click).
            const QPoint p(int(hasard.bounded(fenetre.width())), int(hasard.bounded(fenetre.height())));
            QWidget *w = fenetre.childAt(p);
            if (!w)
                w = &fenetre;
            // "Quitter" on the end screen ends the run: only at the end.
            if (w != fenetre.BitBtn4 && w->isEnabled()) {
                if (hasard.bounded(8) == 0)
                    QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(&fenetre, p));
                else
                    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&fenetre, p));
                ++compte.clics;
            }
        } else if (choix < 70) {
            static const int cles[] = {Qt::Key_0,   Qt::Key_1,      Qt::Key_5,      Qt::Key_9,         Qt::Key_A,
                                       Qt::Key_E,   Qt::Key_Z,      Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Space,
                                       Qt::Key_Tab, Qt::Key_Period, Qt::Key_Escape, Qt::Key_Down,      Qt::Key_Up};
            QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : &fenetre;
            QTest::keyClick(cible, Qt::Key(cles[hasard.bounded(int(std::size(cles)))]));
            ++compte.touches;
        } else if (choix < 82) {
            QLineEdit *champ = hasard.bounded(2) ? fenetre.Edit2 : fenetre.ComboBox1->lineEdit();
            if (champ && atteignable(fenetre, champ)) {
                champ->setText(texteAuHasard(hasard));
                if (champ == fenetre.Edit2 && hasard.bounded(2))
                    QTest::mouseClick(fenetre.Button5, Qt::LeftButton);
                ++compte.textes;
            }
        } else if (choix < 95) {
            // A right answer, so that points are scored and saves happen.
            const Partie &partie = fenetre.partie;
            if (atteignable(fenetre, fenetre.Image2) && !partie.saisieBloquee && partie.exercice) {
                if (partie.exercice->boulesAuxMains())
                    fenetre.afficherNombre(partie.nombrePropose);
                else
                    fenetre.Edit1->setText(QString::number(partie.nombrePropose));
                QTest::mouseClick(fenetre.Image2, Qt::LeftButton);
                ++compte.reponsesJustes;
            } else if (atteignable(fenetre, fenetre.CommenceImg)) {
                QTest::mouseClick(fenetre.CommenceImg, Qt::LeftButton);
                ++compte.clics;
            }
        } else if (!menus.isEmpty()) {
            menus[int(hasard.bounded(int(menus.size())))]->trigger();
            ++compte.menus;
        }
        verifierPartie();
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
    repondeur.stop();

    int fichiersLus = 0;
    for (const QString &nom : noms::listerInscrits(fenetre.dossiers.eleves)) {
        try {
            resultats::lire(fichiers::lireFichier(fenetre.dossiers.eleves + nom), nom);
            ++fichiersLus;
        } catch (const toolkit::Erreur &e) {
            fautes << e.texte();
        }
    }
    std::printf(
        "hasard (graine %u, %d s) : %d actions (clics %d, touches %d, textes %d, réponses justes %d, "
        "menus %d, boîtes %d), %d parties commencées, %d enregistrements, %d fichiers d'élèves tous lisibles : %s\n",
        graine, secondes, compte.total(), compte.clics, compte.touches, compte.textes, compte.reponsesJustes,
        compte.menus, compte.boites, partiesCommencees, enregistrements, fichiersLus, fautes.isEmpty() ? "oui" : "NON");
    for (const QString &f : fautes)
        std::printf("FAUTE : %s\n", qPrintable(f));
    return code == 0 && fautes.isEmpty() ? 0 : 1;
}
