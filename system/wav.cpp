// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/wav.h"

#include <QtEndian>

namespace media {

namespace {

// Neither reader checks bounds: the caller first makes sure that the 2 or 4 bytes are there. The
// address needs no alignment.
quint16 lire16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 lire32(const char *p) { return qFromLittleEndian<quint32>(p); }

} // namespace

std::optional<Wav> lireWav(const QByteArray &fichier)
{
    const char *const debut = fichier.constData();
    const qsizetype total = fichier.size();
    if (total < 12 || !fichier.startsWith("RIFF") || fichier.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<Wav> wav; // set once the format chunk has been read
    qsizetype pos = 12;
    // Fewer than 8 bytes cannot hold a chunk header and end the walk. So does a padding step past
    // the end, which makes the difference negative.
    while (total - pos >= 8) {
        const char *entete = debut + pos;
        const quint32 taille = lire32(entete + 4);
        const qsizetype corps = pos + 8;
        // The loop's condition keeps total - corps at 0 or more, so the cast cannot wrap. Past
        // this test, the whole chunk body lies inside the file.
        if (taille > quint64(total - corps))
            return std::nullopt;
        const char *donnees = debut + corps;

        if (qstrncmp(entete, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 (offset 14 plus 2).
            if (taille < 16)
                return std::nullopt;
            const quint16 codage = lire16(donnees);
            const quint16 canaux = lire16(donnees + 2);
            const quint32 frequence = lire32(donnees + 4);
            const quint16 bits = lire16(donnees + 14);
            // WAVE_FORMAT_EXTENSIBLE carries the real coding in its sub-format.
            const bool pcm = codage == 1 || (codage == 0xFFFE && taille >= 26 && lire16(donnees + 24) == 1);
            if (!pcm)
                return std::nullopt;
            Wav lu;
            switch (bits) {
            case 8: lu.echantillon = Wav::U8; break;
            case 16: lu.echantillon = Wav::S16LE; break;
            case 24: lu.echantillon = Wav::S24LE; break;
            case 32: lu.echantillon = Wav::S32LE; break;
            default: return std::nullopt;
            }
            // At least one channel also keeps trame above 0, which the remainder taken in the data
            // chunk divides by.
            if (canaux < 1 || canaux > canauxMax || frequence < 1 || frequence > frequenceMax)
                return std::nullopt;
            lu.canaux = canaux;
            lu.frequence = frequence;
            lu.trame = qsizetype(canaux) * (bits / 8);
            wav = lu;
        } else if (qstrncmp(entete, "data", 4) == 0) {
            if (!wav)
                return std::nullopt;
            wav->echantillons = donnees;
            // An incomplete last frame is dropped: 10 bytes of 16-bit stereo, 4 bytes a frame,
            // give 8.
            wav->taille = qsizetype(taille) - qsizetype(taille) % wav->trame;
            return wav;
        }
        // Chunks are padded to an even length.
        pos = corps + qsizetype(taille) + (taille & 1);
    }
    return std::nullopt;
}

QByteArray enchainerWav(const QList<QByteArray> &sons)
{
    QByteArray echantillons;
    std::optional<Wav> format;
    for (const QByteArray &son : sons) {
        const std::optional<Wav> wav = lireWav(son);
        if (!wav)
            return {};
        // Comparing with the sound just before is enough, since that one already matched all the
        // earlier ones.
        if (format
            && (wav->echantillon != format->echantillon || wav->canaux != format->canaux
                || wav->frequence != format->frequence))
            return {};
        format = wav;
        echantillons.append(wav->echantillons, wav->taille);
    }
    // The RIFF size field has 32 bits and counts 36 bytes more than the samples, hence the limit.
    if (!format || echantillons.size() > qsizetype(0xFFFFFFFF - 36))
        return {};
    const auto ecrire16 = [](QByteArray &b, quint16 v) {
        char o[2];
        qToLittleEndian(v, o);
        b.append(o, 2);
    };
    const auto ecrire32 = [](QByteArray &b, quint32 v) {
        char o[4];
        qToLittleEndian(v, o);
        b.append(o, 4);
    };
    // Indexed by the enum's value, so both must keep the same order.
    static constexpr quint16 bits[] = {8, 16, 24, 32}; // by Wav::Echantillon
    QByteArray fichier;
    fichier.reserve(44 + echantillons.size());
    fichier.append("RIFF");
    // The 44-byte header less the 8 bytes of "RIFF" and this size: 100 bytes of samples give 136.
    ecrire32(fichier, quint32(36 + echantillons.size()));
    fichier.append("WAVEfmt ");
    ecrire32(fichier, 16);
    ecrire16(fichier, 1); // PCM
    ecrire16(fichier, quint16(format->canaux));
    ecrire32(fichier, format->frequence);
    // Bytes per second: 44100 Hz in 4-byte frames gives 176400. At lireWav's limits, 384000 × 128
    // still fits in 32 bits.
    ecrire32(fichier, format->frequence * quint32(format->trame));
    ecrire16(fichier, quint16(format->trame));
    ecrire16(fichier, bits[format->echantillon]);
    fichier.append("data");
    ecrire32(fichier, quint32(echantillons.size()));
    fichier.append(echantillons);
    return fichier;
}

} // namespace media
