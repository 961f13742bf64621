// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnosis of wrong answers, as a table: each kind of error on its own,
// some together, the explanations that hide others, "autre" when nothing
// fits, and nothing at all for a right answer; each error as the answer
// journal writes it.
#include "rules/exercises/diagnostic.h"
#include "rules/players/erreursjournal.h"

#include <QTest>

namespace {

// "1/0 0/4 1/2": upper/lower beads at the beam, hundreds first (547).
BoulesBoulier boules(const QString &texte)
{
    BoulesBoulier b{};
    const QStringList tiges = texte.split(u' ');
    for (int i = 0; i < 3; ++i) {
        const QStringList hb = tiges[2 - i].split(u'/');
        b[std::size_t(i)] = {hb[0].toInt(), hb[1].toInt()};
    }
    return b;
}

} // namespace

class TestDiagnostic : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void lecture_data();
    void lecture();
    void boulesDuBoulierReel();
    void nomsSansVirgule();
};

void TestDiagnostic::placement_data()
{
    QTest::addColumn<int>("demande");
    QTest::addColumn<QString>("rangees");
    QTest::addColumn<int>("precedent"); // -1: the abacus was put at rest
    QTest::addColumn<QStringList>("attendu");

    QTest::addRow("juste") << 547 << "1/0 0/4 1/2" << -1 << QStringList{};
    // 547 on its rods, a right value however it is made: 12 units and 3 tens.
    QTest::addRow("juste autrement") << 42 << "0/0 0/3 2/2" << -1 << QStringList{};
    QTest::addRow("haut pour 1") << 3 << "0/0 0/0 1/2" << -1
                                 << QStringList{"la boule du haut comptée pour 1 aux unités"};
    QTest::addRow("bas pour 5") << 70 << "0/0 0/3 0/0" << -1
                                << QStringList{"une boule du bas comptée pour 5 aux dizaines"};
    QTest::addRow("dizaines et unités inversées")
        << 47 << "0/0 1/2 0/4" << -1 << QStringList{"les dizaines et les unités inversées"};
    QTest::addRow("centaines et unités inversées")
        << 407 << "1/2 0/0 0/4" << -1 << QStringList{"les centaines et les unités inversées"};
    // 407 as 47 is also its hundreds and tens swapped: the zero tells more.
    QTest::addRow("zéro des dizaines oublié")
        << 407 << "0/0 0/4 1/2" << -1 << QStringList{"le zéro des dizaines oublié"};
    // 70 as 7 is also a bead too many and one missing: the zero hides them.
    QTest::addRow("zéro des unités oublié") << 70 << "0/0 0/0 1/2" << -1 << QStringList{"le zéro des unités oublié"};
    QTest::addRow("100 pour 10, un seul zéro")
        << 100 << "0/0 0/1 0/0" << -1 << QStringList{"le zéro des unités oublié"};
    QTest::addRow("zéro en trop") << 47 << "0/4 0/0 1/2" << -1 << QStringList{"un zéro en trop aux dizaines"};
    QTest::addRow("boule de trop") << 36 << "0/0 0/3 1/2" << -1 << QStringList{"une boule de trop aux unités"};
    QTest::addRow("boule de moins") << 36 << "0/0 0/2 1/1" << -1 << QStringList{"une boule de moins aux dizaines"};
    QTest::addRow("boule du haut oubliée")
        << 8 << "0/0 0/0 0/3" << -1 << QStringList{"la boule du haut oubliée aux unités"};
    QTest::addRow("boule du haut de trop")
        << 302 << "1/3 0/0 0/2" << -1 << QStringList{"une boule du haut de trop aux centaines"};
    QTest::addRow("reste du nombre d'avant")
        << 52 << "0/0 1/0 1/3" << 38 << QStringList{"les unités laissées du nombre d'avant"};
    // The same abacus put at rest before: one bead too many, not a rod left.
    QTest::addRow("sans nombre d'avant") << 57 << "0/0 1/0 1/3" << -1 << QStringList{"une boule de trop aux unités"};
    QTest::addRow("deux tiges, deux erreurs")
        << 27 << "0/0 0/3 1/1" << -1 << QStringList{"une boule de moins aux unités", "une boule de trop aux dizaines"};
    QTest::addRow("inversion et une autre tige")
        << 347 << "0/2 1/2 0/4" << -1
        << QStringList{"les dizaines et les unités inversées", "une boule de moins aux centaines"};
    QTest::addRow("autre") << 47 << "0/0 0/1 0/1" << -1 << QStringList{"autre"};
}

