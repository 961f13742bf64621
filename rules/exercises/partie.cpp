// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/partie.h"

#include <algorithm>

// Carries one game from its setup to its result. Either preparer or apprendre must choose the
// exercise before proposer, which calls through that pointer; commencer clears the score, clock
// and misses, tic advances the time and arreter hands back the result. Numbers missed during the
// game gather in manques, which feeds a review once it is over.
void Partie::preparer(int niveauPrepare)
{
    const Niveau &ligne = ligneDuNiveau(niveauPrepare);
    exercice = &::exercice(ligne.type);
    borneMax = ligne.borneMax;
    saisieVisible = ligne.saisieVisible;
    valeurVisible = ligne.valeurVisible;
    tick = ligne.tick;
    apprentissage = false;
    finirRevue();
}

void Partie::apprendre()
{
    exercice = &::exercice(TypeExercice::Placer);
    apprentissage = true;
    finirRevue();
}

void Partie::commencer(const QString &eleveQuiJoue, int niveauJoue, Rythme rythmeJoue, const QDateTime &quand)
{
    enCours = true;
    eleve = eleveQuiJoue;
    niveau = niveauJoue;
    rythme = rythmeJoue;
    debut = quand;
    points = 0;
    tempsEcoule = 0;
    couleur = couleurDeDepart;
    manques.clear();
    finirRevue();
}

int Partie::proposer(const std::function<int(int)> &auHasard)
{
    if (enRevue && !aRevoir.empty()) {
        // The game's draw and its memory are left as they were.
        nombrePropose = aRevoir.front();
        aRevoir.erase(aRevoir.begin());
    } else {
        nombrePropose = tirerNombre(auHasard, borneMinDesNiveaux, borneMax, memoire);
    }
    enonce = exercice->enonce(nombrePropose, auHasard);
    essais = 0;
    saisieBloquee = false;
    debutDuNombre = tempsEcoule;
    reponseMontree = false;
    return nombrePropose;
}

void Partie::compterFaux()
{
    essais += 1;
    // A number missed several times is kept once, and misses made during a review add nothing.
    if (enCours && std::find(manques.begin(), manques.end(), nombrePropose) == manques.end())
        manques.push_back(nombrePropose);
}

void Partie::commencerRevue()
{
    if (enCours || manques.empty())
        return;
    enRevue = true;
    // A copy, so manques survives the review and can start another.
    aRevoir = manques;
    saisieBloquee = false;
}

void Partie::finirRevue()
{
    enRevue = false;
    aRevoir.clear();
}

bool Partie::tic()
{
    tempsEcoule += 1;
    // Tick 83 gives 249, 6, 84, still within 0 to 255; from tick 84 the colour is plain red.
    couleur = couleurApresTick(couleur, tempsEcoule);
    return dernierTick(tempsEcoule);
}

std::optional<ResultatPartie> Partie::arreter()
{
    // A second call yields nothing, so each game gives its result once.
    if (!enCours)
        return std::nullopt;
    enCours = false;
    saisieBloquee = true;
    return resultatDePartie(eleve, niveau, points, rythme);
}
