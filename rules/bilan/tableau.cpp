// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/bilan/tableau.h"
#include "rules/libelles.h"

#include <QCoreApplication>
#include <QLocale>

namespace bilan {

namespace {

// A pupil with nothing to show in a column sorts before every number.
constexpr qint64 rien = -1;

// The figures of a column of numbers: none for a damaged file, or where the
// pupil has none.
using Nombre = std::optional<qint64> (*)(const Fiche &fiche);

// The figure's function is a template argument, not a captured value: each instance is then a
// plain function that the constexpr table of columns can point to.
template <Nombre nombre>
QString texteDuNombre(const Fiche &fiche)
{
    const auto n = nombre(fiche);
    return n ? nombreAffiche(*n) : QString();
}

// For the raw form of a cell: no digit grouping, so 12345 stays "12345" where nombreAffiche may
// put a separator in, depending on the locale.
template <Nombre nombre>
QString nombreBrut(const Fiche &fiche)
{
    const auto n = nombre(fiche);
    return n ? QString::number(*n) : QString();
}

// The unused int is the row's rank, which only rangDuNom needs; every sort key has the same
// signature so that they fit one table.
template <Nombre nombre>
QVariant cleDuNombre(const Fiche &fiche, int)
{
    return nombre(fiche).value_or(rien);
}

std::optional<qint64> siLisible(const Fiche &fiche, qint64 n)
{
    // `n` is worked out by the caller before this test, so the Fiche methods used for it are
    // called for damaged and unread files too; only their result is dropped.
    return fiche.lisible() ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<Partie> derniereLisible(const Fiche &fiche) { return fiche.lisible() ? fiche.derniere() : std::nullopt; }

QString nom(const Fiche &fiche) { return fiche.nom; }
// The key is the rank the caller passes, not the text: sorting by name gives back the order of the
// ranks without comparing names again.
QVariant rangDuNom(const Fiche &, int rang) { return rang; }

std::optional<qint64> niveau(const Fiche &fiche) { return siLisible(fiche, fiche.niveau); }
QString texteNiveau(const Fiche &fiche)
{
    // Only the shown text changes for a pupil who passed everything: the sort key and the raw form
    // still use the number 25, so the row sorts just after level 24.
    return fiche.toutReussi() ? QCoreApplication::translate("bilan", "tous réussis") : texteDuNombre<niveau>(fiche);
}
std::optional<qint64> parties(const Fiche &fiche) { return siLisible(fiche, fiche.partiesJouees()); }

QString derniere(const Fiche &fiche)
{
    // Empty for a file that is not readable and for a pupil with no recorded game alike.
    if (const auto partie = derniereLisible(fiche))
        return QCoreApplication::translate("bilan", "niveau %1 : %2")
            .arg(partie->niveau)
            .arg(QCoreApplication::translate("bilan", "%Ln point(s)", nullptr, partie->points));
    return {};
}
QVariant cleDerniere(const Fiche &fiche, int)
{
    // The level weighs more than any score: level 5 with 320 points gives 50000000320, above level
    // 4 with 999999999 points, 40999999999. The qint64 cast keeps the product from overflowing an
    // int.
    if (const auto partie = derniereLisible(fiche))
        return qint64(partie->niveau) * 10000000000 + partie->points; // points have at most 9 digits
    return rien;
}
std::optional<qint64> niveauDerniere(const Fiche &fiche)
{
    // This figure and the points in pointsDerniere come from the same game, so their two CSV cells
    // are filled or empty together.
    const auto partie = derniereLisible(fiche);
    return partie ? std::optional<qint64>(partie->niveau) : std::nullopt;
}
std::optional<qint64> pointsDerniere(const Fiche &fiche)
{
    const auto partie = derniereLisible(fiche);
    return partie ? std::optional<qint64>(partie->points) : std::nullopt;
}
// A spreadsheet computes with the level and the points apart.
constexpr ColonneCsv csvDerniere[]{{u"Dernière partie : niveau", nombreBrut<niveauDerniere>},
                                   {u"Dernière partie : points", nombreBrut<pointsDerniere>}};

std::optional<qint64> meilleurScore(const Fiche &fiche)
{
    // Two separate reasons for an empty cell: a file that is not readable, or a readable one with
    // no best score.
    const auto meilleur = fiche.meilleurScore();
    return fiche.lisible() && meilleur ? std::optional<qint64>(*meilleur) : std::nullopt;
}
std::optional<qint64> reussies(const Fiche &fiche) { return siLisible(fiche, fiche.reussies()); }

// Unlike the figures, the date does not depend on lisible(): it is shown for a file that could not
// be read as well.
QString modification(const Fiche &fiche) { return dateAffichee(fiche.modification); }
QString modificationIso(const Fiche &fiche) { return dateIso(fiche.modification); }
QVariant cleModification(const Fiche &fiche, int)
{
    // Sorts by the moment itself; the shown text follows the locale and could sort by day before
    // year. A row without a date gets -1, below any date after the start of 1970.
    return fiche.modification.isValid() ? fiche.modification.toMSecsSinceEpoch() : rien;
}

// The pace the teacher chose; empty where the pupil follows the school's.
QString rythme(const Fiche &fiche) { return fiche.rythme ? libelles().rythme(*fiche.rythme) : QString(); }
// Sorts by the enum's own values, not by the translated words, so the order is the same in every
// language. -1 stands for no choice.
QVariant cleRythme(const Fiche &fiche, int) { return fiche.rythme ? int(*fiche.rythme) : -1; }

QString remarque(const Fiche &fiche) { return fiche.remarque(); }
QVariant cleRemarque(const Fiche &fiche, int) { return fiche.remarque(); }

QString aide(const Fiche &fiche) { return fiche.besoinDAide(); }
// Those who may need help first when sorted from the top down: the reason,
// empty for the others.
QVariant cleAide(const Fiche &fiche, int) { return fiche.besoinDAide(); }

// clang-format off
constexpr Colonne tableDesColonnes[]{
    // title                text            cell                          sort key                    CSV          raw
    {u"Élève",              Texte::Fichier, nom,                          rangDuNom},
    {u"Niveau",             Texte::Propre,  texteNiveau,                  cleDuNombre<niveau>,        {},          nombreBrut<niveau>},
    {u"Parties",            Texte::Propre,  texteDuNombre<parties>,       cleDuNombre<parties>,       {},          nombreBrut<parties>},
    {u"Dernière partie",    Texte::Propre,  derniere,                     cleDerniere,                csvDerniere},
    {u"Meilleur score",     Texte::Propre,  texteDuNombre<meilleurScore>, cleDuNombre<meilleurScore>, {},          nombreBrut<meilleurScore>},
    {u"Parties réussies",   Texte::Propre,  texteDuNombre<reussies>,      cleDuNombre<reussies>,      {},          nombreBrut<reussies>},
    {u"Besoin d'aide",      Texte::Phrase,  aide,                         cleAide},
    {u"Fichier modifié le", Texte::Propre,  modification,                 cleModification,            {},          modificationIso},
    {u"Remarque",           Texte::Long,    remarque,                     cleRemarque},
    {u"Rythme",             Texte::Propre,  rythme,                       cleRythme},
};
// clang-format on

// The titles of the columns above, as the translations find them (Qt's
// lupdate reads no u"" text): a new column's title goes here too.
[[maybe_unused]] constexpr const char *titresATraduire[]{QT_TRANSLATE_NOOP("bilan", "Élève"),
                                                         QT_TRANSLATE_NOOP("bilan", "Niveau"),
                                                         QT_TRANSLATE_NOOP("bilan", "Parties"),
                                                         QT_TRANSLATE_NOOP("bilan", "Dernière partie"),
                                                         QT_TRANSLATE_NOOP("bilan", "Meilleur score"),
                                                         QT_TRANSLATE_NOOP("bilan", "Parties réussies"),
                                                         QT_TRANSLATE_NOOP("bilan", "Besoin d'aide"),
                                                         QT_TRANSLATE_NOOP("bilan", "Fichier modifié le"),
                                                         QT_TRANSLATE_NOOP("bilan", "Remarque"),
                                                         QT_TRANSLATE_NOOP("bilan", "Rythme"),
                                                         QT_TRANSLATE_NOOP("bilan", "Dernière partie : niveau"),
                                                         QT_TRANSLATE_NOOP("bilan", "Dernière partie : points")};

} // namespace

// The span takes its length from the table, so a row added there is seen by whatever goes through
// `colonnes`. The table has static storage, so the view never outlives it.
const std::span<const Colonne> colonnes = tableDesColonnes;

// The lookup goes by the exact text, so a title must be spelled the same in titresATraduire;
// without a translation Qt gives the title back as it is. The temporary bytes live until translate
// returns.
QString titreAffiche(QStringView titre) { return QCoreApplication::translate("bilan", titre.toUtf8().constData()); }

QString nombreAffiche(qint64 n) { return QLocale().toString(n); }

QString resumeDeLaClasse(const Bilan &bilan)
{
    // Comes first: a folder that does not exist would otherwise read as a class of 0 pupils.
    if (bilan.dossierAbsent)
        return QCoreApplication::translate("bilan",
                                           "Le dossier des élèves n'existe pas (ou plus) : aucun élève à montrer.");
    // %Ln picks the plural form and writes the number in the locale's manner; translate takes that
    // number as an int, hence the casts here and below.
    QString texte = QCoreApplication::translate("bilan", "%Ln élève(s)", nullptr, int(bilan.eleves.size()));
    QStringList dont;
    const auto compter = [&bilan](EtatFiche etat) {
        return std::count_if(bilan.eleves.begin(), bilan.eleves.end(),
                             [etat](const Fiche &f) { return f.etat == etat; });
    };
    // A count of 0 is false, so each part is named only when it concerns someone, and a class with
    // nothing to report ends after the number of pupils.
    if (const qint64 abimes = compter(EtatFiche::Abime))
        dont << QCoreApplication::translate("bilan", "%Ln au(x) fichier(s) abîmé(s)", nullptr, int(abimes));
    if (const qint64 illisibles = compter(EtatFiche::Illisible))
        dont << QCoreApplication::translate("bilan", "%Ln au(x) fichier(s) illisible(s)", nullptr, int(illisibles));
    // The bound shown is niveauToutReussi, 25, not 24: a pupil at 25 has passed everything and is
    // counted apart, in toutReussi.
    if (bilan.horsNiveaux > 0)
        dont << QCoreApplication::translate("bilan", "%1 à un niveau hors de 1 à %2")
                    .arg(nombreAffiche(bilan.horsNiveaux))
                    .arg(niveauToutReussi);
    if (bilan.toutReussi > 0)
        dont << QCoreApplication::translate("bilan", "%Ln a (ont) réussi tous les niveaux", nullptr,
                                            int(bilan.toutReussi));
    if (!dont.isEmpty())
        texte += QCoreApplication::translate("bilan", ", dont ") + dont.join(QStringLiteral(", "));
    return texte + QLatin1Char('.');
}

QString texteAide(const Bilan &bilan, qsizetype nomsMax)
{
    if (bilan.aAider.isEmpty())
        return QCoreApplication::translate("bilan", "Aucun élève ne semble avoir besoin d'aide.");
    QStringList noms;
    // With `nomsMax` 10 and 3 pupils the loop stops at 3; with 0 it names nobody, and the text
    // below gives only a number.
    for (qsizetype i = 0; i < std::min(nomsMax, bilan.aAider.size()); ++i) {
        // aAider holds places in `eleves`, so that list must keep the order it had when the places
        // were noted. Sorting it for display would name the wrong pupils.
        const Fiche &f = bilan.eleves[bilan.aAider[i]];
        noms << QCoreApplication::translate("bilan", "• %1 (niveau %2, %3 : %4)")
                    .arg(f.nom, nombreAffiche(f.niveau),
                         QCoreApplication::translate("bilan", "%Ln partie(s)", nullptr, f.partiesJouees()),
                         f.besoinDAide());
    }
    // The count only picks the singular or plural form; the title has no %n to show it.
    const QString titre =
        QCoreApplication::translate("bilan", "A (ont) peut-être besoin d'aide :", nullptr, int(bilan.aAider.size()));
    // With 12 pupils and 10 named, 2 are left for the last line.
    const qsizetype autres = bilan.aAider.size() - noms.size();
    // aAider is not empty here, so no name means that `nomsMax` allowed none, and `autres` is then
    // the whole number.
    if (noms.isEmpty())
        return titre + QLatin1Char(' ') + QCoreApplication::translate("bilan", "%Ln élève(s)", nullptr, int(autres))
               + u'.';
    // One a line: a list the teacher runs down.
    if (autres > 0)
        noms << QCoreApplication::translate("bilan", "et %Ln autre(s).", nullptr, int(autres));
    return titre + QLatin1Char('\n') + noms.join(QLatin1Char('\n'));
}

QString ficheDe(const QString &nom)
{
    // Decomposing splits an accented letter into its base and its accent: "Élodie" gives "e", and
    // so "Fiche d'Élodie". Two units are taken first so that a character written as a surrogate
    // pair is not cut before normalizing.
    const QString debut = nom.left(2).normalized(QString::NormalizationForm_D).left(1).toLower();
    // The test for empty must come before debut[0], since a name may be empty. Every h counts as
    // silent: "Hugo" gives "d'Hugo", while "Marc" gives "de Marc".
    const bool elision = !debut.isEmpty() && QStringView(u"aeiouh").contains(debut[0]);
    return elision ? QCoreApplication::translate("bilan", "Fiche d'%1").arg(nom)
                   : QCoreApplication::translate("bilan", "Fiche de %1").arg(nom);
}

QString titreProgression(const Fiche &fiche)
{
    // Without a readable file the level and the counts mean nothing, so the name stands alone.
    if (!fiche.lisible())
        return fiche.nom;
    // Tested before the number is written, or level 25, which has no exercise, would be shown as
    // one. The local name hides the column function `niveau` from here on.
    const QString niveau = fiche.toutReussi()
                               ? QCoreApplication::translate("bilan", "tous les niveaux réussis")
                               : QCoreApplication::translate("bilan", "niveau %1").arg(nombreAffiche(fiche.niveau));
    // One pass of arg(): a "%3" in a pupil's name stays as typed.
    return QStringLiteral("%1 — %2 — %3, %4")
        .arg(fiche.nom, niveau, QCoreApplication::translate("bilan", "%Ln partie(s)", nullptr, fiche.partiesJouees()),
             QCoreApplication::translate("bilan", "%Ln réussie(s)", nullptr, int(fiche.reussies())));
}

QString sensDuNiveau(int niveau)
{
    // Must come before the range test, which would say that level 25 does not exist.
    if (niveau == niveauToutReussi)
        return QCoreApplication::translate("bilan", "Tous les niveaux sont réussis.");
    // Keeps the lookup below within 1 to 24. The level comes from a file and can be any number,
    // which is why Bilan counts horsNiveaux.
    if (niveau < 1 || niveau > nombreDeNiveaux)
        return QCoreApplication::translate("bilan", "Ce niveau n'existe pas (les niveaux vont de 1 à %1).")
            .arg(nombreDeNiveaux);
    const Niveau &n = ligneDuNiveau(niveau);
    // Any type other than Placer gets the reading sentence: a new type of exercise needs its own
    // case here.
    const QString tache =
        n.type == TypeExercice::Placer
            ? QCoreApplication::translate("bilan", "placer sur le boulier un nombre écrit en chiffres")
            : QCoreApplication::translate("bilan", "lire le nombre montré par le boulier");
    // Each arg() fills the lowest place left, so the calls must stay in the order %1 to %6. The
    // lower bound is shared by all levels; the upper one is the level's own.
    return QCoreApplication::translate("bilan", "Niveau %1 sur %2 : %3, de %4 à %5, %6.")
        .arg(niveau)
        .arg(nombreDeNiveaux)
        .arg(tache)
        .arg(borneMinDesNiveaux)
        .arg(nombreAffiche(n.borneMax))
        .arg(n.valeurVisible ? QCoreApplication::translate("bilan", "la valeur du boulier étant affichée")
                             : QCoreApplication::translate("bilan", "sans voir la valeur du boulier"));
}

QString dateAffichee(const QDateTime &date)
{
    // An invalid date gives an empty cell. The short format follows the default locale, so this
    // text is for reading, not for sorting.
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString dateIso(const QDateTime &date)
{
    // The same pattern in every locale, from the year down to the minute: sorted as text, the
    // dates come in order of time.
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

} // namespace bilan
