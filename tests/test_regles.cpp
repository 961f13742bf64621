// SPDX-License-Identifier: GPL-3.0-or-later
// The rules under the window, run as tables with no window at all: this
// program links the rules library alone.
#include "rules/abacus/regles.h"
#include "rules/exercises/niveaux.h"

#include <QTest>

Q_DECLARE_METATYPE(Couleur)

class TestRegles : public QObject {
    Q_OBJECT
private slots:
    void texteDesEtats();
    void clic_data();
    void clic();
    void chiffre_data();
    void chiffre();
    void compteurs();
    void niveauJouable_data();
    void niveauJouable();
    void rampe_data();
    void rampe();
};

namespace {

// A rod written as the numbers of its beads at the beam, "" for a rod at
// rest: "127" is beads 1, 2 and 7 at the beam, the value 7.
EtatTige tige(const QString &aLaBarre)
{
    EtatTige t = tigeAuRepos();
    for (const QChar c : aLaBarre) {
        const int n = c.digitValue();
        t[std::size_t(n - 1)] = boule(n).valeur == 1 ? EtatBoule::BasHaut : EtatBoule::HautBas;
    }
    return t;
}

QString aLaBarre(const EtatTige &t)
{
    QString r;
    for (int i = 1; i <= boulesParTige; ++i) {
        if (t[std::size_t(i - 1)] && contreLaBarre(*t[std::size_t(i - 1)]))
            r += QString::number(i);
    }
    return r;
}

} // namespace

void TestRegles::texteDesEtats()
{
    const QStringList textes{"bb", "bh", "hb", "hh"};
    for (const QString &texte : textes)
        QCOMPARE(texteDeEtat(*etatDeTexte(texte)), texte);
    QCOMPARE(etatDeTexte(u"bh"), EtatBoule::BasHaut);
    QCOMPARE(etatDeTexte(u"hb"), EtatBoule::HautBas);
    for (const char16_t *autre : {u"", u"b", u"BB", u"bhh", u"xb"})
        QVERIFY(!etatDeTexte(autre));
    // A bead is made away from the beam and drawn where the bead table says.
    QCOMPARE(aLaBarre(tigeAuRepos()), QString());
    QCOMPARE(hautDeBoule(1, etatAuRepos(1)), 305);
    QCOMPARE(hautDeBoule(1, EtatBoule::BasHaut), 250);
    QCOMPARE(hautDeBoule(7, etatAuRepos(7)), 96);
    QCOMPARE(hautDeBoule(7, EtatBoule::HautBas), 163);
}

void TestRegles::clic_data()
{
    // clang-format off
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<int>("valeur");
    // The clicked bead carries along every bead in its way.
    QTest::newRow("bas 1 monte seule") << "" << 1 << "1" << 1;
    QTest::newRow("bas 4 monte avec 1 à 3") << "" << 4 << "1234" << 4;
    QTest::newRow("bas 5 monte tout le pont") << "12" << 5 << "12345" << 5;
    QTest::newRow("bas 3 redescend avec 4 et 5") << "12345" << 3 << "12" << 2;
    QTest::newRow("bas 1 redescend tout") << "123" << 1 << "" << 0;
    QTest::newRow("haut 7 descend seule") << "" << 7 << "7" << 5;
    QTest::newRow("haut 6 descend avec 7") << "1" << 6 << "167" << 11;
    QTest::newRow("haut 7 remonte avec 6") << "67" << 7 << "" << 0;
    QTest::newRow("haut 6 remonte seule") << "1267" << 6 << "127" << 7;
    QTest::newRow("le bas ne touche pas au haut") << "67" << 2 << "1267" << 12;
    QTest::newRow("tout à la barre") << "1234567" << 7 << "12345" << 5;
    // clang-format on
}

void TestRegles::clic()
{
    QFETCH(QString, avant);
    QFETCH(int, k);
    QFETCH(QString, apres);
    QFETCH(int, valeur);
    EtatTige t = tige(avant);
    cliquerBoule(t, k);
    QCOMPARE(aLaBarre(t), apres);
    QCOMPARE(valeurTige(t), valeur);
}

