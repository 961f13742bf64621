// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a pupil's results file, read as the window reads it. A file
// that reads must survive a save unchanged: written back, it reads to the
// same level and the same body, byte for byte, with the new line at the end;
// the text box shows exactly its lines, the ones it can hold unchanged
// coming back through it as they were, and the body comes back whole through
// it in French as in other words (the history shown in English); and a line
// of the history read as a game is that game again once written as the
// program writes it.
#include "rules/erreur.h"
#include "rules/libelles.h"
#include "rules/players/fichierresultats.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Other words for the history, as a translation gives them; a literal line
// of the file may read as one of them.
class AutresMots final : public Libelles {
public:
    QString enteteDesResultats() const override { return QStringLiteral("Your results:"); }
    QString ligneDeResultats(const resultats::LigneResultats &l) const override
    {
        return QStringLiteral("Level %1: %2 points.").arg(l.niveau).arg(l.points);
    }
};

// The box, edited or not, gives back the body loaded; returns the box's
// lines.
QStringList allerRetourParLaBoite(const QList<QByteArray> &corps)
{
    const QStringList lignesBoite = resultats::lignesDuTexteBrut(
        resultats::texteDuMemo(corps).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
    if (!corps.isEmpty() && !(corps.size() == 1 && corps[0].isEmpty())) {
        if (lignesBoite.size() != corps.size())
            std::abort();
        if (resultats::corpsDuMemo(lignesBoite, corps) != corps)
            std::abort();
    }
    return lignesBoite;
}

} // namespace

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
    // body is the one loaded; in French a line it can hold shows as it is.
    const QStringList lignesBoite = allerRetourParLaBoite(lu.corps);
    {
        const AutresMots autres;
        const LibellesInstalles installes(autres);
        allerRetourParLaBoite(lu.corps);
    }
    for (qsizetype i = 0; i < lignesBoite.size(); ++i) {
        if (resultats::tientDansLeMemo(lu.corps[i]) && lignesBoite[i].toUtf8() != lu.corps[i])
            std::abort();
    }
    return 0;
}
