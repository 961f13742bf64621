// SPDX-License-Identifier: GPL-3.0-or-later
// "Niveau précédent", "Niveau suivant" and "Choisir un  joueur": each records
// the points so far before it acts.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "players/noms.h"

#include <QTimer>

namespace {
bool joueurChoisi() { return etat.joueur != QString::fromUtf16(noms::aucunJoueur); }
} // namespace

void TForm1::MenuItem5Click()
{
    if (etat.modeApprentissage != 0 || !joueurChoisi() || etat.niveau <= 1)
        return;
    enregistrer(etat.joueur, ligneResultats(etat.niveau));
    etat.niveau -= 1;
    jouer();
}

void TForm1::MenuItem9Click()
{
    if (etat.modeApprentissage != 0 || !joueurChoisi() || etat.niveau >= 24)
        return;
    etat.niveau += 1;
    enregistrer(etat.joueur, ligneResultats(etat.niveau));
    jouer();
}

void TForm1::MenuItem6Click()
{
    if (etat.modeApprentissage == 0 && joueurChoisi()) {
        Timer2->stop();
        enregistrerFinDePartie();
    }
    Entree->show();
    CommenceImg->hide();
}
