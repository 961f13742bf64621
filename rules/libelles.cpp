// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/libelles.h"

#include <algorithm>
#include <array>

namespace {

// These French texts read as the stored ones do today, but are their own:
// the formats keep theirs whatever is shown.
constexpr std::array<const char16_t *, Boulier::nombreDeTiges> nomsDesTiges{u"unités", u"dizaines", u"centaines"};

const Libelles francais{};
const Libelles *installes = &francais;

} // namespace

QString Libelles::rythme(Rythme rythme) const
{
    switch (rythme) {
    case Rythme::Normal: return QStringLiteral("normal");
    case Rythme::PlusLent: return QStringLiteral("rythme × 1,5");
    case Rythme::BeaucoupPlusLent: return QStringLiteral("rythme × 2");
    case Rythme::SansChronometre: return QStringLiteral("sans chronomètre");
    }
    return {};
}

QString Libelles::choixDuRythme(Rythme rythme) const
{
    switch (rythme) {
    case Rythme::Normal: return QStringLiteral("Normal");
    case Rythme::PlusLent: return QStringLiteral("Plus lent (× 1,5)");
    case Rythme::BeaucoupPlusLent: return QStringLiteral("Beaucoup plus lent (× 2)");
    case Rythme::SansChronometre: return QStringLiteral("Sans chronomètre");
    }
    return {};
}

QString Libelles::erreur(const Erreur &e) const
{
    const QString place = tige(std::clamp(e.tige, 0, Boulier::nombreDeTiges - 1));
    const QString autre = tige(std::clamp(e.autreTige, 0, Boulier::nombreDeTiges - 1));
    switch (e.sorte) {
    case SorteErreur::HautPourUn: return QStringLiteral("la boule du haut comptée pour 1 aux ") + place;
    case SorteErreur::BasPourCinq: return QStringLiteral("une boule du bas comptée pour 5 aux ") + place;
    case SorteErreur::BouleDeTrop: return QStringLiteral("une boule de trop aux ") + place;
    case SorteErreur::BouleDeMoins: return QStringLiteral("une boule de moins aux ") + place;
    case SorteErreur::BouleDuHautDeTrop: return QStringLiteral("une boule du haut de trop aux ") + place;
    case SorteErreur::BouleDuHautOubliee: return QStringLiteral("la boule du haut oubliée aux ") + place;
    case SorteErreur::ResteDuPrecedent: return QStringLiteral("les %1 laissées du nombre d'avant").arg(place);
    case SorteErreur::TigesInversees: return QStringLiteral("les %1 et les %2 inversées").arg(place, autre);
    case SorteErreur::ZeroOublie: return QStringLiteral("le zéro des %1 oublié").arg(place);
    case SorteErreur::ZeroAjoute: return QStringLiteral("un zéro en trop aux ") + place;
    case SorteErreur::LueSurLaVoisine: return QStringLiteral("les %1 lues sur la tige des %2").arg(place, autre);
    case SorteErreur::Autre: break;
    }
    return QStringLiteral("autre");
}

QString Libelles::tige(int tige) const
{
    return QString::fromUtf16(nomsDesTiges[std::size_t(std::clamp(tige, 0, Boulier::nombreDeTiges - 1))]);
}

const Libelles &libelles() { return *installes; }

LibellesInstalles::LibellesInstalles(const Libelles &autres) : precedents_(installes) { installes = &autres; }

LibellesInstalles::~LibellesInstalles() { installes = precedents_; }
