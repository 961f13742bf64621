// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/libelles.h"
#include "rules/players/fichierresultats.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// These French texts read as the stored ones do today, but are their own:
// the formats keep theirs whatever is shown.
constexpr std::array<const char *, Boulier::nombreDeTiges> nomsDesTiges{QT_TRANSLATE_NOOP("Libelles", "unités"),
                                                                        QT_TRANSLATE_NOOP("Libelles", "dizaines"),
                                                                        QT_TRANSLATE_NOOP("Libelles", "centaines")};

// Has static lifetime, so the pointer below has a valid target before any other set is installed.
const Libelles francais{};
// Read by libelles() and swapped by LibellesInstalles. It owns nothing: an installed set must
// outlive its installer.
const Libelles *installes = &francais;

} // namespace

// The text is looked up at each call, so it follows the translator installed at that moment.
QString Libelles::rythme(Rythme rythme) const
{
    switch (rythme) {
    case Rythme::Normal: return QCoreApplication::translate("Libelles", "normal");
    case Rythme::PlusLent: return QCoreApplication::translate("Libelles", "rythme × 1,5");
    case Rythme::BeaucoupPlusLent: return QCoreApplication::translate("Libelles", "rythme × 2");
    case Rythme::SansChronometre: return QCoreApplication::translate("Libelles", "sans chronomètre");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString Libelles::choixDuRythme(Rythme rythme) const
{
    switch (rythme) {
    case Rythme::Normal: return QCoreApplication::translate("Libelles", "Normal");
    case Rythme::PlusLent: return QCoreApplication::translate("Libelles", "Plus lent (× 1,5)");
    case Rythme::BeaucoupPlusLent: return QCoreApplication::translate("Libelles", "Beaucoup plus lent (× 2)");
    case Rythme::SansChronometre: return QCoreApplication::translate("Libelles", "Sans chronomètre");
    }
    return {};
}

// The rod names come from the virtual tige(), so a set that overrides it changes them here too.
QString Libelles::erreur(const Erreur &e) const
{
    const QString place = tige(std::clamp(e.tige, 0, Boulier::nombreDeTiges - 1));
    // autreTige may be -1 for an error about a single rod. It is clamped to 0 to stay within the
    // table, and the phrases about one rod leave `autre` unused.
    const QString autre = tige(std::clamp(e.autreTige, 0, Boulier::nombreDeTiges - 1));
    switch (e.sorte) {
    case SorteErreur::HautPourUn:
        // The rod ends this phrase and is appended, so the last space of the source text is
        // needed. Phrases with the rod inside use %1 instead.
        return QCoreApplication::translate("Libelles", "la boule du haut comptée pour 1 aux ") + place;
    case SorteErreur::BasPourCinq:
        return QCoreApplication::translate("Libelles", "une boule du bas comptée pour 5 aux ") + place;
    case SorteErreur::BouleDeTrop: return QCoreApplication::translate("Libelles", "une boule de trop aux ") + place;
    case SorteErreur::BouleDeMoins: return QCoreApplication::translate("Libelles", "une boule de moins aux ") + place;
    case SorteErreur::BouleDuHautDeTrop:
        return QCoreApplication::translate("Libelles", "une boule du haut de trop aux ") + place;
    case SorteErreur::BouleDuHautOubliee:
        return QCoreApplication::translate("Libelles", "la boule du haut oubliée aux ") + place;
    case SorteErreur::ResteDuPrecedent:
        return QCoreApplication::translate("Libelles", "les %1 laissées du nombre d'avant").arg(place);
    case SorteErreur::TigesInversees:
        return QCoreApplication::translate("Libelles", "les %1 et les %2 inversées").arg(place, autre);
    case SorteErreur::ZeroOublie: return QCoreApplication::translate("Libelles", "le zéro des %1 oublié").arg(place);
    case SorteErreur::ZeroAjoute: return QCoreApplication::translate("Libelles", "un zéro en trop aux ") + place;
    case SorteErreur::LueSurLaVoisine:
        return QCoreApplication::translate("Libelles", "les %1 lues sur la tige des %2").arg(place, autre);
    // Shares the return below with values outside the enumeration.
    case SorteErreur::Autre: break;
    }
    return QCoreApplication::translate("Libelles", "autre");
}

// The table holds untranslated source texts; the translation happens here. A rod out of range
// takes the nearest name: 5 gives "centaines", -1 gives "unités".
QString Libelles::tige(int tige) const
{
    return QCoreApplication::translate("Libelles",
                                       nomsDesTiges[std::size_t(std::clamp(tige, 0, Boulier::nombreDeTiges - 1))]);
}

QString Libelles::enteteDesResultats() const { return QCoreApplication::translate("Libelles", "Tes résultats :"); }

QString Libelles::ligneDeResultats(const resultats::LigneResultats &ligne) const
{
    // At the normal pace this stays empty and %2 vanishes: "Niveau 3 : 21 points." against "Niveau
    // 3 : 21 points (rythme × 2)." at the double pace.
    const QString rythmeMontre =
        ligne.rythme == Rythme::Normal ? QString() : QStringLiteral(" (%1)").arg(rythme(ligne.rythme));
    //: %1 the level, %2 the pace in brackets or nothing. In French both forms
    //: are the file's own text, "1 points" included: a French screen shows
    //: the file as it is.
    return QCoreApplication::translate("Libelles", "Niveau %1 : %n points%2.", nullptr, ligne.points)
        .arg(QString::number(ligne.niveau), rythmeMontre);
}

// The reference is to the set in force at the call, so it should not be kept beyond the life of an
// installer.
const Libelles &libelles() { return *installes; }

// The previous pointer is saved in the initialiser list, before the body replaces it.
LibellesInstalles::LibellesInstalles(const Libelles &autres) : precedents_(installes) { installes = &autres; }

// Installers must end in the reverse order of their making: with A then B, ending A first would
// take B's set out of use while B still lives.
LibellesInstalles::~LibellesInstalles() { installes = precedents_; }
