// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/fusion.h"

#include <QHash>

namespace fusion {

namespace {

// Each line of `a` as many times as it stands in `a` beyond its count in `b`.
QHash<QByteArray, int> difference(const QList<QByteArray> &a, const QList<QByteArray> &b)
{
    QHash<QByteArray, int> compte;
    for (const QByteArray &ligne : a)
        ++compte[ligne];
    for (const QByteArray &ligne : b) {
        const auto trouve = compte.find(ligne);
        if (trouve != compte.end() && --*trouve == 0)
            compte.erase(trouve);
    }
    return compte;
}

int niveauEcrit(const std::optional<Etat> &base, const std::optional<Etat> &disque, const Niveau &niveau)
{
    if (niveau.choisiAuMenu || !disque)
        return niveau.valeur;
    if (base && base->niveau == disque->niveau)
        return niveau.valeur;
    if (niveau.passe && *niveau.passe == disque->niveau)
        return niveau.valeur;
    return disque->niveau;
}

} // namespace

Etat fusionner(const std::optional<Etat> &base, const std::optional<Etat> &disque, const QList<QByteArray> &corpsLocal,
               const QList<QByteArray> &nouvelles, const Niveau &niveau)
{
    Etat resultat;
    resultat.niveau = niveauEcrit(base, disque, niveau);
    if (!disque || (base && base->corps == disque->corps)) {
        resultat.corps = corpsLocal;
    } else {
        // Changed elsewhere: what is on disk, with this computer's own
        // edits of the box on top. A pupil never loaded here has none.
        const QList<QByteArray> &reference = base ? base->corps : corpsLocal;
        QHash<QByteArray, int> enleves = difference(reference, corpsLocal);
        for (const QByteArray &ligne : disque->corps) {
            const auto trouve = enleves.find(ligne);
            if (trouve != enleves.end()) {
                if (--*trouve == 0)
                    enleves.erase(trouve);
                continue;
            }
            resultat.corps.append(ligne);
        }
        QHash<QByteArray, int> ajoutes = difference(corpsLocal, reference);
        for (const QByteArray &ligne : corpsLocal) {
            const auto trouve = ajoutes.find(ligne);
            if (trouve == ajoutes.end())
                continue;
            resultat.corps.append(ligne);
            if (--*trouve == 0)
                ajoutes.erase(trouve);
        }
    }
    resultat.corps.append(nouvelles);
    return resultat;
}

} // namespace fusion
