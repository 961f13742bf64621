// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player on Linux: PulseAudio.
#include "system/son.h"
#include "system/wav.h"

#include <QDeadlineTimer>
#include <QLibrary>
#include <QLoggingCategory>

// Types and constants only: the functions are looked up in libpulse when the
// first sound plays, so that a program that plays none never maps the sound
// library and the dozen codec libraries it brings along.
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <chrono>
#include <optional>

// Silent unless asked for (QT_LOGGING_RULES="tavelune.son=true"): a missing
// sound server is no fault for the pupil, only a clue for a maintainer.
Q_LOGGING_CATEGORY(lcSon, "tavelune.son", QtCriticalMsg)

namespace media {

namespace {

using namespace std::chrono_literals;

// The libpulse functions the player calls, looked up once in the library
// opened at run time.
#define TAVELUNE_FONCTIONS_PULSE(X)                                                                                    \
    X(pa_mainloop_new)                                                                                                 \
    X(pa_mainloop_free)                                                                                                \
    X(pa_mainloop_get_api)                                                                                             \
    X(pa_mainloop_prepare)                                                                                             \
    X(pa_mainloop_poll)                                                                                                \
    X(pa_mainloop_dispatch)                                                                                            \
    X(pa_mainloop_iterate)                                                                                             \
    X(pa_context_new)                                                                                                  \
    X(pa_context_connect)                                                                                              \
    X(pa_context_get_state)                                                                                            \
    X(pa_context_errno)                                                                                                \
    X(pa_context_disconnect)                                                                                           \
    X(pa_context_unref)                                                                                                \
    X(pa_stream_new)                                                                                                   \
    X(pa_stream_connect_playback)                                                                                      \
    X(pa_stream_get_state)                                                                                             \
    X(pa_stream_writable_size)                                                                                         \
    X(pa_stream_write)                                                                                                 \
    X(pa_stream_drain)                                                                                                 \
    X(pa_stream_disconnect)                                                                                            \
    X(pa_stream_unref)                                                                                                 \
    X(pa_operation_get_state)                                                                                          \
    X(pa_operation_cancel)                                                                                             \
    X(pa_operation_unref)                                                                                              \
    X(pa_strerror)

struct Pulse {
#define TAVELUNE_MEMBRE(f) decltype(&::f) f = nullptr;
    TAVELUNE_FONCTIONS_PULSE(TAVELUNE_MEMBRE)
#undef TAVELUNE_MEMBRE
};

// The library, opened on the first call and kept for the program's life;
// nullptr where it cannot be opened (the program then stays silent).
const Pulse *pulse()
{
    static const std::optional<Pulse> charge = []() -> std::optional<Pulse> {
        // Never unloaded: a QLibrary that goes away leaves the library mapped.
        QLibrary bibliotheque(QStringLiteral("pulse"), 0);
        if (!bibliotheque.load()) {
            qCWarning(lcSon) << "libpulse introuvable, le programme reste muet :" << bibliotheque.errorString();
            return std::nullopt;
        }
        Pulse p;
        bool complet = true;
#define TAVELUNE_CHERCHER(f)                                                                                           \
    p.f = reinterpret_cast<decltype(&::f)>(bibliotheque.resolve(#f));                                                  \
    if (!p.f) {                                                                                                        \
        qCWarning(lcSon) << "libpulse sans la fonction" << #f;                                                         \
        complet = false;                                                                                               \
    }
        TAVELUNE_FONCTIONS_PULSE(TAVELUNE_CHERCHER)
#undef TAVELUNE_CHERCHER
        if (!complet)
            return std::nullopt;
        return p;
    }();
    return charge ? &*charge : nullptr;
}

static_assert(canauxMax == PA_CHANNELS_MAX && frequenceMax == PA_RATE_MAX);

// The file's sample format in the server's terms.
pa_sample_spec formatPulse(const Wav &wav)
{
    pa_sample_spec format{};
    switch (wav.echantillon) {
    case Wav::U8: format.format = PA_SAMPLE_U8; break;
    case Wav::S16LE: format.format = PA_SAMPLE_S16LE; break;
    case Wav::S24LE: format.format = PA_SAMPLE_S24LE; break;
    case Wav::S32LE: format.format = PA_SAMPLE_S32LE; break;
    }
    format.channels = quint8(wav.canaux);
    format.rate = wav.frequence;
    return format;
}

// One connection to the sound server with its own main loop, run only on
// the calling thread while a sound plays: between sounds nothing runs, so
// an idle program uses no processor time.
class Connexion {
public:
    explicit Connexion(const Pulse &p) : p_(p) {}
    ~Connexion() { fermer(); }
    Connexion(const Connexion &) = delete;
    Connexion &operator=(const Connexion &) = delete;

    // A connection ready to play on; one that the server dropped since the
    // last sound (a restart, an exit) is replaced by a new one.
    bool assurer()
    {
        if (contexte_) {
            // Takes in what happened while no loop ran, a hang-up above all.
            for (int i = 0; i < 16 && p_.pa_mainloop_iterate(boucle_, 0, nullptr) > 0; ++i) {
            }
            if (prete())
                return true;
            qCWarning(lcSon) << "connexion au serveur de son perdue, nouvelle connexion";
            fermer();
        }
        return ouvrir();
    }

    bool prete() const { return contexte_ && p_.pa_context_get_state(contexte_) == PA_CONTEXT_READY; }

    void fermer()
    {
        if (contexte_) {
            p_.pa_context_disconnect(contexte_);
            p_.pa_context_unref(contexte_);
            contexte_ = nullptr;
        }
        if (boucle_) {
            p_.pa_mainloop_free(boucle_);
            boucle_ = nullptr;
        }
    }

    // Runs the loop until the condition holds; false when the deadline passed
    // first or the loop failed.
    template <typename Condition>
    bool attendre(Condition fini, const QDeadlineTimer &echeance)
    {
        while (!fini()) {
            if (echeance.hasExpired())
                return false;
            const qint64 resteUs = qMax<qint64>(echeance.remainingTimeNSecs() / 1000, 1);
            if (p_.pa_mainloop_prepare(boucle_, int(qMin<qint64>(resteUs, INT_MAX))) < 0
                || p_.pa_mainloop_poll(boucle_) < 0 || p_.pa_mainloop_dispatch(boucle_) < 0)
                return false;
        }
        return true;
    }

    pa_context *contexte() const { return contexte_; }
    QString erreur() const { return QString::fromUtf8(p_.pa_strerror(p_.pa_context_errno(contexte_))); }

private:
    bool ouvrir()
    {
        boucle_ = p_.pa_mainloop_new();
        if (!boucle_)
            return false;
        contexte_ = p_.pa_context_new(p_.pa_mainloop_get_api(boucle_), "Tavelune");
        if (!contexte_)
            return false;
        // NOAUTOSPAWN: where no server runs, the program stays silent rather
        // than start a sound daemon of its own.
        if (p_.pa_context_connect(contexte_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            qCWarning(lcSon) << "pas de serveur de son :" << erreur();
            fermer();
            return false;
        }
        const bool atteint = attendre(
            [&] {
                return p_.pa_context_get_state(contexte_) == PA_CONTEXT_READY
                       || !PA_CONTEXT_IS_GOOD(p_.pa_context_get_state(contexte_));
            },
            QDeadlineTimer(5s));
        if (prete())
            return true;
        if (atteint)
            qCWarning(lcSon) << "pas de serveur de son :" << erreur();
        else
            qCWarning(lcSon) << "le serveur de son ne répond pas en 5 s";
        fermer();
        return false;
    }

    const Pulse &p_;
    pa_mainloop *boucle_ = nullptr;
    pa_context *contexte_ = nullptr;
};

// One playback: a stream on the connection that lives as long as the sound.
class Lecture {
public:
    Lecture(const Pulse &p, Connexion &c) : p_(p), c_(c) {}
    ~Lecture()
    {
        if (flux_) {
            p_.pa_stream_disconnect(flux_);
            p_.pa_stream_unref(flux_);
        }
    }
    Lecture(const Lecture &) = delete;
    Lecture &operator=(const Lecture &) = delete;

    bool ouvrirFlux(const pa_sample_spec &format)
    {
        flux_ = p_.pa_stream_new(c_.contexte(), "son", &format, nullptr);
        if (!flux_ || p_.pa_stream_connect_playback(flux_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            return false;
        c_.attendre([&] { return p_.pa_stream_get_state(flux_) != PA_STREAM_CREATING; }, QDeadlineTimer(5s));
        return p_.pa_stream_get_state(flux_) == PA_STREAM_READY;
    }

    void jouer(const Wav &wav)
    {
        // Time to hear the whole sound, plus room for a busy server; a server
        // that stops answering must not freeze the program for good.
        const qint64 dureeMs = qint64(wav.taille / wav.trame) * 1000 / wav.frequence + 1;
        const QDeadlineTimer echeance(std::chrono::milliseconds(dureeMs) + 5s);

        const char *reste = wav.echantillons;
        qsizetype aEcrire = wav.taille;
        const size_t trame = size_t(wav.trame);
        while (aEcrire > 0) {
            if (!c_.attendre([&] { return !fluxBon() || p_.pa_stream_writable_size(flux_) >= trame; }, echeance)
                || !fluxBon()) {
                qCWarning(lcSon) << "son interrompu pendant l'envoi";
                return;
            }
            size_t morceau = qMin(p_.pa_stream_writable_size(flux_), size_t(aEcrire));
            morceau -= morceau % trame;
            // No free callback: the library copies the bytes it is given.
            if (p_.pa_stream_write(flux_, reste, morceau, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            reste += morceau;
            aEcrire -= qsizetype(morceau);
        }

        bool joue = false;
        pa_operation *vidage = p_.pa_stream_drain(
            flux_, [](pa_stream *, int, void *fini) { *static_cast<bool *>(fini) = true; }, &joue);
        if (!vidage)
            return;
        if (!c_.attendre([&] { return joue || !fluxBon(); }, echeance) || !joue)
            qCWarning(lcSon) << "son pas joué jusqu'au bout";
        // Given up on: the callback must not outlive `joue`.
        if (p_.pa_operation_get_state(vidage) == PA_OPERATION_RUNNING)
            p_.pa_operation_cancel(vidage);
        p_.pa_operation_unref(vidage);
    }

private:
    bool fluxBon() const
    {
        return p_.pa_stream_get_state(flux_) == PA_STREAM_READY
               && p_.pa_context_get_state(c_.contexte()) == PA_CONTEXT_READY;
    }

    const Pulse &p_;
    Connexion &c_;
    pa_stream *flux_ = nullptr;
};

// Keeps its connection from one sound to the next: connecting anew for
// every sound would delay each spoken reply by the handshake with the server.
class LecteurPulse final : public LecteurSon {
public:
    void jouer(const QByteArray &wav) override
    {
        const std::optional<Wav> lu = lireWav(wav);
        if (!lu || lu->taille <= 0) {
            qCWarning(lcSon) << "fichier son illisible ou vide, ignoré";
            return;
        }
        const Pulse *p = pulse();
        if (!p)
            return;
        if (!connexion_)
            connexion_ = std::make_unique<Connexion>(*p);
        if (!connexion_->assurer())
            return;
        Lecture lecture(*p, *connexion_);
        if (!lecture.ouvrirFlux(formatPulse(*lu))) {
            qCWarning(lcSon) << "flux de lecture refusé :" << connexion_->erreur();
            return;
        }
        lecture.jouer(*lu);
    }

private:
    std::unique_ptr<Connexion> connexion_;
};

} // namespace

std::unique_ptr<LecteurSon> creerLecteurSysteme() { return std::make_unique<LecteurPulse>(); }

} // namespace media
