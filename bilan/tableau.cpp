// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan/tableau.h"

namespace bilan {

QString titreColonne(Colonne colonne)
{
    switch (colonne) {
    case Colonne::Eleve: return QStringLiteral("Élève");
    case Colonne::Niveau: return QStringLiteral("Niveau");
    case Colonne::Parties: return QStringLiteral("Parties");
    case Colonne::DernierePartie: return QStringLiteral("Dernière partie");
    case Colonne::MeilleurScore: return QStringLiteral("Meilleur score");
    case Colonne::Reussies: return QStringLiteral("Parties réussies");
    case Colonne::Modification: return QStringLiteral("Dernière modification");
    case Colonne::Remarque: return QStringLiteral("Remarque");
    }
    return {};
}

QString dateEnFrancais(const QDateTime &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

QString texteCellule(const Fiche &fiche, Colonne colonne)
{
    if (colonne == Colonne::Eleve)
        return fiche.nom;
    if (colonne == Colonne::Remarque)
        return fiche.remarque();
    if (colonne == Colonne::Modification)
        return dateEnFrancais(fiche.modification);
    if (!fiche.lisible())
        return {};
    switch (colonne) {
    case Colonne::Niveau: return QString::number(fiche.niveau);
    case Colonne::Parties: return QString::number(fiche.parties.size());
    case Colonne::DernierePartie:
        if (const auto derniere = fiche.derniere())
            return QStringLiteral("niveau %1 : %2 points").arg(derniere->niveau).arg(derniere->points);
        return {};
    case Colonne::MeilleurScore:
        if (const auto meilleur = fiche.meilleurScore())
            return QString::number(*meilleur);
        return {};
    case Colonne::Reussies: return QString::number(fiche.reussies());
    default: return {};
    }
}

QVariant cleDeTri(const Fiche &fiche, Colonne colonne, int rang)
{
    // A pupil with nothing to show in a column sorts before every number.
    constexpr qint64 rien = -1;
    switch (colonne) {
    case Colonne::Eleve: return rang;
    case Colonne::Remarque: return fiche.remarque();
    case Colonne::Modification: return fiche.modification.isValid() ? fiche.modification.toMSecsSinceEpoch() : rien;
    default: break;
    }
    if (!fiche.lisible())
        return rien;
    switch (colonne) {
    case Colonne::Niveau: return qint64(fiche.niveau);
    case Colonne::Parties: return qint64(fiche.parties.size());
    case Colonne::DernierePartie:
        if (const auto derniere = fiche.derniere())
            return qint64(derniere->niveau) * 100000 + derniere->points;
        return rien;
    case Colonne::MeilleurScore: return qint64(fiche.meilleurScore().value_or(rien));
    case Colonne::Reussies: return qint64(fiche.reussies());
    default: return rien;
    }
}

} // namespace bilan