void TestRegles::chiffre_data()
{
    // clang-format off
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("aLaBarre");
    const char *const table[] = {"",     "1",     "12",   "123",  "1234",  "7",      "17",     "127",
                                 "1237", "12347", "67",   "167",  "1267",  "12367",  "123467", "1234567"};
    for (int v = 0; v <= 15; ++v)
        QTest::addRow("%d", v) << v << QString::fromLatin1(table[v]);
    QTest::addRow("-1") << -1 << "";
    QTest::addRow("16") << 16 << "";
    // clang-format on
}

void TestRegles::chiffre()
{
    QFETCH(int, valeur);
    QFETCH(QString, aLaBarre);
    EtatTige t = tigeAuRepos();
    montrerChiffre(t, valeur);
    QCOMPARE(::aLaBarre(t), aLaBarre);
    QCOMPARE(valeurTige(t), aLaBarre.isEmpty() ? 0 : valeur);
    // A bead not made yet is left alone and does not count.
    EtatTige sansSept = tigeAuRepos();
    sansSept[6].reset();
    montrerChiffre(sansSept, valeur);
    QVERIFY(!sansSept[6]);
    QCOMPARE(valeurTige(sansSept), valeurTige(t) - (aLaBarre.contains(u'7') ? 5 : 0));
}

void TestRegles::compteurs()
{
    // Each counter shows its rod's count times the rod's worth, centred over
    // its span above the rod.
    QCOMPARE(texteDuCompteur(tigeDesUnites, 9), QStringLiteral("9"));
    QCOMPARE(texteDuCompteur(tigeDesDizaines, 15), QStringLiteral("150"));
    QCOMPARE(texteDuCompteur(tigeDesCentaines, 12), QStringLiteral("1200"));
    QCOMPARE(gaucheDuCompteur(tigeDesUnites, 13), 472);
    QCOMPARE(gaucheDuCompteur(tigeDesDizaines, 13), 301);
    QCOMPARE(gaucheDuCompteur(tigeDesCentaines, 13), 130);
    QCOMPARE(gaucheDuCompteur(tigeDesCentaines, 60), 107); // a wider text: the half difference rounds towards zero
}

void TestRegles::niveauJouable_data()
{
    // clang-format off
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("joue");
    QTest::addColumn<int>("borneMax");
    QTest::newRow("négatif") << -7 << 1 << 9;
    QTest::newRow("0") << 0 << 1 << 9;
    QTest::newRow("1") << 1 << 1 << 9;
    QTest::newRow("24") << 24 << 24 << 999;
    QTest::newRow("25") << 25 << 24 << 999;
    // clang-format on
}

void TestRegles::niveauJouable()
{
    QFETCH(int, niveau);
    QFETCH(int, joue);
    QFETCH(int, borneMax);
    QCOMPARE(::niveauJouable(niveau), joue);
    QCOMPARE(ligneDuNiveau(niveau).borneMax, borneMax);
}

void TestRegles::rampe_data()
{
    // clang-format off
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Couleur>("couleur");
    QTest::addColumn<bool>("fin");
    QTest::newRow("0") << 0 << couleurDeDepart << false;
    QTest::newRow("1") << 1 << Couleur{3, 252, 248} << false;
    QTest::newRow("83") << 83 << Couleur{249, 6, 84} << false;
    QTest::newRow("84") << 84 << rougeDeFin << false;
    QTest::newRow("99") << 99 << rougeDeFin << false;
    QTest::newRow("100") << 100 << rougeDeFin << true;
    // clang-format on
}

void TestRegles::rampe()
{
    QFETCH(int, ticks);
    QFETCH(Couleur, couleur);
    QFETCH(bool, fin);
    Couleur c = couleurDeDepart;
    bool finie = false;
    for (int t = 1; t <= ticks; ++t) {
        QVERIFY(!finie);
        c = couleurApresTick(c, t);
        finie = dernierTick(t);
    }
    QCOMPARE(c, couleur);
    QCOMPARE(finie, fin);
}

QTEST_GUILESS_MAIN(TestRegles)
#include "test_regles.moc"