void TestDiagnostic::placement()
{
    QFETCH(int, demande);
    QFETCH(QString, rangees);
    QFETCH(int, precedent);
    QFETCH(QStringList, attendu);
    const std::optional<int> avant = precedent < 0 ? std::nullopt : std::optional<int>(precedent);
    QCOMPARE(journal::textesErreurs(diagnostiquerPlacement(demande, boules(rangees), avant)), attendu);
}

void TestDiagnostic::lecture_data()
{
    QTest::addColumn<int>("montre");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QStringList>("attendu");

    QTest::addRow("juste") << 305 << "305" << QStringList{};
    QTest::addRow("juste avec un zéro devant") << 305 << "0305" << QStringList{};
    QTest::addRow("chiffres inversés") << 47 << "74" << QStringList{"les dizaines et les unités inversées"};
    QTest::addRow("zéro oublié") << 407 << "47" << QStringList{"le zéro des dizaines oublié"};
    QTest::addRow("zéro en trop") << 47 << "470" << QStringList{"un zéro en trop aux unités"};
    QTest::addRow("lue sur la voisine de gauche")
        << 352 << "332" << QStringList{"les dizaines lues sur la tige des centaines"};
    QTest::addRow("lue sur la voisine de droite")
        << 58 << "55" << QStringList{"les unités lues sur la tige des dizaines"};
    QTest::addRow("boule du haut oubliée") << 78 << "73" << QStringList{"la boule du haut oubliée aux unités"};
    QTest::addRow("deux boules du haut oubliées")
        << 86 << "31" << QStringList{"la boule du haut oubliée aux unités", "la boule du haut oubliée aux dizaines"};
    // The tens of 5 are no rod: a 0 typed is the upper bead missed.
    QTest::addRow("pas de voisine au-delà du nombre") << 5 << "0" << QStringList{"la boule du haut oubliée aux unités"};
    QTest::addRow("centaines oubliées") << 507 << "7" << QStringList{"la boule du haut oubliée aux centaines"};
    QTest::addRow("autre") << 47 << "19" << QStringList{"autre"};
    QTest::addRow("pas un nombre") << 47 << "4.7" << QStringList{"autre"};
}

void TestDiagnostic::lecture()
{
    QFETCH(int, montre);
    QFETCH(QString, tape);
    QFETCH(QStringList, attendu);
    QCOMPARE(journal::textesErreurs(diagnostiquerLecture(montre, tape)), attendu);
}

void TestDiagnostic::boulesDuBoulierReel()
{
    // The beads the diagnosis reads are those the pupil's clicks moved.
    Boulier b;
    b.montrer(547);
    QCOMPARE(boulesDuBoulier(b), boules(QStringLiteral("1/0 0/4 1/2")));
    b.remettreAuRepos();
    b.cliquer(0, 7); // the upper bead next to the beam: 5 units
    QCOMPARE(boulesDuBoulier(b), boules(QStringLiteral("0/0 0/0 1/0")));
}

void TestDiagnostic::nomsSansVirgule()
{
    // The journal joins the names with ", " and splits them back.
    for (int s = 0; s <= int(SorteErreur::Autre); ++s) {
        const QString nom = journal::texteErreur({SorteErreur(s), 1, 0});
        QVERIFY2(!nom.contains(u',') && !nom.contains(u'\t') && !nom.isEmpty(), qPrintable(nom));
    }
}

QTEST_APPLESS_MAIN(TestDiagnostic)
#include "test_diagnostic.moc"
