// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/son.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <chrono>
#include <optional>

namespace media {

namespace {

using namespace std::chrono_literals;

// What the player needs of a WAV file: the sample format and the samples.
struct Wav {
    pa_sample_spec format{};
    const char *echantillons = nullptr;
    qsizetype taille = 0;
};

quint16 lire16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 lire32(const char *p) { return qFromLittleEndian<quint32>(p); }

// Walks the chunks of a RIFF WAVE image instead of trusting the usual 44-byte
// layout, so that a file with extra chunks or a longer format chunk plays too.
// Anything but uncompressed PCM in whole frames gives nothing.
std::optional<Wav> lireWav(const QByteArray &fichier)
{
    const char *const debut = fichier.constData();
    const qsizetype total = fichier.size();
    if (total < 12 || !fichier.startsWith("RIFF") || fichier.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<Wav> wav; // set once the format chunk has been read
    qsizetype pos = 12;
    while (total - pos >= 8) {
        const char *entete = debut + pos;
        const quint32 taille = lire32(entete + 4);
        const qsizetype corps = pos + 8;
        if (taille > quint64(total - corps))
            return std::nullopt;
        const char *donnees = debut + corps;

        if (qstrncmp(entete, "fmt ", 4) == 0) {
            if (taille < 16)
                return std::nullopt;
            const quint16 codage = lire16(donnees);
            const quint16 canaux = lire16(donnees + 2);
            const quint32 frequence = lire32(donnees + 4);
            const quint16 bits = lire16(donnees + 14);
            // WAVE_FORMAT_EXTENSIBLE carries the real coding in its sub-format.
            const bool pcm = codage == 1
                || (codage == 0xFFFE && taille >= 26 && lire16(donnees + 24) == 1);
            if (!pcm)
                return std::nullopt;
            Wav lu;
            switch (bits) {
            case 8: lu.format.format = PA_SAMPLE_U8; break;
            case 16: lu.format.format = PA_SAMPLE_S16LE; break;
            case 24: lu.format.format = PA_SAMPLE_S24LE; break;
            case 32: lu.format.format = PA_SAMPLE_S32LE; break;
            default: return std::nullopt;
            }
            if (canaux > PA_CHANNELS_MAX)
                return std::nullopt;
            lu.format.channels = quint8(canaux);
            lu.format.rate = frequence;
            if (!pa_sample_spec_valid(&lu.format))
                return std::nullopt;
            wav = lu;
        } else if (qstrncmp(entete, "data", 4) == 0) {
            if (!wav)
                return std::nullopt;
            const size_t trame = pa_frame_size(&wav->format);
            wav->echantillons = donnees;
            wav->taille = qsizetype(taille - taille % trame);
            return wav;
        }
        // Chunks are padded to an even length.
        pos = corps + qsizetype(taille) + (taille & 1);
    }
    return std::nullopt;
}

// One playback: its own main loop, run on the calling thread, with a
// connection and a stream that live as long as the playback.
class Lecture {
public:
    Lecture() : boucle_(pa_mainloop_new()) {}
    ~Lecture()
    {
        if (flux_) {
            pa_stream_disconnect(flux_);
            pa_stream_unref(flux_);
        }
        if (contexte_) {
            pa_context_disconnect(contexte_);
            pa_context_unref(contexte_);
        }
        if (boucle_)
            pa_mainloop_free(boucle_);
    }
    Lecture(const Lecture &) = delete;
    Lecture &operator=(const Lecture &) = delete;

    void jouer(const Wav &wav)
    {
        if (!boucle_ || !connecter() || !ouvrirFlux(wav.format))
            return;

        // Time to hear the whole sound, plus room for a busy server; a server
        // that stops answering must not freeze the program for good.
        const auto duree = std::chrono::microseconds(pa_bytes_to_usec(quint64(wav.taille), &wav.format));
        const QDeadlineTimer echeance(std::chrono::duration_cast<std::chrono::milliseconds>(duree) + 5s);

        const char *reste = wav.echantillons;
        qsizetype aEcrire = wav.taille;
        const size_t trame = pa_frame_size(&wav.format);
        while (aEcrire > 0) {
            if (!attendre([&] { return !fluxBon() || pa_stream_writable_size(flux_) >= trame; }, echeance)
                || !fluxBon())
                return;
            size_t morceau = qMin(pa_stream_writable_size(flux_), size_t(aEcrire));
            morceau -= morceau % trame;
            // No free callback: the library copies the bytes it is given.
            if (pa_stream_write(flux_, reste, morceau, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            reste += morceau;
            aEcrire -= qsizetype(morceau);
        }

        bool joue = false;
        pa_operation *vidage = pa_stream_drain(
            flux_, [](pa_stream *, int, void *fini) { *static_cast<bool *>(fini) = true; }, &joue);
        if (!vidage)
            return;
        attendre([&] { return joue || !fluxBon(); }, echeance);
        // Given up on: the callback must not outlive `joue`.
        if (pa_operation_get_state(vidage) == PA_OPERATION_RUNNING)
            pa_operation_cancel(vidage);
        pa_operation_unref(vidage);
    }

private:
    bool connecter()
    {
        contexte_ = pa_context_new(pa_mainloop_get_api(boucle_), "Tavelune");
        // NOAUTOSPAWN: where no server runs, the program stays silent rather
        // than start a sound daemon of its own. The simple API cannot say so:
        // it connects with the flags of the user's client.conf.
        if (!contexte_ || pa_context_connect(contexte_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        attendre([&] { return pa_context_get_state(contexte_) == PA_CONTEXT_READY
                           || !PA_CONTEXT_IS_GOOD(pa_context_get_state(contexte_)); },
                 QDeadlineTimer(5s));
        return pa_context_get_state(contexte_) == PA_CONTEXT_READY;
    }

    bool ouvrirFlux(const pa_sample_spec &format)
    {
        flux_ = pa_stream_new(contexte_, "son", &format, nullptr);
        if (!flux_ || pa_stream_connect_playback(flux_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            return false;
        attendre([&] { return pa_stream_get_state(flux_) != PA_STREAM_CREATING; }, QDeadlineTimer(5s));
        return pa_stream_get_state(flux_) == PA_STREAM_READY;
    }

    bool fluxBon() const
    {
        return pa_stream_get_state(flux_) == PA_STREAM_READY
            && pa_context_get_state(contexte_) == PA_CONTEXT_READY;
    }

    // Runs the loop until the condition holds; false when the deadline passed
    // first or the loop failed.
    template<typename Condition>
    bool attendre(Condition fini, const QDeadlineTimer &echeance)
    {
        while (!fini()) {
            if (echeance.hasExpired())
                return false;
            const qint64 resteUs = qMax<qint64>(echeance.remainingTimeNSecs() / 1000, 1);
            if (pa_mainloop_prepare(boucle_, int(qMin<qint64>(resteUs, INT_MAX))) < 0
                || pa_mainloop_poll(boucle_) < 0 || pa_mainloop_dispatch(boucle_) < 0)
                return false;
        }
        return true;
    }

    pa_mainloop *boucle_ = nullptr;
    pa_context *contexte_ = nullptr;
    pa_stream *flux_ = nullptr;
};

class LecteurPulse final : public LecteurSon {
public:
    void jouer(const QByteArray &wav) override
    {
        const std::optional<Wav> lu = lireWav(wav);
        if (lu && lu->taille > 0)
            Lecture().jouer(*lu);
    }
};

LecteurSon *lecteurInstalle = nullptr;

} // namespace

std::unique_ptr<LecteurSon> creerLecteurPulse()
{
    return std::make_unique<LecteurPulse>();
}

LecteurSon &lecteurSon()
{
    if (lecteurInstalle)
        return *lecteurInstalle;
    static const std::unique_ptr<LecteurSon> pulse = creerLecteurPulse();
    return *pulse;
}

void installerLecteurSon(LecteurSon *l)
{
    lecteurInstalle = l;
}

} // namespace media
