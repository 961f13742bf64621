// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/erreursjournal.h"

#include <QHash>

#include <algorithm>

namespace journal {

namespace {

// Turns an error into its journal phrase and a phrase back into its error. Both ways rest on
// erreursEcrites: the reverse table is filled by calling texteErreur for each kind and rod, so a
// phrase reworded there is written and recognised alike.
constexpr int places = Boulier::nombreDeTiges;

QString tige(int t) { return QString::fromUtf16(tigesEcrites[std::size_t(std::clamp(t, 0, places - 1))]); }

const char16_t *modele(SorteErreur sorte)
{
    for (const ErreurEcrite &e : erreursEcrites) {
        if (e.sorte == sorte)
            return e.texte;
    }
    // A kind absent from the table gives an empty phrase.
    return u"";
}

bool nommeDeuxTiges(SorteErreur sorte)
{
    return sorte == SorteErreur::TigesInversees || sorte == SorteErreur::LueSurLaVoisine;
}

} // namespace

QString texteErreur(const Erreur &erreur)
{
    const QString texte = QString::fromUtf16(modele(erreur.sorte));
    // This phrase has no %1, and arg() would warn about a missing marker.
    if (erreur.sorte == SorteErreur::Autre)
        return texte;
    if (nommeDeuxTiges(erreur.sorte))
        return texte.arg(tige(erreur.tige), tige(erreur.autreTige));
    return texte.arg(tige(erreur.tige));
}

QStringList textesErreurs(const std::vector<Erreur> &erreurs)
{
    QStringList textes;
    for (const Erreur &e : erreurs)
        textes << texteErreur(e);
    return textes;
}

// The table is built once, at the first call, and only searched afterwards.
std::optional<Erreur> erreurDuTexte(QStringView texte)
{
    // Every phrase the journal may hold: a few dozen.
    static const QHash<QString, Erreur> erreurs = [] {
        QHash<QString, Erreur> h;
        // Nine kinds with one rod give 27 phrases, two kinds with two rods give 18, and "autre"
        // adds one: 46 in all.
        for (const ErreurEcrite &e : erreursEcrites) {
            if (e.sorte == SorteErreur::Autre) {
                h.insert(texteErreur({}), Erreur{});
                continue;
            }
            for (int t = 0; t < places; ++t) {
                if (!nommeDeuxTiges(e.sorte)) {
                    // The -1 stands for no second rod.
                    const Erreur erreur{e.sorte, t, -1};
                    h.insert(texteErreur(erreur), erreur);
                    continue;
                }
                // Pairs naming the same rod twice are entered too, as texteErreur can write them.
                for (int autre = 0; autre < places; ++autre) {
                    const Erreur erreur{e.sorte, t, autre};
                    h.insert(texteErreur(erreur), erreur);
                }
            }
        }
        return h;
    }();
    const auto trouvee = erreurs.constFind(texte.toString());
    // The match is exact: a difference in case or spacing finds nothing.
    if (trouvee == erreurs.constEnd())
        return std::nullopt;
    return *trouvee;
}

} // namespace journal
