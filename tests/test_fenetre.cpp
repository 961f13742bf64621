// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the pupil first meets it, and the handlers that open and
// close the program.
#include "system/horloge.h"
#include "tests/fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <clocale>

class TestFenetre : public QObject {
    Q_OBJECT
private slots:
    void localeFrancaise();
    void demarrage();
    void composants_data();
    void composants();
    void menus();
    void etatInitial();
    void sortieEtClicSurLeFond();
    void aPropos();
    void erreurDansUnGestionnaire();
};

void TestFenetre::localeFrancaise()
{
    // The tests run as a French pupil's session does: the toolkit and, on
    // Linux, the C library both in the French locale (a locale the system
    // lacks would leave the C library in "C"; Windows leaves it in "C").
    QCOMPARE(QLocale::system().name(), QStringLiteral("fr_FR"));
#ifndef Q_OS_WIN
    QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), QByteArray("fr_FR.UTF-8"));
#endif
}

void TestFenetre::demarrage()
{
    Banc b;
    QCOMPARE(b->windowTitle(), QStringLiteral("Tavelune"));
    QCOMPARE(b->centralWidget()->size(), QSize(902, 657));
    // The welcome screen is on top and covers the exercise screen, the gauge
    // and the megaphone.
    QWidget *client = b->centralWidget();
    const auto auDessus = [client](QPoint p) {
        QWidget *w = client->childAt(p);
        while (w && w->parentWidget() != client)
            w = w->parentWidget();
        return w;
    };
    QCOMPARE(auDessus({400, 300}), b->Entree); // over the abacus
    QCOMPARE(auDessus({800, 100}), b->Entree); // over the gauge
    QCOMPARE(auDessus({800, 560}), b->Entree); // over the megaphone
    QVERIFY(b->Fini->isHidden());
    QVERIFY(b->Panel2->isVisible());
    QCOMPARE(b->Label5->caption(),
             QStringLiteral("Nombre de niveaux disponibles : 24.\rPassage au niveau suivant : 21 points."));
    QCOMPARE(b->Label5->text().count(QLatin1Char('\n')), 1);
    QVERIFY(b->Label5->height() > 30); // two lines, sized to its text
    QVERIFY(!b->CommenceImg->picture().isNull());
    QCOMPARE(b->CommenceImg->picture().size(), QSize(269, 150));
}

void TestFenetre::composants_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("cache");
    const auto ligne = [](const char *nom, QRect r, const char *texte, bool cache) {
        QTest::addRow("%s", nom) << QString::fromLatin1(nom) << r << QString::fromUtf8(texte) << cache;
    };
    ligne("gauge", QRect(792, 24, 87, 458), "", false);
    ligne("Image3", QRect(789, 528, 101, 104), "", false);
    ligne("Panel2", QRect(15, 8, 772, 641), "", false);
    ligne("Fini", QRect(175, 26, 296, 614), "", true);
    ligne("Entree", QRect(5, 4, 892, 645), "", false);
    ligne("Button3", QRect(640, 448, 98, 35), "Sortie", false);
    ligne("Shape1", QRect(27, 234, 615, 8), "", false);
    ligne("Image1", QRect(8, 7, 602, 628), "", false);
    ligne("Shape2", QRect(617, 205, 144, 65), "", false);
    ligne("CommenceImg", QRect(177, 165, 268, 149), "", false);
    ligne("Image2", QRect(628, 415, 123, 98), "", true);
    ligne("BitBtn5", QRect(640, 549, 93, 56), "La suite", true);
    ligne("Button2", QRect(649, 563, 75, 25), "La réponse", true);
    ligne("Edit1", QRect(618, 326, 143, 72), "", false);
    ligne("BitBtn2", QRect(49, 55, 200, 94), "Continuer", false);
    ligne("BitBtn3", QRect(48, 247, 202, 92), "Autre joueur", false);
    ligne("BitBtn4", QRect(78, 493, 142, 80), "Quitter", false);
    ligne("Image6", QRect(365, 283, 61, 67), "", false);
    ligne("ComboBox1", QRect(61, 286, 288, 63), "Qui joue ?", false);
    ligne("Memo1", QRect(448, 12, 432, 551), "", false);
    ligne("BitBtn1", QRect(121, 382, 167, 106), "Jouer", false);
    ligne("Edit2", QRect(100, 131, 288, 31), "Inscrire nouveau joueur ici.", false);
    ligne("Button5", QRect(196, 174, 93, 30), "Inscrire", false);
    ligne("BitBtn6", QRect(556, 571, 203, 61), "Apprentissage", false);
    ligne("Image4", QRect(3, 4, 118, 116), "", false);
    // clang-format on
}

void TestFenetre::composants()
{
    QFETCH(QString, nom);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);
    QFETCH(bool, cache);
    Banc b;
    auto *w = b->findChild<QWidget *>(nom);
    QVERIFY2(w, qPrintable(nom));
    QCOMPARE(w->geometry(), geometrie);
    QCOMPARE(w->isHidden(), cache);
    if (auto *bouton = qobject_cast<QPushButton *>(w))
        QCOMPARE(bouton->text(), texte);
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        QCOMPARE(edit->text(), texte);
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        QCOMPARE(combo->currentText(), texte);
}

