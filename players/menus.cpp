// SPDX-License-Identifier: GPL-3.0-or-later
// "Niveau précédent", "Niveau suivant" and "Choisir un  joueur": each records
// the points so far before it acts.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "exercises/niveaux.h"
#include "players/noms.h"

#include <QTimer>
#include <algorithm>

namespace {
bool joueurChoisi() { return etat.joueur != QString::fromUtf16(noms::aucunJoueur); }
} // namespace

void TForm1::MenuItem5Click()
{
    if (etat.modeApprentissage != 0 || !joueurChoisi() || etat.fichierAbime || etat.niveau <= 1)
        return;
    changerDeNiveau(etat.niveau - 1);
}

void TForm1::MenuItem9Click()
{
    if (etat.modeApprentissage != 0 || !joueurChoisi() || etat.fichierAbime || etat.niveau >= nombreDeNiveaux)
        return;
    changerDeNiveau(etat.niveau + 1);
}

void TForm1::changerDeNiveau(int nouveau)
{
    // A game running ends here and is recorded at the level it was played;
    // the level the teacher chose replaces the one the game would have led
    // to, and reaches the file whether or not a results line goes with it.
    arreterPartie();
    // The level of the game the menu prepares: a level beyond the table
    // (loaded unchanged from a file) is played, and so written, as its row.
    etat.niveau = std::clamp(nouveau, 1, nombreDeNiveaux);
    bool ligneDuJoueur = false;
    for (ResultatPartie &r : etat.resultatsEnAttente) {
        if (r.eleve == etat.joueur) {
            r.niveauSuivant = etat.niveau;
            ligneDuJoueur = true;
        }
    }
    enregistrer();
    if (!ligneDuJoueur)
        ecrireNiveau();
    jouer();
}

void TForm1::MenuItem6Click()
{
    if (etat.modeApprentissage == 0 && joueurChoisi()) {
        Timer2->stop();
        arreterPartie();
        enregistrer();
    }
    Entree->show();
    CommenceImg->hide();
}
