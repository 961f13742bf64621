// SPDX-License-Identifier: GPL-3.0-or-later
// The models under the window (the abacus, the game, the pupil shown, the
// kinds of exercise), run as tables with no window: this
// program links the rules library alone.
#include "rules/abacus/boulier.h"
#include "rules/erreur.h"
#include "rules/exercises/exercice.h"
#include "rules/exercises/partie.h"
#include "rules/players/eleve.h"
#include "rules/players/fichierresultats.h"

#include <QTest>

class TestModeles : public QObject {
    Q_OBJECT
private slots:
    void boulierClics_data();
    void boulierClics();
    void boulierMontre_data();
    void boulierMontre();
    void typesDExercice();
    void reponses_data();
    void reponses();
    void partieComplete();
    void partieHorsJeu();
    void eleveResultats();
    void eleveAbime();
};

namespace {

// The beads at the beam, rod by rod from the hundreds to the units, as
// "centaines|dizaines|unités" with the numbers of the beads: "7|12|" is the
// upper bead 7 of the hundreds and beads 1 and 2 of the tens.
QString aLaBarre(const Boulier &b)
{
    QStringList tigesLues;
    for (int t = Boulier::nombreDeTiges - 1; t >= 0; --t) {
        QString r;
        for (int i = 1; i <= boulesParTige; ++i) {
            if (contreLaBarre(b.etat(t, i)))
                r += QString::number(i);
        }
        tigesLues << r;
    }
    return tigesLues.join(QLatin1Char('|'));
}

// Moves "tige:numero" one after the other.
Boulier apresClics(const QStringList &clics)
{
    Boulier b;
    for (const QString &clic : clics)
        b.cliquer(clic.section(QLatin1Char(':'), 0, 0).toInt(), clic.section(QLatin1Char(':'), 1, 1).toInt());
    return b;
}

} // namespace

void TestModeles::boulierClics_data()
{
    QTest::addColumn<QStringList>("clics");
    QTest::addColumn<QString>("barre");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QList<int>>("compteurs"); // units, tens, hundreds

    QTest::addRow("au repos") << QStringList{} << "||" << 0 << QList<int>{0, 0, 0};
    // A lower bead carries those above it; an upper bead those below it.
    QTest::addRow("boule 3 des unités") << QStringList{"0:3"} << "||123" << 3 << QList<int>{3, 0, 0};
    QTest::addRow("boule 6 des dizaines") << QStringList{"1:6"} << "|67|" << 100 << QList<int>{0, 100, 0};
    QTest::addRow("aller et retour") << QStringList{"0:5", "0:2"} << "||1" << 1 << QList<int>{1, 0, 0};
    QTest::addRow("haut qui remonte") << QStringList{"2:6", "2:7"} << "||" << 0 << QList<int>{0, 0, 0};
    QTest::addRow("quinze centaines") << QStringList{"2:5", "2:6"} << "1234567||" << 1500 << QList<int>{0, 0, 1500};
    QTest::addRow("trois tiges") << QStringList{"2:1", "1:7", "1:2", "0:4"} << "1|127|1234" << 174
                                 << QList<int>{4, 70, 100};
    // Out of range: nothing moves.
    QTest::addRow("hors du boulier") << QStringList{"3:1", "-1:2", "0:0", "0:8"} << "||" << 0 << QList<int>{0, 0, 0};
}

void TestModeles::boulierClics()
{
    QFETCH(QStringList, clics);
    QFETCH(QString, barre);
    QFETCH(int, valeur);
    QFETCH(QList<int>, compteurs);

    const Boulier b = apresClics(clics);
    QCOMPARE(aLaBarre(b), barre);
    QCOMPARE(b.valeur(), valeur);
    QCOMPARE((QList<int>{b.compteur(0), b.compteur(1), b.compteur(2)}), compteurs);
}

void TestModeles::boulierMontre_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("barre");
    QTest::addColumn<int>("valeur");

    QTest::addRow("0") << 0 << "||" << 0;
    QTest::addRow("7") << 7 << "||127" << 7;
    QTest::addRow("59") << 59 << "|7|12347" << 59;
    QTest::addRow("407") << 407 << "1234||127" << 407;
    QTest::addRow("999") << 999 << "12347|12347|12347" << 999;
    // The hundreds rod shows at most 15; the tens and units as they are.
    QTest::addRow("1600") << 1600 << "1234567||" << 1500;
}

