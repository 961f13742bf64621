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

QString resumeDeLaClasse(const Bilan &bilan)
{
    const qsizetype n = bilan.eleves.size();
    QString texte = n == 1 ? QStringLiteral("1 élève") : QStringLiteral("%1 élèves").arg(n);
    if (const int illisibles = bilan.illisibles())
        texte += QStringLiteral(", dont %1 dont le fichier ne peut pas être lu").arg(illisibles);
    if (bilan.horsNiveaux > 0)
        texte += QStringLiteral(", %1 à un niveau hors de 1 à %2").arg(bilan.horsNiveaux).arg(niveauxAffiches);
    return texte + QLatin1Char('.');
}

QString texteAide(const Bilan &bilan, qsizetype nomsMax)
{
    if (bilan.aAider.isEmpty())
        return QStringLiteral("Aucun élève ne semble avoir besoin d'aide.");
    QString noms = bilan.aAider.mid(0, nomsMax).join(QStringLiteral(", "));
    if (bilan.aAider.size() > nomsMax)
        noms += QStringLiteral(" et %1 autres").arg(bilan.aAider.size() - nomsMax);
    return QStringLiteral(
               "Ont peut-être besoin d'aide (%1 parties ou plus de suite au même niveau sans le réussir) : %2.")
        .arg(partiesSansReussiteAvantAide)
        .arg(noms);
}

QString titreProgression(const Fiche &fiche)
{
    if (!fiche.lisible())
        return fiche.nom;
    // French puts 0 and 1 in the singular: "1 partie, 0 réussie".
    const auto accord = [](qsizetype n, const QString &mot) {
        return QString::number(n) + QLatin1Char(' ') + mot + (n > 1 ? QStringLiteral("s") : QString());
    };
    // One pass of arg(): a "%3" in a pupil's name stays as typed.
    return QStringLiteral("%1 — niveau %2 — %3, %4")
        .arg(fiche.nom, QString::number(fiche.niveau), accord(fiche.parties.size(), QStringLiteral("partie")),
             accord(fiche.reussies(), QStringLiteral("réussie")));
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
