// SPDX-License-Identifier: GPL-3.0-or-later
// What "Bilan de la classe" costs on a big folder: 1,000 pupils with 200
// games each. Measured, in turns within each round so that a busy machine
// weighs on all alike: the floor (only reading the 1,000 files, which no
// overview can avoid), reading and summing up the folder, opening the window
// until it has painted, and writing the CSV and the PDF. Prints the median,
// the minimum and the maximum of each, the median's ratio to the floor, and
// the median processor time (on a shared machine the clock also counts the
// others' work).
#include "bilan/donnees.h"
#include "bilan/export.h"
#include "bilan/fenetre.h"
#include "players/fichiers.h"
#include "players/noms.h"

#include "bench/banc_qt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int nombreEleves = 1000;
constexpr int partiesParEleve = 200;
constexpr int tours = 15;

QString nomEleve(int i)
{
    static const char *const prenoms[] = {"Zoé",   "adam", "Élodie", "Noé",   "Chloé",
                                          "jules", "Ève",  "Léa",    "Óscar", "Inès"};
    return QString::fromUtf8(prenoms[i % 10]) + QStringLiteral(" N%1").arg(i, 4, 10, QLatin1Char('0'));
}

bool preparerClasse(const QString &dossier)
{
    QDir().mkpath(dossier + QStringLiteral("/Param"));
    for (int i = 0; i < nombreEleves; ++i) {
        QStringList lignes{QStringLiteral("*_*"), QString::number(1 + i % 24), QStringLiteral("Tes résultats :")};
        for (int p = 0; p < partiesParEleve; ++p)
            lignes << QStringLiteral("Niveau %1 : %2 points.").arg(1 + (i + p / 9) % 24).arg((i * 7 + p * 13) % 31);
        QFile f(dossier + QLatin1Char('/') + nomEleve(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(fichiers::ecrireLignes(lignes)) < 0)
            return false;
    }
    return true;
}

struct Mesure {
    const char *nom;
    std::function<void()> faire;
    std::vector<double> ms;
    std::vector<double> cpu; // processor time: the machine may be shared
};

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int mesurer()
{
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + QStringLiteral("/Eleves/MIRVO");
    if (!preparerClasse(dossier)) {
        std::fprintf(stderr, "Impossible de préparer le dossier de mesure.\n");
        return 1;
    }
    std::size_t octetsLus = 0;
    qsizetype lignesCsv = 0;
    qsizetype octetsPdf = 0;
    qsizetype rangees = 0;
    std::vector<Mesure> mesures{
        {"plancher : lire les 1 000 fichiers",
         [&] {
             octetsLus = 0;
             for (const QString &nom : noms::listerInscrits(dossier)) {
                 QFile f(dossier + QLatin1Char('/') + nom);
                 if (f.open(QIODevice::ReadOnly))
                     octetsLus += std::size_t(f.readAll().size());
             }
         },
         {},
         {}},
        {"lire et résumer le dossier",
         [&] { benchmark::DoNotOptimize(bilan::lireBilan(dossier).eleves.size()); },
         {},
         {}},
        {"ouvrir la fenêtre (peinte)",
         [&] {
             bilan::FenetreBilan fenetre(dossier);
             fenetre.show();
             QCoreApplication::processEvents();
             rangees = fenetre.donnees().eleves.size();
         },
         {},
         {}},
        {"lire et écrire le CSV",
         [&] { lignesCsv = bilan::contenuCsv(bilan::lireBilan(dossier)).count('\n'); },
         {},
         {}},
        {"lire et écrire le PDF", [&] { octetsPdf = bilan::contenuPdf(bilan::lireBilan(dossier)).size(); }, {}, {}},
    };
    // A first round to warm the caches of the disk and of the fonts, not
    // counted.
    for (Mesure &m : mesures)
        m.faire();
    QElapsedTimer chrono;
    for (int t = 0; t < tours; ++t) {
        for (Mesure &m : mesures) {
            const std::clock_t debut = std::clock();
            chrono.start();
            m.faire();
            m.ms.push_back(double(chrono.nsecsElapsed()) / 1e6);
            m.cpu.push_back(double(std::clock() - debut) * 1000.0 / CLOCKS_PER_SEC);
        }
    }
    if (rangees != nombreEleves || lignesCsv != nombreEleves + 1 || octetsPdf == 0 || octetsLus == 0) {
        std::fprintf(stderr, "Mesure faussée : %lld rangées, %lld lignes CSV, %lld octets de PDF.\n",
                     qlonglong(rangees), qlonglong(lignesCsv), qlonglong(octetsPdf));
        return 1;
    }
    std::printf("Bilan de %d élèves x %d parties (%.1f Mo lus), %d tours entrelacés\n", nombreEleves, partiesParEleve,
                double(octetsLus) / 1e6, tours);
    std::printf("%-38s %10s %10s %10s %10s %10s\n", "", "médiane ms", "min ms", "max ms", "x plancher", "CPU ms");
    const double plancher = mediane(mesures.front().ms);
    for (const Mesure &m : mesures) {
        std::printf("%-38s %10.1f %10.1f %10.1f %10.1f %10.1f\n", m.nom, mediane(m.ms),
                    *std::min_element(m.ms.begin(), m.ms.end()), *std::max_element(m.ms.begin(), m.ms.end()),
                    mediane(m.ms) / plancher, mediane(m.cpu));
    }
    std::printf("PDF : %.1f Mo\n", double(octetsPdf) / 1e6);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int code = 0;
    executerBancs(argc, argv, [&code] { code = mesurer(); });
    return code;
}
