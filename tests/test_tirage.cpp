// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of the next number, without the window: which raw numbers it asks
// for, which it refuses, how it shifts the memory of the last three, and how
// evenly the program's own generator spreads the numbers it lets through.
#include "rules/exercises/niveaux.h"
#include "rules/exercises/tirage.h"

#include <QTest>

#include <cmath>
#include <map>
#include <vector>

class TestTirage : public QObject {
    Q_OBJECT
private slots:
    void tirageScripte();
    void jamaisUnDesTroisDerniers();
    void frequencesEgales_data();
    void frequencesEgales();
    void frequencesAvecMemoireFixe();
};

namespace {

// Pearson's statistic of observed counts against equal frequencies.
double khiDeux(const std::map<int, int> &comptes, int categories, int tirages)
{
    const double attendu = double(tirages) / categories;
    double khi = 0;
    for (const auto &[nombre, n] : comptes)
        khi += (n - attendu) * (n - attendu) / attendu;
    // Categories that never came up count too.
    khi += (categories - int(comptes.size())) * attendu;
    return khi;
}

// A bound on chi-square with k degrees of freedom that a fair draw passes
// with overwhelming odds (about eight standard deviations out), yet that a
// draw favouring a few numbers by a few per cent over this many draws fails.
double borneKhiDeux(int k) { return k + 8.0 * std::sqrt(2.0 * k); }

} // namespace

void TestTirage::tirageScripte()
{
    // borneMax 9: raw numbers from 0 to 10, taken modulo 10. The script gives
    // 10 (-> 0, below the range), 0, then the three kept numbers, then 4.
    const std::vector<int> script{10, 0, 3, 5, 7, 4, 8};
    std::size_t i = 0;
    std::vector<int> demandes;
    auto auHasard = [&](int n) {
        demandes.push_back(n);
        return script.at(i++);
    };
    Memoire m{3, 5, 7};
    QCOMPARE(tirerNombre(auHasard, 1, 9, m), 4);
    QCOMPARE(i, std::size_t(6));
    QCOMPARE(demandes, std::vector<int>(6, 11)); // always "below borneMax + 2"
    QCOMPARE(m.precedent1, 5);
    QCOMPARE(m.precedent2, 7);
    QCOMPARE(m.precedent3, 4);

    // borneMax + 1 itself wraps to 0 and is refused, whatever the memory.
    const std::vector<int> script2{1000, 999};
    i = 0;
    Memoire vide;
    QCOMPARE(tirerNombre([&](int) { return script2.at(i++); }, 1, 999, vide), 999);
    QCOMPARE(i, std::size_t(2));
}

void TestTirage::jamaisUnDesTroisDerniers()
{
    // One memory through every level of the table, as the program keeps it
    // across games, levels and pupils.
    Generateur g;
    g.semer(2024);
    Memoire m;
    std::vector<int> suite;
    for (int tour = 0; tour < 40; ++tour) {
        for (const Niveau &ligne : tableNiveaux) {
            for (int k = 0; k < 5; ++k) {
                const int n = tirerNombre([&g](int x) { return g.auHasard(x); }, borneMinDesNiveaux, ligne.borneMax, m);
                QVERIFY(n >= 1 && n <= ligne.borneMax);
                for (std::size_t j = suite.size() >= 3 ? suite.size() - 3 : 0; j < suite.size(); ++j)
                    QVERIFY2(suite[j] != n,
                             qPrintable(QStringLiteral("%1 repeated at draw %2").arg(n).arg(suite.size())));
                QCOMPARE(m.precedent3, n);
                suite.push_back(n);
            }
        }
    }
    // A number may come back as the fourth draw after it: on 1 to 9 that
    // happens often.
    bool revenu = false;
    for (std::size_t j = 4; j < suite.size(); ++j)
        revenu = revenu || suite[j] == suite[j - 4];
    QVERIFY(revenu);
}

void TestTirage::frequencesEgales_data()
{
    // clang-format off
    QTest::addColumn<int>("borneMax");
    QTest::addColumn<int>("tirages");
    for (int borne : {9, 19, 59, 99, 599, 999})
        QTest::addRow("1..%d", borne) << borne << std::max(20000, borne * 200);
    // clang-format on
}

void TestTirage::frequencesEgales()
{
    // Draws in a row, the memory moving on: every number of 1..borneMax must
    // come up about equally often, 0 never. A draw that let the wrapped value
    // or the modulo favour a number would push chi-square far out.
    QFETCH(int, borneMax);
    QFETCH(int, tirages);
    Generateur g;
    g.semer(7);
    Memoire m;
    std::map<int, int> comptes;
    for (int t = 0; t < tirages; ++t)
        ++comptes[tirerNombre([&g](int x) { return g.auHasard(x); }, 1, borneMax, m)];
    QCOMPARE(comptes.begin()->first, 1);
    QCOMPARE(comptes.rbegin()->first, borneMax);
    QCOMPARE(int(comptes.size()), borneMax);
    const double khi = khiDeux(comptes, borneMax, tirages);
    QVERIFY2(khi < borneKhiDeux(borneMax - 1), qPrintable(QStringLiteral("chi-square %1").arg(khi)));
}

void TestTirage::frequencesAvecMemoireFixe()
{
    // With 2, 5 and 9 kept, the six others of 1..9 share the draws equally.
    Generateur g;
    g.semer(99);
    std::map<int, int> comptes;
    const int tirages = 60000;
    for (int t = 0; t < tirages; ++t) {
        Memoire m{2, 5, 9};
        ++comptes[tirerNombre([&g](int x) { return g.auHasard(x); }, 1, 9, m)];
    }
    QCOMPARE(int(comptes.size()), 6);
    for (int refuse : {0, 2, 5, 9})
        QVERIFY(!comptes.count(refuse));
    const double khi = khiDeux(comptes, 6, tirages);
    QVERIFY2(khi < borneKhiDeux(5), qPrintable(QStringLiteral("chi-square %1").arg(khi)));
}

QTEST_GUILESS_MAIN(TestTirage)
#include "test_tirage.moc"
