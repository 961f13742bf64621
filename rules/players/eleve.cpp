// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/eleve.h"

#include "rules/exercises/niveaux.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/format.h"

#include <QDir>
#include <algorithm>

// Builds the paths of the pupils' folders and keeps one pupil's state between loading, play and
// saving. Both folder builders end in `de`, which appends to its argument as it is and so needs
// the final separator. For the pupil, choisir clears what was loaded, charger fills it from the
// results file, then terminer and changerDeNiveau move the level and the queue of waiting games.
Dossiers Dossiers::courants()
{
    return de(QStringLiteral(".") + QDir::separator() + QStringLiteral("Eleves") + QDir::separator()
              + QStringLiteral("MIRVO") + QDir::separator());
}

QString Dossiers::dossier(const QString &chemin)
{
    QString dossier = QDir::toNativeSeparators(QDir::cleanPath(chemin));
    if (!dossier.endsWith(QDir::separator()))
        dossier += QDir::separator();
    return dossier;
}

Dossiers Dossiers::sous(const QString &base)
{
    return de(dossier(base) + QStringLiteral("Eleves") + QDir::separator() + QStringLiteral("MIRVO")
              + QDir::separator());
}

Dossiers Dossiers::de(const QString &eleves)
{
    return {eleves, eleves + QString::fromUtf16(format::dossierParametres) + QDir::separator()};
}

QString Dossiers::parametres(const QString &nom) const
{
    return param + nom + QString::fromUtf16(format::extensionParametres);
}

// The waiting games stay queued, whoever they belong to; `niveau` also keeps its value until
// charger sets it.
void Eleve::choisir(const QString &nomChoisi)
{
    nom = nomChoisi;
    corpsLu.clear();
    niveauLu.reset();
    abime = false;
}

void Eleve::charger(const QByteArray &contenu, const QString &chemin)
{
    // Set before the reading, which may throw: the mark then remains, and the level and body keep
    // their former values.
    abime = true;
    resultats::Fichier lu = resultats::lire(contenu, chemin);
    abime = false;
    niveau = lu.niveau;
    niveauLu = lu.niveau;
    corpsLu = std::move(lu.corps);
}

void Eleve::terminer(const ResultatPartie &resultat)
{
    if (resultat.eleve == nom)
        niveau = resultat.niveauSuivant;
    // A game without points may still move the level above, but is not queued.
    if (resultat.points != 0)
        enAttente.push_back(resultat);
}

bool Eleve::changerDeNiveau(int nouveau)
{
    // A level beyond the table (loaded unchanged from a file) is played, and
    // so written, as its row.
    niveau = std::clamp(nouveau, 1, nombreDeNiveaux);
    bool ligneDuJoueur = false;
    // Every waiting game of this pupil is rewritten, so none of them can bring back the former
    // level.
    for (ResultatPartie &r : enAttente) {
        if (r.eleve == nom) {
            r.niveauSuivant = niveau;
            ligneDuJoueur = true;
        }
    }
    return ligneDuJoueur;
}
