// SPDX-License-Identifier: GPL-3.0-or-later
// "Niveau précédent", "Niveau suivant" and "Choisir un  joueur": each records
// the points so far before it acts.
#include "rules/erreur.h"
#include "rules/exercises/niveaux.h"
#include "rules/players/noms.h"
#include "system/fichiers.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QFileInfo>

void TForm1::MenuItem5Click()
{
    if (partie.apprentissage || !niveauModifiable() || eleve.niveau <= 1)
        return;
    changerDeNiveau(eleve.niveau - 1);
}

void TForm1::MenuItem9Click()
{
    if (partie.apprentissage || !niveauModifiable() || eleve.niveau >= nombreDeNiveaux)
        return;
    changerDeNiveau(eleve.niveau + 1);
}

bool TForm1::niveauModifiable() const
{
    // A name typed in the list with no file yet gets one at its first game;
    // but where something else than a file stands at its place (the
    // parameters' folder for "Param"), its games could never be saved and
    // would keep the window from closing.
    if (!eleve.choisi() || eleve.abime)
        return false;
    // Locked by the school: only a teacher's start changes the level.
    if (etablissement.verrous.niveaux && !lancement.enseignant)
        return false;
    const QString chemin = dossiers.eleves + eleve.nom;
    return !noms::nomDeFichierSur(eleve.nom) || fichiers::estFichier(chemin) || !QFileInfo::exists(chemin);
}

void TForm1::changerDeNiveau(int nouveau)
{
    // A game running ends here and is recorded at the level it was played;
    // the level the teacher chose replaces the one the game would have led
    // to, and reaches the file whether or not a results line goes with it.
    // On a shared folder the game's save may find the level changed
    // elsewhere and keep that one: the teacher's choice is then written
    // after it, as the newest decision.
    arreterPartie();
    const bool ligneDuJoueur = eleve.changerDeNiveau(nouveau);
    const int choisi = eleve.niveau;
    enregistrer();
    if (!ligneDuJoueur || eleve.niveau != choisi) {
        eleve.niveau = choisi;
        ecrireNiveau();
    }
    jouer();
}

void TForm1::MenuItem6Click()
{
    // A save that fails is said, and the welcome screen shows all the same:
    // the game keeps waiting for the next save event.
    if (!partie.apprentissage && eleve.choisi()) {
        Timer2->arreter();
        arreterPartie();
        toolkit::executerGestionnaire([this] { enregistrer(); });
    }
    Entree->show();
    CommenceImg->hide();
}
