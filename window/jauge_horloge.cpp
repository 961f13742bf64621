// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge, the game clock and the end of a game.
#include "window/tform1.h"
#include "window/jauge.h"
#include "rules/exercises/niveaux.h"
#include "window/toolkit/boites.h"

#include <QPushButton>

void TForm1::gaugeProgress(int n)
{
    const Couleur &c = partie.couleur;
    gauge->dessinerProgression(QColor(c.rouge, c.vert, c.bleu), n);
}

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

void TForm1::BoutonFiniClick()
{
    // A game with no clock ends when the pupil says so, with the points
    // shown as at the end of the clock.
    if (!partie.enCours || rythmeChronometre(partie.rythme))
        return;
    BoutonFini->hide();
    partie.saisieBloquee = true;
    const int points = partie.points;
    toolkit::boites().message(this, QStringLiteral("C'est fini pour cette fois. Tu as %1 point%2.")
                                        .arg(points)
                                        .arg(points > 1 ? QStringLiteral("s") : QString()));
    montrerManques();
    Fini->show();
    Image2->hide();
    arreterPartie();
    enregistrer();
}
