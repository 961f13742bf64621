// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/etablissement.h"
#include "rules/players/eleve.h"
#include "rules/players/parametres.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

using namespace reglagesEtablissement;

// Takes the keys one after the other. A pace or lock not understood adds a warning and the reading
// goes on, so one bad value does not lose the rest.
Etablissement lireEtablissement(QSettings &reglages)
{
    Etablissement e;
    e.dossier = reglages.value(QString::fromUtf16(cleDossier)).toString().trimmed();
    // An absent key leaves the pace unset without a warning, unlike a key whose value is unknown.
    if (reglages.contains(QString::fromUtf16(cleRythme))) {
        const QString valeur = reglages.value(QString::fromUtf16(cleRythme)).toString();
        e.rythme = parametrage::rythmeDeValeur(valeur);
        if (!e.rythme)
            e.avertissements << QStringLiteral("rythme inconnu ignoré : « %1 »").arg(valeur);
    }
    // "a, b" is read by QSettings as a list already; "a b" or "a;b" as one
    // value: every separator is taken.
    QStringList valeurs;
    const QVariant v = reglages.value(QString::fromUtf16(cleVerrouiller));
    // A list of several items would become an empty text through toString(), so it is taken as a
    // list. Each item is split again below: "a b, c" arrives as two items and gives three.
    const QStringList brutes = v.typeId() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
    for (const QString &brute : brutes)
        valeurs << brute.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    for (const QString &valeur : std::as_const(valeurs)) {
        // Lowercase for the comparison only; the warning quotes the value as it was written.
        const QString nom = valeur.toLower();
        if (nom == QStringView(verrouNiveaux))
            e.verrous.niveaux = true;
        else if (nom == QStringView(verrouParametres) || nom == QStringView(verrouParametresAccentue))
            e.verrous.parametres = true;
        else if (nom == QStringView(verrouBilan))
            e.verrous.bilan = true;
        else
            e.avertissements << QStringLiteral("verrou inconnu ignoré : « %1 »").arg(valeur);
    }
    e.langue = reglages.value(QString::fromUtf16(cleLangue)).toString().trimmed();
    // Asked after the reads; whatever could be read is kept beside the warning.
    if (reglages.status() != QSettings::NoError)
        e.avertissements << QStringLiteral("fichier %1 mal formé, lu en partie").arg(reglages.fileName());
    return e;
}

Etablissement etablissementDuSysteme()
{
    // The system scope leaves the user's own settings out.
    QSettings reglages(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Tavelune"),
                       QStringLiteral("tavelune"));
    // The organisation-wide file of the same folder is not ours to read.
    reglages.setFallbacksEnabled(false);
    return lireEtablissement(reglages);
}

// The option wins over the school's folder; the surroundings count only when both are empty.
QString dossierDesEleves(const QString &option, const Etablissement &etablissement, const Alentours &alentours)
{
    const QString choisi = !option.isEmpty() ? option : etablissement.dossier;
    if (choisi.isEmpty()) {
        // This is a base, under which Eleves/MIRVO is added, whereas a chosen folder is itself the
        // pupils' folder.
        if (!alentours.variable.isEmpty())
            return Dossiers::sous(alentours.variable).eleves;
        // classeCourante keeps the current directory's folder whatever the two other flags say.
        if ((alentours.classePersonnelle || alentours.courantDuProgramme) && !alentours.classeCourante)
            return dossierParDefaut(alentours);
        return Dossiers::courants().eleves;
    }
    return Dossiers::dossier(choisi);
}

// An empty `personnel` must stop here: dossier() would turn it into a lone separator, and the path
// would start at the root. Callers get an empty text instead.
QString dossierParDefaut(const Alentours &alentours)
{
    return alentours.personnel.isEmpty() ? QString() : Dossiers::sous(alentours.personnel).eleves;
}
