// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game rule, with no window: the level that follows a game and the
// results line it leaves.
#include "rules/exercises/finpartie.h"
#include "rules/exercises/niveaux.h"
#include "rules/players/fichierresultats.h"

#include <QTest>
#include <limits>

// Qt Test runs regle once for each row of regle_data, which pairs a level played and its points
// with the next level and results line expected from the rules library.
class TestFinPartie : public QObject {
    Q_OBJECT
private slots:
    void regle_data();
    void regle();
};

void TestFinPartie::regle_data()
{
    QTest::addColumn<int>("niveauJoue");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("niveauSuivant");
    QTest::addColumn<QString>("ligne");
    const int max = std::numeric_limits<int>::max();
    QTest::addRow("0 point") << 3 << 0 << 3 << "Niveau 3 : 0 points.";
    // Passing is strict: exactly 20 points, the threshold, stays on level 3, while 21 moves to
    // level 4.
    QTest::addRow("au seuil") << 3 << seuilDePassage << 3 << "Niveau 3 : 20 points.";
    QTest::addRow("un de plus que le seuil") << 3 << seuilDePassage + 1 << 4 << "Niveau 3 : 21 points.";
    // Three times the threshold still raises the level by one.
    QTest::addRow("bien au-delà, une seule marche") << 5 << 60 << 6 << "Niveau 5 : 60 points.";
    // Passing level 24, the last, gives 25: the next level is not capped at nombreDeNiveaux.
    QTest::addRow("dernier niveau passé") << nombreDeNiveaux << 25 << 25 << "Niveau 24 : 25 points.";
    QTest::addRow("premier niveau non passé") << 1 << 7 << 1 << "Niveau 1 : 7 points.";
    // A results file may hold any whole number on line 2: no overflow.
    QTest::addRow("plus grand entier, passé") << max << 21 << max << "Niveau 2147483647 : 21 points.";
    // One below the limit must still rise, so only max itself stays put.
    QTest::addRow("plus grand entier moins un") << max - 1 << 21 << max << "Niveau 2147483646 : 21 points.";
    QTest::addRow("niveau négatif passé") << -3 << 21 << -2 << "Niveau -3 : 21 points.";
}

void TestFinPartie::regle()
{
    QFETCH(int, niveauJoue);
    QFETCH(int, points);
    QFETCH(int, niveauSuivant);
    QFETCH(QString, ligne);
    const ResultatPartie r = resultatDePartie(QStringLiteral("Zoé"), niveauJoue, points);
    QCOMPARE(r.eleve, QStringLiteral("Zoé"));
    QCOMPARE(r.niveauJoue, niveauJoue);
    QCOMPARE(r.points, points);
    QCOMPARE(r.niveauSuivant, niveauSuivant);
    // The line names the level just played, even when niveauSuivant is higher.
    QCOMPARE(resultats::ecrireLigne(r.niveauJoue, r.points), ligne);
}

QTEST_MAIN(TestFinPartie)
#include "test_finpartie.moc"
