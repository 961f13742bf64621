// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/parametres.h"
#include "rules/players/format.h"
#include "rules/players/lignes.h"

namespace parametrage {

namespace {

// A line "key=value": the key and the value, spaces around each dropped, in
// lower case; none when the line has no "=".
std::optional<std::pair<QString, QString>> cleEtValeur(const QByteArray &ligne)
{
    const QString texte = QString::fromUtf8(ligne);
    const qsizetype egal = texte.indexOf(QChar(separateur));
    if (egal < 0)
        return std::nullopt;
    // Cut at the first "=" only: any later one belongs to the value.
    return std::pair{texte.left(egal).trimmed().toLower(), texte.mid(egal + 1).trimmed().toLower()};
}

// The same test serves both ways: a line it turns down gets a warning in lire and is carried over
// by ecrire.
bool estUnReglage(const QString &cle) { return cle == QStringView(cleRythme) || cle == QStringView(cleVoix); }

// A line shown in a warning: never more than a short excerpt.
QString extrait(const QByteArray &ligne)
{
    const QString texte = QString::fromUtf8(ligne);
    return texte.size() > 40 ? texte.left(40) + QStringLiteral("…") : texte;
}

} // namespace

QString valeurDuRythme(Rythme rythme)
{
    for (const ValeurDuRythme &v : valeursDuRythme) {
        if (v.rythme == rythme)
            return QString::fromUtf16(v.ecrite);
    }
    return {};
}

std::optional<Rythme> rythmeDeValeur(QStringView valeur)
{
    const QString v = valeur.trimmed().toString().toLower();
    for (const ValeurDuRythme &r : valeursDuRythme) {
        // A rhythm may have a second spelling, null when it has none. It is accepted here but
        // valeurDuRythme writes only the first, so saving replaces it. The value is lowered before
        // the comparison: an entry of the table with a capital would not match.
        if (v == QStringView(r.ecrite) || (r.aussiLue && v == QStringView(r.aussiLue)))
            return r.rythme;
    }
    return std::nullopt;
}

Lecture lire(const QByteArray &contenu)
{
    Lecture lu;
    const QList<QByteArray> lignes = fichiers::lireLignesOctets(contenu);
    // The first lignesFixes lines are not settings and are skipped without a warning. Starting
    // from that index keeps i + 1 the line's number in the file. When a setting is repeated, the
    // last valid line wins, and an invalid one leaves the earlier value in place.
    for (qsizetype i = lignesFixes; i < lignes.size(); ++i) {
        const QByteArray &ligne = lignes[i];
        if (ligne.trimmed().isEmpty())
            continue;
        const auto cv = cleEtValeur(ligne);
        if (!cv || !estUnReglage(cv->first)) {
            lu.avertissements
                << QStringLiteral("ligne %1 ignorée, réglage inconnu : « %2 »").arg(i + 1).arg(extrait(ligne));
            continue;
        }
        const auto &[cle, valeur] = *cv;
        if (cle == QStringView(cleRythme)) {
            if (const auto rythme = rythmeDeValeur(valeur))
                lu.reglages.rythme = rythme;
            else
                lu.avertissements
                    << QStringLiteral("ligne %1 ignorée, rythme inconnu : « %2 »").arg(i + 1).arg(extrait(ligne));
        } else if (valeur == QStringView(voixOui) || valeur == QStringView(voixNon)) {
            lu.reglages.voix = valeur == QStringView(voixOui);
        } else {
            lu.avertissements << QStringLiteral("ligne %1 ignorée, voix ni « oui » ni « non » : « %2 »")
                                     .arg(i + 1)
                                     .arg(extrait(ligne));
        }
    }
    return lu;
}

// Rebuilds the file in three parts: the fixed lines, the lines that are no setting of ours, then
// the settings. Working on bytes keeps a line that is not valid UTF-8 unchanged.
QByteArray ecrire(const QByteArray &ancien, const Reglages &reglages)
{
    const QList<QByteArray> lignes = fichiers::lireLignesOctets(ancien);
    const QStringList initiales = format::parametresInitiaux();
    QByteArray contenu;
    // A file too short is filled up from the initial lines, so that what follows starts at index
    // lignesFixes, where lire looks for it.
    for (qsizetype i = 0; i < lignesFixes; ++i)
        contenu += (i < lignes.size() ? lignes[i] : initiales.value(i).toUtf8()) + "\r\n";
    for (qsizetype i = lignesFixes; i < lignes.size(); ++i) {
        const auto cv = cleEtValeur(lignes[i]);
        // The old lines of known settings are dropped, repeated or invalid ones included, since
        // the current values are written below; keeping them would add a line at each save.
        if (!cv || !estUnReglage(cv->first))
            contenu += lignes[i] + "\r\n";
    }
    if (reglages.rythme)
        contenu +=
            (QString::fromUtf16(cleRythme) + QChar(separateur) + valeurDuRythme(*reglages.rythme)).toUtf8() + "\r\n";
    // Only a voice turned off is written. With no line, lire leaves voix at the default of
    // Reglages.
    if (!reglages.voix)
        contenu += (QString::fromUtf16(cleVoix) + QChar(separateur) + QString::fromUtf16(voixNon)).toUtf8() + "\r\n";
    return contenu;
}

} // namespace parametrage
