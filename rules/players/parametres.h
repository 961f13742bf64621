// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's parameters file, "Param/NAME.param": the six lines written at
// registration, kept byte for byte, then the settings the teacher chose as
// "key=value" lines. A missing file or line means the default; a line not
// understood is left aside (and kept when the file is written again), with
// a warning for the log, never an error for the pupil. No widget here.
#include "rules/exercises/rythme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace parametrage {

// The keys and their values, as they stand in the file, whatever the
// window shows for them (Libelles).
inline constexpr char16_t cleRythme[] = u"rythme";
inline constexpr char16_t cleVoix[] = u"voix";
inline constexpr char16_t separateur = u'=';
struct ValeurDuRythme {
    Rythme rythme;
    const char16_t *ecrite;
    const char16_t *aussiLue; // another value read for it; none: nullptr
};
inline constexpr ValeurDuRythme valeursDuRythme[]{
    {Rythme::Normal, u"normal", u"1"},
    {Rythme::PlusLent, u"1.5", u"1,5"},
    {Rythme::BeaucoupPlusLent, u"2", nullptr},
    {Rythme::SansChronometre, u"sans", nullptr},
};
inline constexpr char16_t voixOui[] = u"oui";
inline constexpr char16_t voixNon[] = u"non";

// The number of lines written at registration, before the settings.
inline constexpr int lignesFixes = 6;

struct Reglages {
    // None: the school's default pace (normal when the school sets none).
    std::optional<Rythme> rythme;
    // The spoken instructions and replies.
    bool voix = true;
    friend bool operator==(const Reglages &, const Reglages &) = default;
};

struct Lecture {
    Reglages reglages;
    // One French sentence per line left aside, for the log.
    QStringList avertissements;
};

// Reads a parameters file's content (any bytes).
Lecture lire(const QByteArray &contenu);

// The value written for a pace ("normal", "1.5", "2", "sans"), and the pace
// a value names (a comma for the decimal point is understood too).
QString valeurDuRythme(Rythme rythme);
std::optional<Rythme> rythmeDeValeur(QStringView valeur);

// The content to write for these settings over the file's `ancien` content:
// its first six lines byte for byte (those a file lacks taken from a new
// pupil's), its other lines byte for byte except the settings' own, then
// one line per setting that is not the default: "rythme=…" when a pace is
// chosen, "voix=non" when the voice is off. Lines end with CR LF.
QByteArray ecrire(const QByteArray &ancien, const Reglages &reglages);

} // namespace parametrage
