// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player needs of a RIFF WAVE file held in memory: the sample format
// and the samples. Reading needs no sound library, so a broken file never
// loads one; each system's player turns the format into its own.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace media {

struct Wav {
    enum Echantillon { U8, S16LE, S24LE, S32LE };
    Echantillon echantillon = S16LE;
    int canaux = 0;
    quint32 frequence = 0;
    const char *echantillons = nullptr; // inside the file's bytes, which must outlive it
    qsizetype taille = 0;               // bytes, whole frames only
    qsizetype trame = 0;                // bytes per frame
};

// The limits a sound server accepts (PulseAudio's PA_CHANNELS_MAX and
// PA_RATE_MAX): a file beyond them is refused as it is read.
inline constexpr int canauxMax = 32;
inline constexpr quint32 frequenceMax = 48000 * 8;

// Walks the chunks of a RIFF WAVE image instead of trusting the usual 44-byte
// layout, so that a file with extra chunks or a longer format chunk plays too.
// Anything but uncompressed PCM in whole frames gives nothing.
std::optional<Wav> lireWav(const QByteArray &fichier);

// Sounds of one format put end to end as one file of that format (a plain
// 44-byte header, then every sound's samples in order), so that a sentence
// made of pieces plays as one sound. Empty when there is no sound, when one
// cannot be read or when their formats differ.
QByteArray enchainerWav(const QList<QByteArray> &sons);

} // namespace media