void TestFenetre::menus()
{
    Banc b;
    const QList<QAction *> menus = b->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QStringList titres;
    for (QAction *m : menus)
        titres << m->text();
    // Each with its letter for Alt (test_clavier opens them so).
    QCOMPARE(titres, (QStringList{"&Fichier", "&Différencier", "&Information"}));
    QStringList fichier;
    for (QAction *a : b->MenuItem3->actions())
        fichier << a->text();
    QCOMPARE(fichier, (QStringList{"Niveau précédent", "Niveau suivant", "Choisir un  joueur", "Inscrire une classe…",
                                   "Quitter"}));
    QVERIFY(!b->MenuItem8->isEnabled());
    QVERIFY(b->MenuItem10->isEnabled());
    QCOMPARE(b->MenuItem10->text(), QStringLiteral("Compteurs unités"));
    QCOMPARE(b->MenuItem2->text(), QStringLiteral("A propos ..."));
    QVERIFY(!b->MenuItem5->icon().isNull());
    QVERIFY(b->MenuItem9->icon().isNull());
    QVERIFY(!b->MenuItem2->icon().isNull());
    QVERIFY(!b->BitBtn1->isEnabled());
    QVERIFY(!b->Timer2->active());
    // The window made as the program makes it runs on the program's own
    // clock (its precise timer is checked with the rules, in test_modeles).
    const TForm1 programme;
    QVERIFY(dynamic_cast<const HorlogeReelle *>(programme.Timer2));
    QVERIFY(!programme.Timer2->active());
}

void TestFenetre::etatInitial()
{
    Banc b;
    QCOMPARE(b->eleve.nom, QStringLiteral("null"));
    QCOMPARE(b->eleve.niveau, 1);
    QCOMPARE(b->partie.exercice, nullptr);
    QVERIFY(b->partie.valeurVisible);
    QCOMPARE(b->partie.points + b->partie.tempsEcoule + b->partie.essais, 0);
    // No abacus is made yet.
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        for (int n = 1; n <= boulesParTige; ++n)
            QCOMPARE(b->perle(t, n), nullptr);
    }
    QCOMPARE(b->partie.couleur, (Couleur{0, 255, 250}));
    QCOMPARE(b->dossiers.eleves, QDir::toNativeSeparators(QStringLiteral("./Eleves/MIRVO/")));
    QCOMPARE(b->dossiers.param, QDir::toNativeSeparators(QStringLiteral("./Eleves/MIRVO/Param/")));
    QVERIFY(QDir(b.dossier() + QStringLiteral("/Eleves/MIRVO")).exists());
}

void TestFenetre::sortieEtClicSurLeFond()
{
    Banc b;
    b->move(100, 200);
    // A click on a component of the welcome screen does not move the window.
    QTest::mouseClick(b->Label5, Qt::LeftButton);
    QCOMPARE(b->y(), 200);
    QTest::mouseClick(b->Entree, Qt::LeftButton, {}, QPoint(300, 600));
    QCOMPARE(b->y(), 0);
    QCOMPARE(b->x(), 100);

    b->partie.apprentissage = true;
    b->Entree->hide();
    QTest::mouseClick(b->Button3, Qt::LeftButton);
    QVERIFY(!b->partie.apprentissage);
    QVERIFY(b->Entree->isVisible());
    QVERIFY(!b->Button3->isHidden()); // "Sortie" does not hide itself
}

void TestFenetre::aPropos()
{
    Banc b;
    b->MenuItem2->trigger();
    QCOMPARE(b.boites.messages.size(), 1);
    const QString texte = b.boites.messages.first();
    QVERIFY(texte.startsWith(QStringLiteral("Ce logiciel vous est proposé par ")));
    QCOMPARE(texte.count(QLatin1Char('\r')), 2);
    QVERIFY(texte.section(QLatin1Char('\r'), 1, 1).contains(QLatin1Char('@')));
    // The last line is the project's version, the one the package carries.
    QCOMPARE(texte.section(QLatin1Char('\r'), 2), QStringLiteral("Version " TAVELUNE_VERSION));
    QVERIFY(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(QStringLiteral(TAVELUNE_VERSION)).hasMatch());
}

void TestFenetre::erreurDansUnGestionnaire()
{
    // A results file with a damaged level: choosing the pupil raises an
    // error inside the handler; the layer shows it and the program goes on.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), "*_*\r\ndix\r\nTes résultats :\r\n"); });
    b->ComboBox1->setCurrentIndex(0);
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY(b.boites.erreurs.first().contains(QStringLiteral("Zoé")));
    QVERIFY(b.boites.erreurs.first().contains(QStringLiteral("dix")));
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    QCOMPARE(b->eleve.niveau, 1);
    QVERIFY(!b->BitBtn1->isEnabled());
    // The next event is handled as usual.
    b->MenuItem2->trigger();
    QCOMPARE(b.boites.messages.size(), 1);
    // A handler the test calls itself goes through the same layer.
    QVERIFY(!gerer([&b] { b->chargeinfos(); }));
    QCOMPARE(b.boites.erreurs.size(), 2);
}

QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
