// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks, chosen once at start: the school's
// setting when it names a language the program has, otherwise the first of
// the system's languages it has, otherwise French. Languages are ISO 639
// codes ("fr", "en"); "en-GB" or "en_US" name English. No widget here.
#include <QString>
#include <QStringList>

namespace langue {

// French: the language the texts are written in, and the last resort.
inline constexpr char16_t francais[] = u"fr";

// The language part of a code, lowercase: "en" for "en_GB.UTF-8" or "EN-us".
QString codeDeLaLangue(const QString &code);

// `reglage`: the school's setting (empty when none); `systeme`: the system's
// languages, the preferred first; `disponibles`: those the program has.
QString choisirLangue(const QString &reglage, const QStringList &systeme, const QStringList &disponibles);

} // namespace langue
