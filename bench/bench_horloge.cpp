// SPDX-License-Identifier: GPL-3.0-or-later
// How long a game really lasts at level 1, with the real game clock and no
// sound: 100 ticks of 1137 ms should make 113.7 s. One run takes about two
// minutes; the counters give the measured length, the error in per cent and
// the shortest and longest tick.
#include "system/horloge.h"
#include "tests/fixture.h"
#include "window/tform1.h"

#include "bench/banc_qt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double attendu = 113.7; // seconds: 100 ticks of level 1

void partieNiveau1(benchmark::State &state)
{
    for (auto _ : state) {
        // The boxes are answered at once; the end-of-game one marks the
        // end. No answer is given, so no sound should play: counted to be
        // sure.
        Banc b;
        {
            TForm1 &fenetre = b.f();
            // The program's own clock in place of the bench's.
            fenetre.utiliserHorloge(std::make_unique<HorlogeReelle>());
            b.horloge = nullptr;
            fenetre.eleve.niveau = 1;
            fenetre.jouer();

            QEventLoop boucle;
            QElapsedTimer chrono;
            std::vector<qint64> ticks; // ns since the start
            qint64 finNs = -1;
            // Run after the window's own handler, so it sees each tick once
            // the handler is done; the end box comes inside the 100th.
            fenetre.Timer2->auTic = [&, tic = fenetre.Timer2->auTic] {
                tic();
                ticks.push_back(chrono.nsecsElapsed());
            };
            b.boites.pendantMessage = [&](const QString &texte) {
                if (texte != QLatin1String("C'est fini pour cette fois."))
                    return;
                finNs = chrono.nsecsElapsed();
                boucle.quit();
            };
            QTimer::singleShot(int(attendu * 1000 * 1.5), &boucle, &QEventLoop::quit); // never hang

            chrono.start();
            fenetre.CommenceImgClick();
            boucle.exec();

            if (finNs < 0 || fenetre.partie.tempsEcoule != 100) {
                state.SkipWithError("the game did not end");
                break;
            }
            const double mesure = finNs / 1e9;
            std::vector<double> ecarts; // between ticks, in ms
            for (std::size_t i = 1; i < ticks.size(); ++i)
                ecarts.push_back((ticks[i] - ticks[i - 1]) / 1e6);
            state.SetIterationTime(mesure);
            state.counters["mesure_s"] = mesure;
            state.counters["attendu_s"] = attendu;
            state.counters["ecart_pct"] = (mesure - attendu) / attendu * 100.0;
            state.counters["ticks"] = double(fenetre.partie.tempsEcoule);
            state.counters["tick_min_ms"] = ecarts.empty() ? 0 : *std::min_element(ecarts.begin(), ecarts.end());
            state.counters["tick_max_ms"] = ecarts.empty() ? 0 : *std::max_element(ecarts.begin(), ecarts.end());
            state.counters["sons"] = double(b.sons.joues.size());
            std::fprintf(stderr, "Partie au niveau 1 : %.3f s mesurées pour %.1f s attendues, écart %+.3f %%.\n",
                         mesure, attendu, (mesure - attendu) / attendu * 100.0);
        }
    }
}

BENCHMARK(partieNiveau1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) { return executerBancs(argc, argv); }
