// SPDX-License-Identifier: GPL-3.0-or-later
// Every game's points reach the right pupil's file, once, at the level
// played. Each row drives the real window along one path (the save events of
// a game, and the paths that used to put points in the wrong file, count
// points never played or skip a level), then looks at the bytes of every
// pupil's file, the title and the level in force.
#include "rules/erreur.h"
#include "system/fichiers.h"
#include "tests/outils_eleves.h"
#include "window/toolkit/boites.h"

#include <QAction>
#include <QPlainTextEdit>
#include <limits>

namespace {

using Chemin = std::function<void(Banc &)>;

const QString T = QStringLiteral("Tes résultats :");
const QString H = QStringLiteral("Niveau 2 : 22 points.");
const QString plusGrand = QString::number(std::numeric_limits<int>::max());

// Ada's file: line 2, then her history and the lines added to it.
QByteArray ada(const char *niveau, const QStringList &ajoutees = {})
{
    return crlf(QStringList{"*_*", QString::fromLatin1(niveau), T, H} + ajoutees);
}
const QByteArray bob = crlf({"*_*", "5", T});
const QByteArray dan = QByteArray("*_*\r\ndix\r\nTes résultats :\r\nNiveau 4 : 30 points.\r\n"); // line 2 unreadable
const QByteArray max = crlf({"*_*", plusGrand, T});
const QByteArray leane = crlf({"*_*", "6", T, "Niveau 6 : 3 points."});

void choisirEleve(Banc &b, const QString &nom) { QVERIFY2(choisir(b, nom), qPrintable(nom)); }
void jouer(Banc &b) { QTest::mouseClick(b->BitBtn1, Qt::LeftButton); }

void valider(Banc &b) { QTest::mouseClick(b->Image2, Qt::LeftButton); }
void entree(Banc &b) { QTest::keyClick(b->Edit1, Qt::Key_Return); }

// Puts n on the abacus or in the answer field, and confirms it.
void repondre(Banc &b, int n)
{
    if (b->partie.exercice && !b->partie.exercice->boulesAuxMains()) { // the pupil types
        b->Edit1->setText(QString::number(n));
        entree(b);
    } else {
        b->afficherNombre(n);
        valider(b);
    }
}

// n right answers, each one a point.
void marquer(Banc &b, int n)
{
    const int avant = b->partie.points;
    for (int i = 0; i < n; ++i)
        repondre(b, b->partie.nombrePropose);
    QCOMPARE(b->partie.points, avant + n);
}

// The ticks left until the hundredth, each through the toolkit as the timer
// would deliver it (a failed save shows its box and the program goes on).
void finir(Banc &b)
{
    while (b->partie.tempsEcoule < 100 && b->Timer2->active())
        toolkit::executerGestionnaire([&] { b->Timer2Timer(); });
    QCOMPARE(b->partie.tempsEcoule, 100);
    QVERIFY(b->Fini->isVisible());
}

// A game of Ada's at her level (3: beads), running, with `points` points.
void commencerAda(Banc &b, int points)
{
    choisirEleve(b, QStringLiteral("Ada"));
    jouer(b);
    commencer(b);
    marquer(b, points);
}

// The same game, ended by the clock.
void partieAda(Banc &b, int points)
{
    commencerAda(b, points);
    finir(b);
}

void disquePlein(Banc &b)
{
    b.essai.auMilieu = [] { throw toolkit::Erreur(QStringLiteral("Le disque est plein.")); };
}

// A game of Ada's whose end-of-game save fails.
void partieAdaSansEnregistrement(Banc &b, int points)
{
    commencerAda(b, points);
    disquePlein(b);
    finir(b);
    b.essai.auMilieu = nullptr;
    // The message names the pupil whose game waits, and why.
    QCOMPARE(b.boites.erreurs, QStringList{"Les résultats de Ada n'ont pas pu être enregistrés. Le disque est plein."});
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Ada"))), ada("3"));
}

} // namespace

