// SPDX-License-Identifier: GPL-3.0-or-later
// What the abacus costs on the real window: a whole rebuild (21 beads that
// share one decoded picture), the showing of a number (a rebuild too), and
// one click on a bead with the reading of the rods and the counters. The bead
// picture as the beads get it, and one real decode of it, tell what sharing
// the picture saves each bead.
#include "tests/fixture.h"
#include "window/ressources.h"
#include "window/tform1.h"
#include "window/toolkit/composants.h"
#include "window/toolkit/recherche.h"

#include "bench/banc_qt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResource>
#include <QTemporaryDir>

#include <array>

namespace {

TForm1 *fenetre = nullptr;

// Lets the window paint what changed, outside the measured time, so that
// pending repaints do not pile up from one iteration to the next.
void laisserPeindre(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void BM_creerLeBoulier(benchmark::State &state)
{
    fenetre->partie.exercice = &exercice(TypeExercice::Placer);
    for (auto _ : state) {
        fenetre->creerLeBoulier();
        benchmark::DoNotOptimize(fenetre->perle(2, 7));
        laisserPeindre(state);
    }
}
BENCHMARK(BM_creerLeBoulier)->Unit(benchmark::kMicrosecond);

void BM_afficherNombre(benchmark::State &state)
{
    fenetre->partie.exercice = &exercice(TypeExercice::Lire);
    constexpr std::array<int, 7> nombres{1234, 999, 5, 1599, 2000, 0, 10};
    std::size_t i = 0;
    for (auto _ : state) {
        fenetre->afficherNombre(nombres[i]);
        i = (i + 1) % nombres.size();
        benchmark::DoNotOptimize(fenetre->perle(2, 7));
        laisserPeindre(state);
    }
}
BENCHMARK(BM_afficherNombre)->Unit(benchmark::kMicrosecond);

// A left press and release delivered to the bead as the pointer would: the
// click runs clicBoule, which moves the rod in the abacus, paints the beads
// from it and shows its value and the counters. Bead 5 of the units rod
// alternately raises the whole lower deck and drops back alone.
void BM_clicBoule(benchmark::State &state)
{
    fenetre->partie.exercice = &exercice(TypeExercice::Placer);
    fenetre->creerLeBoulier();
    auto *bille = toolkit::trouver<toolkit::TImage>(fenetre, u"unite5");
    if (!bille) {
        state.SkipWithError("pas de boule unite5");
        return;
    }
    const QPointF ici(45, 31);
    const QPointF global = bille->mapToGlobal(ici);
    for (auto _ : state) {
        QMouseEvent appui(QEvent::MouseButtonPress, ici, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bille, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, ici, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bille, &relache);
        benchmark::DoNotOptimize(fenetre->Label2->caption().size());
        laisserPeindre(state);
    }
    // From rest, every click leaves 4 or 5 on the units rod.
    if (fenetre->boulier.valeurTige(0) == 0)
        state.SkipWithError("le clic n'a pas atteint la boule");
}
BENCHMARK(BM_clicBoule)->Unit(benchmark::kMicrosecond);

void BM_imageBoule(benchmark::State &state)
{
    for (auto _ : state) {
        QPixmap dessin = media::image(QStringLiteral("boule"));
        benchmark::DoNotOptimize(dessin);
    }
}
BENCHMARK(BM_imageBoule)->Unit(benchmark::kMicrosecond);

void BM_decoderBoule(benchmark::State &state)
{
    const QByteArray png = QResource(QStringLiteral(":/media/images/boule.png")).uncompressedData();
    for (auto _ : state) {
        QPixmap dessin;
        dessin.loadFromData(png, "PNG");
        benchmark::DoNotOptimize(dessin);
    }
}
BENCHMARK(BM_decoderBoule)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return executerBancs(argc, argv, [] {
        // The window in a folder of its own, no box waiting for an answer.
        Banc b;
        b->Entree->hide();
        b->CommenceImg->hide();
        QCoreApplication::processEvents();
        fenetre = &b.f();
        benchmark::RunSpecifiedBenchmarks();
        fenetre = nullptr;
    });
}
