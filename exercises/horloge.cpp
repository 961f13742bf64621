// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge, the game clock and the end of a game.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "exercises/jauge.h"
#include "toolkit/boites.h"

#include <QTimer>

void TForm1::gaugeProgress(int n)
{
    gauge->dessinerProgression(etat.couleurJauge, n);
}

void TForm1::lescore(int p)
{
    gaugeProgress(etat.tempsEcoule);
    gauge->dessinerScore(p);
}

void TForm1::Timer2Timer()
{
    etat.tempsEcoule += 1;
    if (etat.tempsEcoule < 84) {
        const QColor c = etat.couleurJauge;
        etat.couleurJauge = QColor(c.red() + 3, c.green() - 3, c.blue() - 2);
    } else {
        etat.couleurJauge = QColor(255, 0, 0);
    }
    gaugeProgress(etat.tempsEcoule);
    lescore(etat.points);
    if (etat.tempsEcoule == 100) {
        Timer2->stop();
        etat.saisieBloquee = 1;
        toolkit::boites().message(this, QStringLiteral("C'est fini pour cette fois."));
        Fini->show();
        Image2->hide();
        enregistrerFinDePartie();
    }
}

void TForm1::BitBtn2Click()
{
    Fini->hide();
    jouer();
}
