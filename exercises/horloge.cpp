// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge, the game clock and the end of a game.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "exercises/jauge.h"
#include "exercises/niveaux.h"
#include "toolkit/boites.h"

#include <QTimer>

void TForm1::gaugeProgress(int n) { gauge->dessinerProgression(etat.couleurJauge, n); }

void TForm1::lescore(int p)
{
    gaugeProgress(etat.tempsEcoule);
    gauge->dessinerScore(p);
}

void TForm1::Timer2Timer()
{
    etat.tempsEcoule += 1;
    const QColor c = etat.couleurJauge;
    const Couleur suivante = couleurApresTick({c.red(), c.green(), c.blue()}, etat.tempsEcoule);
    etat.couleurJauge = QColor(suivante.rouge, suivante.vert, suivante.bleu);
    gaugeProgress(etat.tempsEcoule);
    lescore(etat.points);
    if (dernierTick(etat.tempsEcoule)) {
        Timer2->stop();
        etat.saisieBloquee = 1;
        toolkit::boites().message(this, QStringLiteral("C'est fini pour cette fois."));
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
