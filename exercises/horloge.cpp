// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge, the game clock and the end of a game.
#include "app/tform1.h"
#include "exercises/jauge.h"
#include "exercises/niveaux.h"
#include "toolkit/boites.h"

void TForm1::gaugeProgress(int n)
{
    const Couleur &c = partie.couleur;
    gauge->dessinerProgression(QColor(c.rouge, c.vert, c.bleu), n);
}

// Redraws the gauge at the time already elapsed before the score, so a new score can be shown
// between two ticks without moving the clock on.
void TForm1::lescore(int p)
{
    gaugeProgress(partie.tempsEcoule);
    gauge->dessinerScore(p);
}

void TForm1::Timer2Timer()
{
    const bool fin = partie.tic();
    gaugeProgress(partie.tempsEcoule);
    lescore(partie.points);
    if (fin) {
        // The clock stops and answers are blocked before the message appears, so neither another
        // tick nor a late answer can change the finished game.
        Timer2->arreter();
        partie.saisieBloquee = true;
        toolkit::boites().message(this, QStringLiteral("C'est fini pour cette fois."));
        montrerManques();
        Fini->show();
        Image2->hide();
        arreterPartie();
        enregistrer();
    }
}

void TForm1::BitBtn2Click()
{
    Fini->hide();
    jouer();
}
