// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file taken apart and its results line read, with no
// window: this program links the rules library alone. The welcome screen
// and the class overview both read the files through these functions.
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"

#include <QTest>

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void lignesDeResultats_data();
    void lignesDeResultats();
    void ligneEcriteRelue();
    void decoupage_data();
    void decoupage();
    void niveauAbime();
};

void TestFormat::lignesDeResultats_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("niveau"); // -1: no game
    QTest::addColumn<int>("points");
    QTest::addRow("ligne du programme") << "Niveau 3 : 21 points." << 3 << 21;
    QTest::addRow("zéro point") << "Niveau 24 : 0 points." << 24 << 0;
    QTest::addRow("zéros en tête") << "Niveau 03 : 007 points." << 3 << 7;
    QTest::addRow("9 chiffres") << "Niveau 1 : 999999999 points." << 1 << 999999999;
    QTest::addRow("10 chiffres") << "Niveau 1 : 1000000000 points." << -1 << 0;
    QTest::addRow("coupée par une écriture en cours") << "Niveau 3 : 2" << -1 << 0;
    QTest::addRow("sans point final") << "Niveau 3 : 21 points" << -1 << 0;
    QTest::addRow("espace en trop") << "Niveau 3 : 21 points. " << -1 << 0;
    QTest::addRow("minuscule") << "niveau 3 : 21 points." << -1 << 0;
    QTest::addRow("signe") << "Niveau 3 : -1 points." << -1 << 0;
    QTest::addRow("nombre trop long") << "Niveau 1 : 12345678901 points." << -1 << 0;
    QTest::addRow("texte tapé") << "j'aime le boulier" << -1 << 0;
    QTest::addRow("en-tête") << "Tes résultats :" << -1 << 0;
    QTest::addRow("vide") << "" << -1 << 0;
}

void TestFormat::lignesDeResultats()
{
    QFETCH(QString, ligne);
    QFETCH(int, niveau);
    QFETCH(int, points);
    const auto lu = resultats::lireLigne(ligne);
    QCOMPARE(lu.has_value(), niveau >= 0);
    if (lu)
        QCOMPARE(*lu, (resultats::LigneResultats{niveau, points}));
}

void TestFormat::ligneEcriteRelue()
{
    // The writing and the reading share their texts: a game written is a
    // game read back, never a line the overview leaves aside.
    for (const auto &[niveau, points] : {std::pair{1, 0}, {3, 21}, {24, 60}, {999999999, 999999999}}) {
        const QString ligne = resultats::ecrireLigne(niveau, points);
        QCOMPARE(resultats::lireLigne(ligne), (resultats::LigneResultats{niveau, points}));
    }
}

void TestFormat::decoupage_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("ligneNiveau"); // "-": no line 2
    QTest::addColumn<int>("niveau");          // -1: no level
    QTest::addColumn<QList<QByteArray>>("corps");
    QTest::addRow("fichier du programme") << QByteArray("*_*\r\n4\r\nTes résultats :\r\nNiveau 3 : 21 points.\r\n")
                                          << "4" << 4 << QList<QByteArray>{"Tes résultats :", "Niveau 3 : 21 points."};
    QTest::addRow("fins LF et CR, zéros et signe")
        << QByteArray("*_*\n+007\rfin") << "+007" << 7 << QList<QByteArray>{"fin"};
    QTest::addRow("sans historique") << QByteArray("*_*\r\n1") << "1" << 1 << QList<QByteArray>{};
    QTest::addRow("niveau en lettres") << QByteArray("*_*\r\ndeux\r\nx\r\n") << "deux" << -1 << QList<QByteArray>{"x"};
    QTest::addRow("ligne du niveau vide") << QByteArray("*_*\r\n\r\n") << "" << -1 << QList<QByteArray>{};
    QTest::addRow("ligne du niveau manquante") << QByteArray("*_*\r\n") << "-" << -1 << QList<QByteArray>{};
    QTest::addRow("fichier vide") << QByteArray() << "-" << -1 << QList<QByteArray>{};
}

void TestFormat::decoupage()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, ligneNiveau);
    QFETCH(int, niveau);
    QFETCH(QList<QByteArray>, corps);
    const resultats::Contenu c = resultats::decouper(contenu);
    QCOMPARE(c.ligneNiveau.value_or(QStringLiteral("-")), ligneNiveau);
    QCOMPARE(c.niveau.value_or(-1), niveau);
    QCOMPARE(c.corps, corps);
    // The welcome screen takes the same file apart the same way, or refuses
    // it when line 2 gives no level.
    try {
        const resultats::Fichier f = resultats::lire(contenu, QStringLiteral("Zoé"));
        QVERIFY(niveau >= 0);
        QCOMPARE(f.ligneNiveau, ligneNiveau);
        QCOMPARE(f.niveau, niveau);
        QCOMPARE(f.corps, corps);
    } catch (const toolkit::Erreur &e) {
        QVERIFY2(niveau < 0, qPrintable(e.texte()));
    }
}

void TestFormat::niveauAbime()
{
    // A missing line 2 is named as missing, an empty one quoted as it is.
    const auto message = [](const QByteArray &contenu) {
        try {
            resultats::lire(contenu, QStringLiteral("Eleves/MIRVO/Zoé"));
        } catch (const toolkit::Erreur &e) {
            return e.texte();
        }
        return QString();
    };
    const QString debut = QStringLiteral("Le fichier de résultats « Eleves/MIRVO/Zoé » est abîmé : sa deuxième ligne "
                                         "devrait donner le niveau en chiffres, mais elle contient ");
    QCOMPARE(message("*_*\r\n"), debut + QStringLiteral("« rien »."));
    QCOMPARE(message("*_*\r\n\r\n"), debut + QStringLiteral("«  »."));
    QCOMPARE(message("*_*\r\ndeux\r\n"), debut + QStringLiteral("« deux »."));
}

QTEST_MAIN(TestFormat)
#include "test_format.moc"
