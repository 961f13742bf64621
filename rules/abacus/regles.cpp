// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/abacus/regles.h"

namespace {

// Applies the abacus rules to one rod at a time: bead states to and from hint texts, clicks, the
// count, and the beads for a digit. Beads are numbered from 1 but stored from 0, and a bead with
// no state is passed over. These texts follow the order of EtatBoule, because both conversions use
// the index as the state.
constexpr std::array<const char16_t *, 4> textes{u"bb", u"bh", u"hb", u"hh"};

} // namespace

QString texteDeEtat(EtatBoule e) { return QString::fromUtf16(textes[std::size_t(e)]); }

std::optional<EtatBoule> etatDeTexte(QStringView texte)
{
    for (std::size_t i = 0; i < textes.size(); ++i) {
        if (texte == QStringView(textes[i]))
            return EtatBoule(i);
    }
    return std::nullopt;
}

EtatTige tigeAuRepos()
{
    EtatTige tige;
    for (int i = 1; i <= boulesParTige; ++i)
        tige[std::size_t(i - 1)] = etatAuRepos(i);
    return tige;
}

void cliquerBoule(EtatTige &tige, int k)
{
    if (k < 1 || k > boulesParTige || !tige[std::size_t(k - 1)])
        return;
    auto mettre = [&tige](int numero, EtatBoule e) {
        if (tige[std::size_t(numero - 1)])
            tige[std::size_t(numero - 1)] = e;
    };
    // The clicked bead's state before the move picks the direction. From rest, a click on bead 3
    // raises 1, 2 and 3, so the rod counts 3; a click on bead 2 then lowers 2 to 5 and leaves 1.
    switch (*tige[std::size_t(k - 1)]) {
    case EtatBoule::BasBas: // up to the beam, with the lower beads above it
        for (int i = 1; i <= k; ++i)
            mettre(i, EtatBoule::BasHaut);
        break;
    case EtatBoule::BasHaut: // down to rest, with the lower beads below it
        for (int i = k; i <= derniereDuBas; ++i)
            mettre(i, EtatBoule::BasBas);
        break;
    case EtatBoule::HautBas: // up to rest, with the upper beads above it
        for (int i = k; i >= premiereDuHaut; --i)
            mettre(i, EtatBoule::HautHaut);
        break;
    case EtatBoule::HautHaut: // down to the beam, with the upper beads below it
        for (int i = k; i <= boulesParTige; ++i)
            mettre(i, EtatBoule::HautBas);
        break;
    }
}

int valeurTige(const EtatTige &tige)
{
    int total = 0;
    for (int i = 1; i <= boulesParTige; ++i) {
        const auto &e = tige[std::size_t(i - 1)];
        if (e && contreLaBarre(*e))
            total += boule(i).valeur;
    }
    return total;
}

void montrerChiffre(EtatTige &tige, int valeur)
{
    // A value of 0 moves nothing either, so the rod shows 0 only if it was at rest before.
    if (valeur < 1 || valeur >= int(tableChiffres.size()))
        return;
    // For 12 the row is {2, 2}: beads 1 and 2 give 2, beads 7 and 6 give 10.
    const ChiffreBoules &c = tableChiffres[std::size_t(valeur)];
    auto mettre = [&tige](int numero, EtatBoule e) {
        if (tige[std::size_t(numero - 1)])
            tige[std::size_t(numero - 1)] = e;
    };
    for (int i = 1; i <= c.basses; ++i)
        mettre(i, EtatBoule::BasHaut);
    if (c.hautes >= 1)
        mettre(7, EtatBoule::HautBas);
    if (c.hautes >= 2)
        mettre(6, EtatBoule::HautBas);
}
