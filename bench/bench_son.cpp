// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a spoken reply answers: from the call that plays "bien" to its
// first sample reaching the sound server, as the monitor of the test server's
// null sink records it. Needs the server of tools/pulse-test-server.sh
// (PULSE_SERVER set), whose sink a silent stream keeps running.
//
// The monitor records without a gap (a silent stream keeps the sink
// running), so a sample's place in the recording is its place in time. The
// first sample of "bien" is silent: its place is that of the first loud one
// less the silence "bien" begins with, and the time it reached the server is
// the time the block of the recording that holds it arrived. What the
// recording adds on its way (parec's own buffering, a few milliseconds)
// still counts, so the figure is an upper bound of the real latency.
#include "system/son.h"
#include "window/ressources.h"

#include "bench/banc_qt.h"

#include <QStandardPaths>
#include <QtEndian>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int seuil = 1000; // first sample this loud marks the start of the speech

// The first loud sample of a WAV file of 16-bit mono samples after a 44-byte header.
std::optional<qsizetype> premierFort(const QByteArray &wav)
{
    for (qsizetype i = 44; i + 1 < wav.size(); i += 2) {
        if (std::abs(int(qFromLittleEndian<qint16>(wav.constData() + i))) >= seuil)
            return (i - 44) / 2;
    }
    return std::nullopt;
}

// parec on the default sink's monitor, read on a thread of its own while the
// player blocks the main one.
class Ecoute {
public:
    Ecoute()
    {
        const QByteArray parec = QStandardPaths::findExecutable(QStringLiteral("parec")).toLocal8Bit();
        if (parec.isEmpty() || pipe(tube_) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube_[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube_[0]);
        std::vector<const char *> args{
            parec.constData(), "--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--channels=1",
            "--rate=44100",    "--latency-msec=2",           nullptr};
        if (posix_spawn(&pid_, parec.constData(), &actions, nullptr, const_cast<char **>(args.data()), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(tube_[1]);
        if (pid_ > 0)
            lecteur_ = std::thread([this] { lire(); });
    }
    ~Ecoute()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (lecteur_.joinable())
            lecteur_.join();
        close(tube_[0]);
    }

    // Samples recorded so far.
    std::size_t taille()
    {
        std::lock_guard verrou(m_);
        return echantillons_.size();
    }

    bool enMarche()
    {
        for (int i = 0; i < 500 && taille() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return taille() > 0;
    }

    // When the sample `avance` samples before the first loud one at or after
    // `depuis` reached the server.
    std::optional<Horloge::time_point> arriveeAvant(std::size_t depuis, std::size_t avance)
    {
        std::lock_guard verrou(m_);
        for (std::size_t i = depuis; i < echantillons_.size(); ++i) {
            if (std::abs(int(echantillons_[i])) < seuil)
                continue;
            if (i < avance)
                return std::nullopt;
            for (const auto &[fin, arrivee] : arrivees_) {
                if (fin > i - avance)
                    return arrivee;
            }
        }
        return std::nullopt;
    }

private:
    void lire()
    {
        char bloc[4096];
        QByteArray reste;
        for (;;) {
            const ssize_t n = read(tube_[0], bloc, sizeof bloc);
            if (n <= 0)
                return;
            const auto maintenant = Horloge::now();
            reste.append(bloc, n);
            std::lock_guard verrou(m_);
            qsizetype i = 0;
            for (; i + 1 < reste.size(); i += 2)
                echantillons_.push_back(qFromLittleEndian<qint16>(reste.constData() + i));
            reste.remove(0, i);
            arrivees_.emplace_back(echantillons_.size(), maintenant);
        }
    }

    int tube_[2] = {-1, -1};
    pid_t pid_ = -1;
    std::thread lecteur_;
    std::mutex m_;
    std::vector<qint16> echantillons_;
    std::vector<std::pair<std::size_t, Horloge::time_point>> arrivees_;
};

Ecoute *ecoute = nullptr;
QByteArray bien;
qsizetype debutParole = 0;

// Plays "bien" once and gives the latency in seconds, or nothing.
std::optional<double> mesurer(media::LecteurSon &lecteur)
{
    const std::size_t avant = ecoute->taille();
    const auto t0 = Horloge::now();
    lecteur.jouer(bien);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the end of the recording
    const auto debut = ecoute->arriveeAvant(avant, std::size_t(debutParole));
    if (!debut)
        return std::nullopt;
    return std::chrono::duration<double>(*debut - t0).count();
}

void enregistrer(benchmark::State &state, std::optional<double> latence)
{
    if (!latence) {
        state.SkipWithError("rien entendu sur le moniteur");
        return;
    }
    state.SetIterationTime(*latence);
}

// The program's way: one player, one connection kept from sound to sound.
void BM_latenceBien(benchmark::State &state)
{
    static const std::unique_ptr<media::LecteurSon> lecteur = media::creerLecteurSysteme();
    for (auto _ : state)
        enregistrer(state, mesurer(*lecteur));
}
BENCHMARK(BM_latenceBien)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// For comparison: a new connection for every sound, as each sound once did.
void BM_latenceBienNouvelleConnexion(benchmark::State &state)
{
    for (auto _ : state) {
        const auto lecteur = media::creerLecteurSysteme();
        enregistrer(state, mesurer(*lecteur));
    }
}
BENCHMARK(BM_latenceBienNouvelleConnexion)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return executerBancs(argc, argv, [] {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
            std::fprintf(stderr, "bench_son : PULSE_SERVER n'est pas posé ; lancer d'abord "
                                 "eval \"$(tools/pulse-test-server.sh)\".\n");
            std::exit(1);
        }
        bien = media::son(QStringLiteral("bien"));
        const auto debut = premierFort(bien);
        if (!debut) {
            std::fprintf(stderr, "bench_son : le son « bien » est muet.\n");
            std::exit(1);
        }
        debutParole = *debut;
        Ecoute e;
        if (!e.enMarche()) {
            std::fprintf(stderr, "bench_son : le moniteur du serveur de test n'enregistre pas.\n");
            std::exit(1);
        }
        ecoute = &e;
        // The very first sound of a run also opens the sound library.
        {
            const auto lecteur = media::creerLecteurSysteme();
            if (const auto premier = mesurer(*lecteur))
                std::fprintf(stderr, "Premier son du programme (ouverture de libpulse comprise) : %.1f ms\n",
                             *premier * 1000);
        }
        benchmark::RunSpecifiedBenchmarks();
        ecoute = nullptr;
    });
}