Q_DECLARE_METATYPE(Chemin)

class TestParties : public QObject {
    Q_OBJECT
private slots:
    void chemins_data();
    void chemins();
    void clavierAvantToutClic();
};

void TestParties::chemins_data()
{
    QTest::addColumn<Chemin>("chemin");
    QTest::addColumn<QByteArray>("fichierAda");
    QTest::addColumn<QByteArray>("fichierBob");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("niveau");
    const QString adaTitre3 = titrePour(QStringLiteral("Ada"), 3);
    const QString adaTitre4 = titrePour(QStringLiteral("Ada"), 4);

    // The save events of a game, as they were.
    QTest::addRow("fin de partie, 20 points")
        << Chemin([](Banc &b) { partieAda(b, 20); }) << ada("3", {"Niveau 3 : 20 points."}) << bob << adaTitre3 << 3;
    QTest::addRow("fin de partie, 21 points")
        << Chemin([](Banc &b) { partieAda(b, 21); }) << ada("4", {"Niveau 3 : 21 points."}) << bob << adaTitre4 << 4;
    QTest::addRow("fin de partie, 0 point")
        << Chemin([](Banc &b) { partieAda(b, 0); }) << ada("3") << bob << adaTitre3 << 3;
    QTest::addRow("fermeture pendant la partie, 21 points") << Chemin([](Banc &b) {
        commencerAda(b, 21);
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob << adaTitre4
                                                            << 4;
    QTest::addRow("Quitter pendant la partie, 7 points") << Chemin([](Banc &b) {
        commencerAda(b, 7);
        b->MenuItem4->trigger();
        QVERIFY(b->sortieDemandee());
    }) << ada("3", {"Niveau 3 : 7 points."}) << bob << adaTitre3
                                                         << 3;
    QTest::addRow("Choisir un joueur pendant la partie, 21 points") << Chemin([](Banc &b) {
        commencerAda(b, 21);
        b->MenuItem6->trigger();
        QVERIFY(!b->Timer2->active());
        QVERIFY(b->Entree->isVisible());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob << adaTitre4 << 4;
    QTest::addRow("Choisir un joueur en apprentissage") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Ada"));
        QTest::mouseClick(b->BitBtn6, Qt::LeftButton);
        b->MenuItem6->trigger();
        QVERIFY(b->Entree->isVisible());
        QVERIFY(b->close());
    }) << ada("3") << bob << QStringLiteral("Tavelune") << 3;
    // A level menu ends the game running: it is recorded at the level played,
    // and line 2 takes the level the menu chose.
    QTest::addRow("Niveau suivant pendant la partie, 7 points") << Chemin([](Banc &b) {
        commencerAda(b, 7);
        b->MenuItem9->trigger();
        QVERIFY(b->CommenceImg->isVisible());
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 7 points."}) << bob << adaTitre4 << 4;
    QTest::addRow("Niveau précédent pendant la partie, 21 points") << Chemin([](Banc &b) {
        commencerAda(b, 21);
        b->MenuItem5->trigger();
        QVERIFY(b->close());
    }) << ada("2", {"Niveau 3 : 21 points."}) << bob << titrePour(QStringLiteral("Ada"), 2)
                                                                   << 2;
    QTest::addRow("Continuer puis fermeture") << Chemin([](Banc &b) {
        partieAda(b, 21);
        QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
        QCOMPARE(b->partie.points, 21); // still held until the start picture
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob
                                              << adaTitre4 << 4;
    QTest::addRow("deux parties de suite") << Chemin([](Banc &b) {
        partieAda(b, 21);
        QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
        commencer(b);
        marquer(b, 2);
        finir(b);
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 21 points.", "Niveau 4 : 2 points."})
                                           << bob << adaTitre4 << 4;

    // What does nothing still does nothing.
    QTest::addRow("menus sans élève choisi") << Chemin([](Banc &b) {
        b->MenuItem9->trigger();
        b->MenuItem5->trigger();
        b->MenuItem6->trigger();
        QVERIFY(b.boites.messages.isEmpty());
        QVERIFY(b->close());
    }) << ada("3") << bob << QStringLiteral("Tavelune")
                                             << 1;
    QTest::addRow("menus de niveau en apprentissage") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Ada"));
        QTest::mouseClick(b->BitBtn6, Qt::LeftButton);
        b->MenuItem9->trigger();
        b->MenuItem5->trigger();
        QVERIFY(b.boites.messages.isEmpty());
        QVERIFY(b->close());
    }) << ada("3") << bob << QStringLiteral("Tavelune")
                                                      << 3;
    QTest::addRow("Niveau suivant au-delà du dernier niveau") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Max"));
        b->MenuItem9->trigger();
        QVERIFY(b.boites.messages.isEmpty());
        QVERIFY(b->close());
    }) << ada("3") << bob << titrePour(QStringLiteral("Max"), std::numeric_limits<int>::max())
                                                              << std::numeric_limits<int>::max();

    // 1. "Sortie" during a game prepared from the menu: the welcome screen
    // came back with the clock running, and Bob, chosen there, received
    // Ada's game at the hundredth tick.
    QTest::addRow("1. Sortie pendant une partie préparée par le menu") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Ada"));
        b->MenuItem9->trigger();
        QVERIFY(b->Button3->isHidden());
        commencer(b);
        marquer(b, 1);
        QVERIFY(b->Button3->isHidden());
        finir(b);
        QVERIFY(b->Button3->isHidden());
        QTest::mouseClick(b->BitBtn3, Qt::LeftButton); // "Autre joueur"
        choisirEleve(b, QStringLiteral("Bob"));
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 4 : 1 points."}) << bob << titrePour(QStringLiteral("Bob"), 5)
                                                                       << 5;

    // 2. Points outside a game: before the start picture the empty abacus
    // "showed" the 0 expected; after the hundredth tick "La suite" went on.
    QTest::addRow("2. Valider avant l'image de départ") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Ada"));
        jouer(b);
        QVERIFY(b->Image2->isVisible());
        valider(b);
        b->Edit1->show();
        entree(b);
        QCOMPARE(b->partie.points, 0);
        QCOMPARE(b.sons.joues, QStringList{"consigne1"}); // the instruction only
        QVERIFY(b.boites.messages.size() == 1);
        QVERIFY(b->close());
    }) << ada("3") << bob << adaTitre3 << 3;
    QTest::addRow("2. La suite après la centième seconde") << Chemin([](Banc &b) {
        commencerAda(b, 1);
        const int faux = b->partie.nombrePropose == 1 ? 2 : 1;
        repondre(b, faux);
        repondre(b, faux);
        QTest::mouseClick(b->Button2, Qt::LeftButton); // "La réponse"
        QVERIFY(b->BitBtn5->isVisible());
        finir(b);
        const int sons = b.sons.joues.size();
        QTest::mouseClick(b->BitBtn5, Qt::LeftButton); // "La suite"
        QVERIFY(b->Image2->isHidden());
        repondre(b, b->partie.nombrePropose);
        QCOMPARE(b->partie.points, 1);
        QCOMPARE(b.sons.joues.size(), sons);
        QVERIFY(b->close());
    }) << ada("3", {"Niveau 3 : 1 points."}) << bob << adaTitre3
                                                           << 3;

    // 3. The level raised at each attempt to save, or applied to the next
    // pupil chosen.
    QTest::addRow("3. Enregistrement échoué puis fermeture") << Chemin([](Banc &b) {
        partieAdaSansEnregistrement(b, 21);
        QCOMPARE(b->eleve.niveau, 4);
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob << adaTitre4
                                                             << 4;
    QTest::addRow("3. Enregistrement échoué, puis deux fermetures") << Chemin([](Banc &b) {
        partieAdaSansEnregistrement(b, 21);
        disquePlein(b);
        QVERIFY(!b->close());
        b.essai.auMilieu = nullptr;
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob << adaTitre4 << 4;
    QTest::addRow("3. Choisir un joueur puis Jouer après une partie passée") << Chemin([](Banc &b) {
        partieAda(b, 21);
        b->MenuItem6->trigger();
        jouer(b);
        QVERIFY(b->CommenceImg->isVisible());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob << adaTitre4 << 4;
    QTest::addRow("3. Autre élève choisi après une partie passée") << Chemin([](Banc &b) {
        partieAda(b, 25);
        QTest::mouseClick(b->BitBtn3, Qt::LeftButton);
        choisirEleve(b, QStringLiteral("Bob"));
        b->MenuItem6->trigger();
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 25 points."}) << bob << titrePour(QStringLiteral("Bob"), 5)
                                                                   << 5;
    QTest::addRow("3. Autre élève au plus grand niveau")
        << Chemin([](Banc &b) {
               partieAda(b, 25);
               QTest::mouseClick(b->BitBtn3, Qt::LeftButton);
               choisirEleve(b, QStringLiteral("Max"));
               b->MenuItem6->trigger();
               QVERIFY(b->close());
           })
        << ada("4", {"Niveau 3 : 25 points."}) << bob
        << titrePour(QStringLiteral("Max"), std::numeric_limits<int>::max()) << std::numeric_limits<int>::max();
    QTest::addRow("3. Enregistrement échoué, autre élève, fermeture") << Chemin([](Banc &b) {
        partieAdaSansEnregistrement(b, 21);
        QTest::mouseClick(b->BitBtn3, Qt::LeftButton);
        choisirEleve(b, QStringLiteral("Bob"));
        QVERIFY(b->close());
    }) << ada("4", {"Niveau 3 : 21 points."}) << bob << titrePour(QStringLiteral("Bob"), 5)
                                                                      << 5;

    // 4. A level menu right after a recorded game changed the level in
    // memory only.
    QTest::addRow("4. Niveau suivant après une partie enregistrée") << Chemin([](Banc &b) {
        partieAda(b, 21);
        b->MenuItem9->trigger();
        QVERIFY(b->close());
    }) << ada("5", {"Niveau 3 : 21 points."}) << bob << titrePour(QStringLiteral("Ada"), 5)
                                                                    << 5;
    QTest::addRow("4. Niveau précédent sans point") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Ada"));
        b->MenuItem5->trigger();
        QVERIFY(b->close());
    }) << ada("2") << bob << titrePour(QStringLiteral("Ada"), 2)
                                                    << 2;

    // 5. The list completed a name by itself.
    QTest::addRow("5. Qui joue ? tel que tapé") << Chemin([](Banc &b) {
        b->ComboBox1->lineEdit()->clear();
        b->ComboBox1->setFocus();
        taper(b->ComboBox1->lineEdit(), QStringLiteral("Léa"));
        QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Léa"));
        QCOMPARE(b->eleve.nom, QStringLiteral("Léa"));
        QVERIFY(!b->BitBtn1->isEnabled());
        QVERIFY(b->close());
    }) << ada("3") << bob << QStringLiteral("Tavelune")
                                                << 1;

    // A name typed in the list where the folder holds no file but a folder
    // ("Param", the parameters' folder): "Niveau suivant" prepared a game
    // whose result could never be saved and kept the window from closing.
    QTest::addRow("nom d'un dossier tapé, puis Niveau suivant") << Chemin([](Banc &b) {
        QVERIFY(QDir().mkpath(b.dossier() + QStringLiteral("/Eleves/MIRVO/Param")));
        choisirEleve(b, QStringLiteral("Ada"));
        b->ComboBox1->lineEdit()->clear();
        b->ComboBox1->setFocus();
        taper(b->ComboBox1->lineEdit(), QStringLiteral("Param"));
        QCOMPARE(b->eleve.nom, QStringLiteral("Param"));
        b->MenuItem9->trigger();
        b->MenuItem5->trigger();
        QVERIFY(b->Entree->isVisible());
        QVERIFY(b.boites.messages.isEmpty()); // no game prepared: no instruction
        QVERIFY(b->close());
        QVERIFY(b.boites.erreurs.isEmpty());
    }) << ada("3") << bob << adaTitre3 << 3;

    // 7. A damaged file chosen after a readable one: "Jouer" stayed enabled,
    // the pupil played at the other's level and the save emptied the history.
    QTest::addRow("7. Fichier abîmé choisi après un autre") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Ada"));
        choisirEleve(b, QStringLiteral("Dan"));
        QCOMPARE(b.boites.erreurs.size(), 1);
        QVERIFY(!b->BitBtn1->isEnabled());
        jouer(b);
        b->BitBtn1Click();
        b->MenuItem9->trigger();
        b->MenuItem5->trigger();
        QVERIFY(b->Entree->isVisible());
        b->MenuItem6->trigger();
        QVERIFY(b->close());
        QCOMPARE(b->eleve.nom, QStringLiteral("Dan"));
        QCOMPARE(b.boites.erreurs.size(), 1);
    }) << ada("3") << bob << adaTitre3 << 3;
    QTest::addRow("7. Fichier abîmé, puis un élève lisible") << Chemin([](Banc &b) {
        choisirEleve(b, QStringLiteral("Dan"));
        QVERIFY(!b->BitBtn1->isEnabled());
        choisirEleve(b, QStringLiteral("Bob"));
        QVERIFY(b->BitBtn1->isEnabled());
        jouer(b);
        commencer(b);
        marquer(b, 1);
        finir(b);
    }) << ada("3") << crlf({"*_*", "5", T, "Niveau 5 : 1 points."})
                                                             << titrePour(QStringLiteral("Bob"), 5) << 5;
}

void TestParties::chemins()
{
    QFETCH(Chemin, chemin);
    QFETCH(QByteArray, fichierAda);
    QFETCH(QByteArray, fichierBob);
    QFETCH(QString, titre);
    QFETCH(int, niveau);
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), ada("3"));
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Bob"), bob);
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Dan"), dan);
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Max"), max);
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Léane"), leane);
    });
    chemin(b);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Ada"))), fichierAda);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Bob"))), fichierBob);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Dan"))), dan);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Max"))), max);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Léane"))), leane);
    QCOMPARE(QDir(b.dossier() + QStringLiteral("/Eleves/MIRVO")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"Ada", "Bob", "Dan", "Léane", "Max"}));
    QCOMPARE(b->windowTitle(), titre);
    QCOMPARE(b->eleve.niveau, niveau);
}

void TestParties::clavierAvantToutClic()
{
    // 8. Keys typed as the window opens go to "Qui joue ?", never to the
    // answer field or the beads the welcome screen covers.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), ada("4")); });
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.f()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b->ComboBox1));
    // Tab from the last control of the welcome screen used to lead into the
    // exercise screen below it, and digits typed there set the abacus.
    b->BitBtn6->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_7 : Qt::Key_Tab);
    QVERIFY(b->Edit1->text().isEmpty());
    QCOMPARE(b->Label2->caption(), QStringLiteral("0"));
    QVERIFY(!b->Panel2->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(!b->Fini->isAncestorOf(QApplication::focusWidget()));

    // Uncovered, the exercise screen takes keys; covered again, it does not,
    // and "Qui joue ?" has the keys once more.
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QVERIFY(b->Panel2->isEnabled());
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b->Edit1));
    b->MenuItem6->trigger();
    QVERIFY(!b->Panel2->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b->ComboBox1));
    QTest::keyClick(&b.f(), Qt::Key_5);
    QVERIFY(b->Edit1->text().isEmpty());
}

QTEST_MAIN(TestParties)
#include "test_parties.moc"
