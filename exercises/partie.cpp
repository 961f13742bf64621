// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/partie.h"

// `ligneDuNiveau` brings the level into range, so 30 uses row 24 and 0 uses row 1. Score, time and
// `niveau` are left alone until `commencer`.
void Partie::preparer(int niveauPrepare)
{
    const Niveau &ligne = ligneDuNiveau(niveauPrepare);
    exercice = &::exercice(ligne.type);
    borneMax = ligne.borneMax;
    saisieVisible = ligne.saisieVisible;
    valeurVisible = ligne.valeurVisible;
    tick = ligne.tick;
    apprentissage = false;
}

void Partie::apprendre()
{
    exercice = &::exercice(TypeExercice::Placer);
    apprentissage = true;
}

void Partie::commencer(const QString &eleveQuiJoue, int niveauJoue, Rythme rythmeJoue)
{
    enCours = true;
    eleve = eleveQuiJoue;
    niveau = niveauJoue;
    rythme = rythmeJoue;
    points = 0;
    tempsEcoule = 0;
    couleur = couleurDeDepart;
}

// Needs `exercice` to be set by `preparer` or `apprendre` first. Each new number starts with no
// tries and accepts answers again.
int Partie::proposer(const std::function<int(int)> &auHasard)
{
    nombrePropose = tirerNombre(auHasard, borneMinDesNiveaux, borneMax, memoire);
    enonce = exercice->enonce(nombrePropose, auHasard);
    essais = 0;
    saisieBloquee = false;
    return nombrePropose;
}

bool Partie::tic()
{
    // The time advances first, so the colour and the end test both see the new tick.
    tempsEcoule += 1;
    couleur = couleurApresTick(couleur, tempsEcoule);
    return dernierTick(tempsEcoule);
}

std::optional<ResultatPartie> Partie::arreter()
{
    // A second call returns nothing, so one game gives at most one result.
    if (!enCours)
        return std::nullopt;
    enCours = false;
    saisieBloquee = true;
    return resultatDePartie(eleve, niveau, points, rythme);
}
