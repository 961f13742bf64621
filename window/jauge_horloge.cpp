// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge, the game clock and the end of a game, by the clock or by
// "J'ai fini".
#include "rules/exercises/niveaux.h"
#include "window/jauge.h"
#include "window/textes.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QPushButton>
#include <optional>

void TForm1::gaugeProgress(int n)
{
    const Couleur &c = partie.couleur;
    gauge->dessiner(QColor(c.rouge, c.vert, c.bleu), n, std::nullopt);
}

void TForm1::lescore(int p)
{
    // The gauge as time stands, and the points over it: one drawing.
    const Couleur &c = partie.couleur;
    gauge->dessiner(QColor(c.rouge, c.vert, c.bleu), partie.tempsEcoule, p);
}

void TForm1::Timer2Timer()
{
    const bool fin = partie.tic();
    lescore(partie.points);
    if (fin)
        finirLaPartie();
}

void TForm1::BitBtn2Click()
{
    Fini->hide();
    jouer();
}

void TForm1::BoutonFiniClick()
{
    // A game with no clock ends when the pupil says so.
    if (!partie.enCours || rythmeChronometre(partie.rythme))
        return;
    finirLaPartie();
}

void TForm1::finirLaPartie()
{
    // Nothing of the game moves behind the box: neither the clock nor "J'ai
    // fini".
    Timer2->arreter();
    BoutonFini->hide();
    partie.saisieBloquee = true;
    toolkit::boites().message(this, rythmeChronometre(partie.rythme) ? textes::finDePartie()
                                                                     : textes::finDePartie(partie.points));
    montrerManques();
    Fini->show();
    Image2->hide();
    Button2->hide(); // no answer to show once the game is over
    cacherReaction();
    const ResultatPartie r = resultatDePartie(partie.eleve, partie.niveau, partie.points, partie.rythme);
    arreterPartie();
    enregistrer();
    // Heard once the game is safe in the pupil's file.
    direApresLaPartie(r);
}
