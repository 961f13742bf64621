// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The format of a pupil's files, named once for the code that writes them,
// the code that reads them and the name checks. A results file is the
// marker line, the level to play next, the heading, then one results line
// per recorded game (written and read in players/fichierresultats.h); a
// parameters file "name.param" holds the pupil's settings. No widget here.
#include <QString>
#include <QStringList>

namespace format {

inline constexpr char16_t marqueur[] = u"*_*";
inline constexpr char16_t enteteResultats[] = u"Tes résultats :";
inline constexpr char16_t extensionParametres[] = u".param";
// The pupils' parameters and journals, in a folder of the pupils' folder.
inline constexpr char16_t dossierParametres[] = u"Param";

// The longest file name the file systems we run on take, in bytes.
inline constexpr int octetsMaxNomFichier = 255;

// What a new pupil's parameters file holds.
inline QStringList parametresInitiaux()
{
    return {QStringLiteral("oui"), QStringLiteral("1"), QStringLiteral("Maju"),
            QStringLiteral("4"),   QStringLiteral("1"), QStringLiteral("26")};
}

} // namespace format