void TestModeles::boulierMontre()
{
    QFETCH(int, nombre);
    QFETCH(QString, barre);
    QFETCH(int, valeur);

    // Whatever stood before, a number shown starts from the abacus at rest.
    Boulier b = apresClics({"0:5", "1:6", "2:7"});
    b.montrer(nombre);
    QCOMPARE(aLaBarre(b), barre);
    QCOMPARE(b.valeur(), valeur);
}

void TestModeles::typesDExercice()
{
    // Every level's kind, as the window asks it: the beads are the pupil's
    // exactly on the levels where the abacus does not show the number, and
    // "La réponse" shows on the abacus what the pupil was to set.
    for (int niveau = 1; niveau <= nombreDeNiveaux; ++niveau) {
        const Niveau &ligne = ligneDuNiveau(niveau);
        const Exercice &e = exercice(ligne.type);
        const bool placer = niveau % 2 == 1;
        QCOMPARE(ligne.type, placer ? TypeExercice::Placer : TypeExercice::Lire);
        QCOMPARE(e.boulesAuxMains(), placer);
        QCOMPARE(e.boulierMontreLeNombre(), !placer);
        QCOMPARE(e.enonce(407, [](int) { return 0; }), placer ? QStringLiteral("407") : QString());
        QCOMPARE(e.aideReponse(), placer ? AideReponse::BoulesPlacees : AideReponse::ValeurAffichee);
        QCOMPARE(e.consigne(), placer ? QStringLiteral("Place correctement les boules du boulier")
                                      : QStringLiteral("Écris le nombre représenté."));
        QCOMPARE(e.sonDeConsigne(), placer ? QStringLiteral("consigne1") : QStringLiteral("consigne2"));
        // The answer field shows exactly where the answer is typed.
        QCOMPARE(ligne.saisieVisible, !placer);
    }
}

void TestModeles::reponses_data()
{
    QTest::addColumn<TypeExercice>("type");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("attendue"); // -1: nothing written, -2: refused
    // The abacus shows 12 throughout.
    QTest::addRow("placer : le boulier, pas le texte") << TypeExercice::Placer << "99" << 12;
    QTest::addRow("lire : le texte") << TypeExercice::Lire << "407" << 407;
    QTest::addRow("lire : zéros devant") << TypeExercice::Lire << "007" << 7;
    QTest::addRow("lire : rien") << TypeExercice::Lire << "" << -1;
    QTest::addRow("lire : un point") << TypeExercice::Lire << "4.5" << -2;
    QTest::addRow("lire : au-delà de 32 bits") << TypeExercice::Lire << "99999999999" << -2;
}

void TestModeles::reponses()
{
    QFETCH(TypeExercice, type);
    QFETCH(QString, tape);
    QFETCH(int, attendue);

    Boulier b;
    b.montrer(12);
    try {
        const std::optional<int> r = exercice(type).reponse(b, tape);
        QCOMPARE(r.value_or(-1), attendue);
    } catch (const toolkit::Erreur &e) {
        QCOMPARE(-2, attendue);
        QVERIFY(e.texte().contains(QStringLiteral("« %1 » n'est pas un nombre entier").arg(tape)));
    }
}

