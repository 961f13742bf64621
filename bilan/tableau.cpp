// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan/tableau.h"

namespace bilan {

namespace {

// A pupil with nothing to show in a column sorts before every number.
constexpr qint64 rien = -1;

// The figures of a column of numbers: none for a damaged file, or where the
// pupil has none.
using Nombre = std::optional<qint64> (*)(const Fiche &fiche);

// Taking the figure as a template argument gives each one a plain function of its own, which the
// constexpr table below can hold as a pointer. A missing figure becomes an empty cell, while a
// real 0 is still written "0".
template <Nombre nombre>
QString texteDuNombre(const Fiche &fiche)
{
    const auto n = nombre(fiche);
    return n ? QString::number(*n) : QString();
}

// Sorts by the number itself, so 9 comes before 10, which text would reverse. A missing figure
// takes the key -1 and so stays apart from a pupil who really has 0.
template <Nombre nombre>
QVariant cleDuNombre(const Fiche &fiche, int)
{
    return nombre(fiche).value_or(rien);
}

// The caller has already computed `n`, even for a damaged file; this only decides whether it may
// be shown.
std::optional<qint64> siLisible(const Fiche &fiche, qint64 n)
{
    return fiche.lisible() ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<Partie> derniereLisible(const Fiche &fiche) { return fiche.lisible() ? fiche.derniere() : std::nullopt; }

QString nom(const Fiche &fiche) { return fiche.nom; }
// Names sort by the rank the caller passes in, not by comparing their text.
QVariant rangDuNom(const Fiche &, int rang) { return rang; }

std::optional<qint64> niveau(const Fiche &fiche) { return siLisible(fiche, fiche.niveau); }
std::optional<qint64> parties(const Fiche &fiche) { return siLisible(fiche, fiche.parties.size()); }

QString derniere(const Fiche &fiche)
{
    if (const auto partie = derniereLisible(fiche))
        return QStringLiteral("niveau %1 : %2 points").arg(partie->niveau).arg(partie->points);
    return {};
}
QVariant cleDerniere(const Fiche &fiche, int)
{
    // The level weighs more than the points: level 3 with 12 points gives 300012, above level 2
    // with 40 points at 200040. This order holds while points stay below 100000. Widening to
    // qint64 comes before the multiplication, so the product is not computed in int.
    if (const auto partie = derniereLisible(fiche))
        return qint64(partie->niveau) * 100000 + partie->points;
    return rien;
}
std::optional<qint64> niveauDerniere(const Fiche &fiche)
{
    const auto partie = derniereLisible(fiche);
    return partie ? std::optional<qint64>(partie->niveau) : std::nullopt;
}
std::optional<qint64> pointsDerniere(const Fiche &fiche)
{
    const auto partie = derniereLisible(fiche);
    return partie ? std::optional<qint64>(partie->points) : std::nullopt;
}
// A spreadsheet computes with the level and the points apart.
constexpr ColonneCsv csvDerniere[]{{u"Dernière partie : niveau", texteDuNombre<niveauDerniere>},
                                   {u"Dernière partie : points", texteDuNombre<pointsDerniere>}};

// Two cases leave the cell empty: a file that cannot be read, and a readable one that has no best
// score yet.
std::optional<qint64> meilleurScore(const Fiche &fiche)
{
    const auto meilleur = fiche.meilleurScore();
    return fiche.lisible() && meilleur ? std::optional<qint64>(*meilleur) : std::nullopt;
}
std::optional<qint64> reussies(const Fiche &fiche) { return siLisible(fiche, fiche.reussies()); }

QString modification(const Fiche &fiche) { return dateEnFrancais(fiche.modification); }
// The date does not depend on `lisible()`, unlike the figures, so a damaged file still shows and
// sorts by its date. Milliseconds since the epoch give the true order, where the displayed text
// would sort by day of the month first.
QVariant cleModification(const Fiche &fiche, int)
{
    return fiche.modification.isValid() ? fiche.modification.toMSecsSinceEpoch() : rien;
}

// The pace the teacher chose; empty where the pupil follows the school's.
QString rythme(const Fiche &fiche)
{
    // No choice and a chosen normal pace are different states: the first leaves the cell empty,
    // the second says "normal".
    if (!fiche.rythme)
        return {};
    return *fiche.rythme == Rythme::Normal ? QStringLiteral("normal") : texteDuRythme(*fiche.rythme);
}
// Pupils without a chosen pace share the key -1; the others follow the values of the enumerators,
// not the alphabetical order of the words shown.
QVariant cleRythme(const Fiche &fiche, int) { return fiche.rythme ? int(*fiche.rythme) : -1; }

QString remarque(const Fiche &fiche) { return fiche.remarque(); }
QVariant cleRemarque(const Fiche &fiche, int) { return fiche.remarque(); }

// The PDF's widths are parts of the page's width and add up to 1.
// clang-format off
constexpr Colonne tableDesColonnes[]{
    // title                   PDF   text            cell                          sort key                    CSV
    {u"Élève",                 0.16, Texte::Fichier, nom,                          rangDuNom},
    {u"Niveau",                0.06, Texte::Propre,  texteDuNombre<niveau>,        cleDuNombre<niveau>},
    {u"Parties",               0.07, Texte::Propre,  texteDuNombre<parties>,       cleDuNombre<parties>},
    {u"Dernière partie",       0.15, Texte::Propre,  derniere,                     cleDerniere,                csvDerniere},
    {u"Meilleur score",        0.08, Texte::Propre,  texteDuNombre<meilleurScore>, cleDuNombre<meilleurScore>},
    {u"Parties réussies",      0.08, Texte::Propre,  texteDuNombre<reussies>,      cleDuNombre<reussies>},
    {u"Dernière modification", 0.13, Texte::Propre,  modification,                 cleModification},
    {u"Remarque",              0.19, Texte::Long,    remarque,                     cleRemarque},
    {u"Rythme",                0.08, Texte::Propre,  rythme,                       cleRythme},
};
// clang-format on
static_assert(
    [] {
        // Worked out at compile time, so a column added or widened without taking the space from
        // another stops the build. The small tolerance is there because fractions such as 0.16
        // have no exact binary form and their sum may miss 1 slightly.
        qreal somme = 0;
        for (const Colonne &c : tableDesColonnes)
            somme += c.largeurPdf;
        return somme > 0.999 && somme < 1.001;
    }(),
    "the PDF's columns must fill the page's width");

} // namespace

// A view of the table, not a copy: the array itself is private to this file and lives as long as
// the program.
const std::span<const Colonne> colonnes = tableDesColonnes;

QString resumeDeLaClasse(const Bilan &bilan)
{
    const qsizetype n = bilan.eleves.size();
    QString texte = n == 1 ? QStringLiteral("1 élève") : QStringLiteral("%1 élèves").arg(n);
    // Each clause is added only when its count is not zero, and the full stop comes last, so the
    // sentence closes properly with none, one or both of them.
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
    // `mid` stops at the end of the list, so a short list is named in full. With 5 pupils and
    // `nomsMax` at 3, three are named and " et 2 autres" follows.
    QString noms = bilan.aAider.mid(0, nomsMax).join(QStringLiteral(", "));
    if (bilan.aAider.size() > nomsMax)
        noms += QStringLiteral(" et %1 autres").arg(bilan.aAider.size() - nomsMax);
    // The names go in last, so a "%1" inside one of them is not taken for a place to fill.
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
    // An invalid date gives an empty cell. In the format, "MM" is the month and "mm" the minutes.
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

} // namespace bilan
