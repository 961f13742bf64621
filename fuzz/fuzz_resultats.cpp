// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a pupil's results file, read as the window reads it. A file
// that reads must survive a save unchanged: written back, it reads to the
// same level and the same body, byte for byte, with the new line at the end;
// the text box shows exactly its lines, the ones it can hold unchanged
// coming back through it as they were; and a line of the history read as a
// game is that game again once written as the program writes it.
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    resultats::Fichier lu;
    try {
        lu = resultats::lire(contenu, QStringLiteral("Eleves/MIRVO/Zoé"));
    } catch (const toolkit::Erreur &e) {
        if (e.texte().isEmpty())
            std::abort();
        return 0; // a damaged file: refused with a message
    }
    for (const QByteArray &ligne : lu.corps) {
        if (const auto partie = resultats::lireLigne(QString::fromUtf8(ligne))) {
            if (partie->niveau < 0 || partie->points < 0
                || resultats::lireLigne(resultats::ecrireLigne(partie->niveau, partie->points, partie->rythme))
                       != partie)
                std::abort();
        }
    }
    const QString nouvelle = resultats::ecrireLigne(3, 21);
    const resultats::Fichier relu = resultats::lire(resultats::ecrire(lu.niveau, lu.corps, nouvelle), QString());
    if (relu.niveau != lu.niveau || relu.corps.size() != lu.corps.size() + 1 || relu.corps.last() != nouvelle.toUtf8())
        std::abort();
    for (qsizetype i = 0; i < lu.corps.size(); ++i) {
        if (relu.corps[i] != lu.corps[i])
            std::abort();
    }
    // The box: one line per body line; back from it, edited or not, the
    // body is the one loaded.
    const QStringList lignesBoite = resultats::lignesDuTexteBrut(
        resultats::texteDuMemo(lu.corps).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
    if (!lu.corps.isEmpty() && !(lu.corps.size() == 1 && lu.corps[0].isEmpty())) {
        if (lignesBoite.size() != lu.corps.size())
            std::abort();
        if (resultats::corpsDuMemo(lignesBoite, lu.corps) != lu.corps)
            std::abort();
    }
    for (qsizetype i = 0; i < lignesBoite.size(); ++i) {
        if (resultats::tientDansLeMemo(lu.corps[i]) && lignesBoite[i].toUtf8() != lu.corps[i])
            std::abort();
    }
    return 0;
}