void TestModeles::partieComplete()
{
    Partie p;
    p.preparer(9);
    QCOMPARE(p.borneMax, 59);
    QCOMPARE(p.tick, 1237);
    p.commencer(QStringLiteral("Léa"), 9, Rythme::Normal, QDateTime());

    int hasard = 0;
    const auto auHasard = [&hasard](int n) { return hasard++ % n; };
    int juste = 0;
    // Two misses offer the answer; the next number starts with none.
    for (int i = 0; i < 23; ++i) {
        const int n = p.proposer(auHasard);
        QVERIFY(n >= 1 && n <= 59);
        QCOMPARE(p.enonce, QString::number(n));
        QCOMPARE(p.essais, 0);
        for (const int faux : {n + 1, 0}) {
            QVERIFY(!p.estJuste(faux));
            QVERIFY(!p.reponseOfferte());
            p.compterFaux();
        }
        QVERIFY(p.reponseOfferte());
        QVERIFY(p.estJuste(n));
        p.compterJuste();
        ++juste;
    }
    QCOMPARE(p.points, juste);

    // The colour drifts, then turns red; the hundredth tick is the last.
    for (int t = 1; t < ticksParPartie; ++t)
        QVERIFY(!p.tic());
    QCOMPARE(p.couleur, rougeDeFin);
    QVERIFY(p.tic());

    const std::optional<ResultatPartie> r = p.arreter();
    QVERIFY(r);
    QCOMPARE(r->eleve, QStringLiteral("Léa"));
    QCOMPARE(r->niveauJoue, 9);
    QCOMPARE(r->points, 23);
    QCOMPARE(r->niveauSuivant, 10);
    QVERIFY(p.saisieBloquee);
    // Ended once: no second result, and no answer is right any more.
    QVERIFY(!p.arreter());
    QVERIFY(!p.estJuste(p.nombrePropose));

    // The next game starts afresh but keeps the draw's memory.
    const Memoire avant = p.memoire;
    p.commencer(QStringLiteral("Léa"), 10, Rythme::Normal, QDateTime());
    QCOMPARE(p.points, 0);
    QCOMPARE(p.tempsEcoule, 0);
    QCOMPARE(p.couleur, couleurDeDepart);
    QCOMPARE(p.memoire.precedent3, avant.precedent3);
}

void TestModeles::partieHorsJeu()
{
    // Learning mode: the beads are the pupil's, and there is no game.
    Partie p;
    QVERIFY(!p.exercice);
    p.apprendre();
    QVERIFY(p.apprentissage);
    QVERIFY(p.exercice->boulesAuxMains());
    QVERIFY(!p.estJuste(p.nombrePropose));
    QVERIFY(!p.arreter());
    // A game prepared afterwards leaves learning mode.
    p.preparer(2);
    QVERIFY(!p.apprentissage);
    QVERIFY(!p.exercice->boulesAuxMains());
}

void TestModeles::eleveResultats()
{
    Eleve e;
    QVERIFY(!e.choisi());
    e.choisir(QStringLiteral("Ada"));
    QVERIFY(e.choisi());
    e.charger("*_*\r\n4\r\nTes résultats :\r\nNiveau 3 : 21 points.\r\n", QStringLiteral("Ada"));
    QCOMPARE(e.niveau, 4);
    QCOMPARE(e.corpsLu, (QList<QByteArray>{"Tes résultats :", "Niveau 3 : 21 points."}));

    // Her game passes; a game of another pupil changes only the queue; a
    // game of no point waits for nothing.
    e.terminer(resultatDePartie(QStringLiteral("Ada"), 4, 22));
    QCOMPARE(e.niveau, 5);
    e.terminer(resultatDePartie(QStringLiteral("Bob"), 7, 3));
    QCOMPARE(e.niveau, 5);
    e.terminer(resultatDePartie(QStringLiteral("Ada"), 5, 0));
    QCOMPARE(e.enAttente.size(), std::size_t(2));

    // A level from the menu is clamped and carried by her waiting game only.
    QVERIFY(e.changerDeNiveau(30));
    QCOMPARE(e.niveau, nombreDeNiveaux);
    QCOMPARE(e.enAttente[0].niveauSuivant, nombreDeNiveaux);
    QCOMPARE(e.enAttente[1].niveauSuivant, 7);
    e.enAttente.erase(e.enAttente.begin());
    QVERIFY(!e.changerDeNiveau(0));
    QCOMPARE(e.niveau, 1);
}

void TestModeles::eleveAbime()
{
    Eleve e;
    e.choisir(QStringLiteral("Dan"));
    e.niveau = 6;
    QVERIFY_THROWS_EXCEPTION(toolkit::Erreur, e.charger("*_*\r\ndix\r\n", QStringLiteral("Dan")));
    QVERIFY(e.abime);
    QCOMPARE(e.niveau, 6);
    QVERIFY(e.corpsLu.isEmpty());
    // Choosing again clears the mark until the file is read.
    e.choisir(QStringLiteral("Dan"));
    QVERIFY(!e.abime);
}

QTEST_GUILESS_MAIN(TestModeles)
#include "test_modeles.moc"
