// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/parametres.h"
#include "rules/players/lignes.h"
#include "rules/players/format.h"

namespace parametrage {

namespace {

// A line "key=value": the key and the value, spaces around each dropped, in
// lower case; none when the line has no "=".
std::optional<std::pair<QString, QString>> cleEtValeur(const QByteArray &ligne)
{
    const QString texte = QString::fromUtf8(ligne);
    const qsizetype egal = texte.indexOf(QLatin1Char('='));
    if (egal < 0)
        return std::nullopt;
    return std::pair{texte.left(egal).trimmed().toLower(), texte.mid(egal + 1).trimmed().toLower()};
}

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
    switch (rythme) {
    case Rythme::Normal: return QStringLiteral("normal");
    case Rythme::PlusLent: return QStringLiteral("1.5");
    case Rythme::BeaucoupPlusLent: return QStringLiteral("2");
    case Rythme::SansChronometre: return QStringLiteral("sans");
    }
    return {};
}

std::optional<Rythme> rythmeDeValeur(QStringView valeur)
{
    const QString v = valeur.trimmed().toString().toLower();
    if (v == u"normal" || v == u"1")
        return Rythme::Normal;
    if (v == u"1.5" || v == u"1,5")
        return Rythme::PlusLent;
    if (v == u"2")
        return Rythme::BeaucoupPlusLent;
    if (v == u"sans")
        return Rythme::SansChronometre;
    return std::nullopt;
}

Lecture lire(const QByteArray &contenu)
{
    Lecture lu;
    const QList<QByteArray> lignes = fichiers::lireLignesOctets(contenu);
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
        } else if (valeur == u"oui" || valeur == u"non") {
            lu.reglages.voix = valeur == u"oui";
        } else {
            lu.avertissements << QStringLiteral("ligne %1 ignorée, voix ni « oui » ni « non » : « %2 »")
                                     .arg(i + 1)
                                     .arg(extrait(ligne));
        }
    }
    return lu;
}

QByteArray ecrire(const QByteArray &ancien, const Reglages &reglages)
{
    const QList<QByteArray> lignes = fichiers::lireLignesOctets(ancien);
    const QStringList initiales = format::parametresInitiaux();
    QByteArray contenu;
    for (qsizetype i = 0; i < lignesFixes; ++i)
        contenu += (i < lignes.size() ? lignes[i] : initiales.value(i).toUtf8()) + "\r\n";
    for (qsizetype i = lignesFixes; i < lignes.size(); ++i) {
        const auto cv = cleEtValeur(lignes[i]);
        if (!cv || !estUnReglage(cv->first))
            contenu += lignes[i] + "\r\n";
    }
    if (reglages.rythme)
        contenu +=
            (QString::fromUtf16(cleRythme) + QLatin1Char('=') + valeurDuRythme(*reglages.rythme)).toUtf8() + "\r\n";
    if (!reglages.voix)
        contenu += QString::fromUtf16(cleVoix).toUtf8() + "=non\r\n";
    return contenu;
}

} // namespace parametrage
