// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing a game at a level and putting the next number before the pupil.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "exercises/niveaux.h"
#include "exercises/tirage.h"
#include "toolkit/boites.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void TForm1::jouer()
{
    monterEnHaut();
    Timer2->stop();
    // "Sortie" is the way out of learning mode only: during a game it would
    // bring back the welcome screen with the clock running, and another
    // pupil chosen there would receive this game.
    Button3->hide();
    Button2->hide();
    BitBtn5->hide();
    leniveau();
    CommenceImg->show();
    Entree->hide();
    BitBtn1->setEnabled(false);
    // The record flag is left alone: it goes back to 0 only when the next
    // game really starts (the click on the start picture), so the last game's
    // points, still held until then, are never recorded twice.
    etat.saisieBloquee = 0;
}

void TForm1::leniveau()
{
    etat.niveau = niveauJouable(etat.niveau);
    const Niveau &ligne = ligneDuNiveau(etat.niveau);
    etat.borneMin = borneMinDesNiveaux;
    etat.borneMax = ligne.borneMax;
    etat.typeExercice = ligne.typeExercice;
    etat.saisieVisible = ligne.saisieVisible;
    etat.valeurVisible = ligne.valeurVisible;
    Edit1->setVisible(etat.saisieVisible);
    toolkit::boites().message(this, etat.saisieVisible ? QStringLiteral("Écris le nombre représenté.")
                                                       : QStringLiteral("Place correctement les boules du boulier"));
    Label2->setVisible(etat.valeurVisible);
    // Tests of the whole program play on a faster clock (TAVELUNE_TICK_MS,
    // in milliseconds); a game still lasts ticksParPartie ticks.
    const int tickDeTest = qEnvironmentVariableIntValue("TAVELUNE_TICK_MS");
    Timer2->setInterval(tickDeTest > 0 ? tickDeTest : ligne.tick);
}

void TForm1::reinitialiser()
{
    etat.couleurJauge = QColor(couleurDeDepart.rouge, couleurDeDepart.vert, couleurDeDepart.bleu);
    etat.points = 0;
    etat.tempsEcoule = 0;
    gaugeProgress(0);
    lescore(0);
}

void TForm1::proposer1()
{
    Memoire memoire{etat.precedent1, etat.precedent2, etat.precedent3};
    etat.tirage = tirerNombre([](int n) { return generateur.auHasard(n); }, etat.borneMin, etat.borneMax, memoire);
    etat.precedent1 = memoire.precedent1;
    etat.precedent2 = memoire.precedent2;
    etat.precedent3 = memoire.precedent3;

    if (etat.typeExercice == 1) {
        etat.nombrePropose = etat.tirage;
        Label6->setCaption(QString::number(etat.tirage));
        Label6->show();
    }
    Label2->setCaption(QStringLiteral("0"));
    Label2->setVisible(etat.valeurVisible);
    centrerSurShape2(Label6);
    creerLeBoulier();
    Image2->show();
    if (etat.typeExercice == 2) {
        etat.nombrePropose = etat.tirage;
        afficherNombre(etat.nombrePropose);
        Label6->hide();
        Label2->hide();
        CompteursI();
        Edit1->clear();
        QPalette pal = Edit1->palette();
        pal.setColor(QPalette::Base, Qt::white);
        Edit1->setPalette(pal);
        if (Edit1->isVisible() && Edit1->isEnabled())
            Edit1->setFocus();
    }
    etat.saisieBloquee = 0;
    etat.essais = 0;
    Button2->hide();
}
