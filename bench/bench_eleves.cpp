// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupils' files cost with a large school and a long history: listing
// a data folder of 10,000 pupils, loading a results file of 10,000 lines into
// the memo, and saving it back (write, flush to disk, rename, reload). The
// layer under them is measured alone too, to tell the disk from the widgets.
#include "rules/erreur.h"
#include "system/fichiers.h"
#include "tests/fixture.h"
#include "window/tform1.h"

#include "bench/banc_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

constexpr int nombreEleves = 10000;
constexpr int lignesHistorique = 10000;

// Names as a class list has them: accents, both cases, first names shared.
QString nomEleve(int i)
{
    static const char *const prenoms[] = {"Zoé",   "adam", "Élodie", "Noé",   "Chloé",
                                          "jules", "Ève",  "Léa",    "Óscar", "Inès"};
    return QString::fromUtf8(prenoms[i % 10]) + QStringLiteral(" N%1").arg(i * 7919 % 100000, 5, 10, QLatin1Char('0'));
}

QByteArray resultatsLongs()
{
    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("12"), QStringLiteral("Tes résultats :")};
    for (int i = 0; i < lignesHistorique; ++i)
        lignes << QStringLiteral("Niveau %1 : %2 points.").arg(1 + i % 24).arg(i % 37);
    return fichiers::ecrireLignes(lignes);
}

void preparerHistorique()
{
    QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param"));
    ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), resultatsLongs());
}

void BM_ListerDixMilleEleves(benchmark::State &state)
{
    Banc atelier([] {
        QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param"));
        for (int i = 0; i < nombreEleves; ++i)
            ecrireFichier(QStringLiteral("Eleves/MIRVO/") + nomEleve(i), "*_*\r\n1\r\nTes résultats :\r\n");
    });
    for (auto _ : state)
        atelier.fenetre->Toutdebut();
    if (atelier.fenetre->ComboBox1->count() != nombreEleves)
        state.SkipWithError("la liste n'a pas tous les élèves");
}
BENCHMARK(BM_ListerDixMilleEleves)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->DisplayAggregatesOnly(true);

void BM_ChargerDixMilleLignes(benchmark::State &state)
{
    Banc atelier(preparerHistorique);
    atelier.fenetre->ComboBox1->setCurrentIndex(0); // loads once
    for (auto _ : state)
        atelier.fenetre->chargeinfos();
    if (atelier.fenetre->Memo1->blockCount() != lignesHistorique + 1 || atelier.fenetre->eleve.niveau != 12)
        state.SkipWithError("historique mal chargé");
}
BENCHMARK(BM_ChargerDixMilleLignes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->DisplayAggregatesOnly(true);

void BM_EnregistrerDixMilleLignes(benchmark::State &state)
{
    Banc atelier(preparerHistorique);
    const QByteArray base = resultatsLongs();
    atelier.fenetre->ComboBox1->setCurrentIndex(0);
    for (auto _ : state) {
        // Back to the same history each time, outside the measure, so every
        // save writes 10,000 lines plus one.
        state.PauseTiming();
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), base);
        atelier.fenetre->chargeinfos();
        Eleve &eleve = atelier.fenetre->eleve;
        eleve.enAttente.push_back(resultatDePartie(eleve.nom, 12, 7));
        state.ResumeTiming();
        if (!gerer([&] { atelier.fenetre->enregistrer(); }))
            break;
    }
    if (!atelier.boites.erreurs.isEmpty() || atelier.fenetre->Memo1->blockCount() != lignesHistorique + 2)
        state.SkipWithError("enregistrement manqué");
}
BENCHMARK(BM_EnregistrerDixMilleLignes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->DisplayAggregatesOnly(true);

// The layer alone: splitting 10,000 lines, and the atomic write of them with
// its flush to disk.
void BM_LireLignesDixMille(benchmark::State &state)
{
    const QByteArray contenu = resultatsLongs();
    for (auto _ : state) {
        const QStringList lignes = fichiers::lireLignes(contenu);
        benchmark::DoNotOptimize(lignes.size());
    }
}
BENCHMARK(BM_LireLignesDixMille)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->DisplayAggregatesOnly(true);

void BM_EnregistrerAtomiqueDixMille(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/Zoé");
    const QByteArray contenu = resultatsLongs();
    try {
        for (auto _ : state)
            fichiers::enregistrerAtomique(chemin, contenu);
    } catch (const toolkit::Erreur &e) {
        state.SkipWithError(e.what());
        return;
    }
    if (QFileInfo(chemin).size() != contenu.size())
        state.SkipWithError("fichier incomplet");
}
BENCHMARK(BM_EnregistrerAtomiqueDixMille)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->DisplayAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) { return executerBancs(argc, argv); }
