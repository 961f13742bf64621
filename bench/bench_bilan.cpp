// SPDX-License-Identifier: GPL-3.0-or-later
// What "Bilan de la classe" costs on a big folder: 1,000 then 10,000 pupils
// with 200 games each. Measured, in turns within each round so that a busy
// machine weighs on all alike: the floor (only reading the files, which no
// overview can avoid), reading and summing up the folder, opening the window
// until the table shows (read in the background), and writing the CSV and
// the PDF. Prints the median, the minimum and the maximum of each, the
// median's ratio to the floor, and the median processor time (on a shared
// machine the clock also counts the others' work).
//
// With --memoire-2go: the peak memory of reading a folder of 1,000 pupils
// that also holds a 2 GB file (sparse: it takes no room on the disk), and of
// writing its CSV and PDF, beside the same folder without it.
#include "rules/bilan/donnees.h"
#include "rules/players/noms.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "window/bilan/export.h"
#include "window/bilan/fenetre.h"

#include "bench/banc_qt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int partiesParEleve = 200;

QString nomEleve(int i)
{
    static const char *const prenoms[] = {"Zoé",   "adam", "Élodie", "Noé",   "Chloé",
                                          "jules", "Ève",  "Léa",    "Óscar", "Inès"};
    return QString::fromUtf8(prenoms[i % 10]) + QStringLiteral(" N%1").arg(i, 4, 10, QLatin1Char('0'));
}

bool preparerClasse(const QString &dossier, int nombreEleves)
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

int mesurer(int nombreEleves, int tours)
{
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + QStringLiteral("/Eleves/MIRVO");
    if (!preparerClasse(dossier, nombreEleves)) {
        std::fprintf(stderr, "Impossible de préparer le dossier de mesure.\n");
        return 1;
    }
    std::size_t octetsLus = 0;
    qsizetype lignesCsv = 0;
    qsizetype octetsPdf = 0;
    qsizetype rangees = 0;
    std::vector<Mesure> mesures{
        {"plancher : lire les fichiers",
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
             while (fenetre.enLecture())
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    std::printf("PDF : %.1f Mo\n\n", double(octetsPdf) / 1e6);
    return 0;
}

// The process's peak resident memory so far, in megabytes.
double memoireCrete()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

int mesurerMemoire(bool avecFilm)
{
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + QStringLiteral("/Eleves/MIRVO");
    if (!preparerClasse(dossier, 1000))
        return 1;
    if (avecFilm) {
        QFile film(dossier + QStringLiteral("/film.mkv"));
        if (!film.open(QIODevice::WriteOnly) || !film.resize(qint64(2) << 30))
            return 1;
    }
    const double avant = memoireCrete();
    QElapsedTimer chrono;
    chrono.start();
    const bilan::Bilan b = bilan::lireBilan(dossier);
    const double lecture = double(chrono.nsecsElapsed()) / 1e6;
    const double apresLecture = memoireCrete();
    const qsizetype csv = bilan::contenuCsv(b).size();
    const qsizetype pdf = bilan::contenuPdf(b).size();
    std::printf("%s : %lld élèves lus en %.0f ms ; mémoire crête %.0f Mo avant, %.0f Mo après la lecture, %.0f Mo "
                "après le CSV (%lld o) et le PDF (%lld o)\n",
                avecFilm ? "avec un fichier de 2 Go" : "sans", qlonglong(b.eleves.size()), lecture, avant, apresLecture,
                memoireCrete(), qlonglong(csv), qlonglong(pdf));
    return b.eleves.size() == (avecFilm ? 1001 : 1000) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Our own option, taken out before the benchmark library reads the
    // others.
    std::vector<char *> arguments(argv, argv + argc);
    // --memoire-2go, or --memoire-sans for the same folder without the big
    // file: one per process, as the peak counts from the process's start.
    const auto memoire = std::find_if(arguments.begin(), arguments.end(), [](const char *a) {
        return std::strcmp(a, "--memoire-2go") == 0 || std::strcmp(a, "--memoire-sans") == 0;
    });
    const int modeMemoire = memoire == arguments.end() ? 0 : std::strcmp(*memoire, "--memoire-2go") == 0 ? 2 : 1;
    if (memoire != arguments.end())
        arguments.erase(memoire);
    int n = int(arguments.size());
    int code = 0;
    executerBancs(n, arguments.data(), [&code, modeMemoire] {
        if (modeMemoire != 0) {
            code = mesurerMemoire(modeMemoire == 2);
            return;
        }
        code = mesurer(1000, 11);
        if (code == 0)
            code = mesurer(10000, 5);
    });
    return code;
}
