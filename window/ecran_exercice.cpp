// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing a game at a level and putting the next number before the pupil.
#include "rules/exercises/niveaux.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QLineEdit>
#include <QPushButton>

void TForm1::jouer()
{
    monterEnHaut();
    Timer2->arreter();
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
    partie.saisieBloquee = false;
    cacherReaction();
    // A child who does not read yet hears what the box said.
    direConsigne();
}

void TForm1::leniveau()
{
    eleve.niveau = niveauJouable(eleve.niveau);
    partie.preparer(eleve.niveau);
    Edit1->setVisible(partie.saisieVisible);
    toolkit::boites().message(this, partie.exercice->consigne());
    Label2->setVisible(partie.valeurVisible);
    Timer2->regler(partie.tick);
}

void TForm1::reinitialiser()
{
    // The game just started: no time gone, no points.
    lescore(0);
}

void TForm1::proposer1()
{
    const int nombre = partie.proposer([this](int n) { return generateur.auHasard(n); });
    const Exercice &exercice = *partie.exercice;

    if (!partie.enonce.isEmpty()) {
        Label6->setCaption(partie.enonce);
        Label6->show();
    }
    Label2->setCaption(QStringLiteral("0"));
    Label2->setVisible(partie.valeurVisible);
    centrerSurShape2(Label6);
    creerLeBoulier();
    Image2->show();
    if (exercice.boulierMontreLeNombre()) {
        afficherNombre(nombre);
        Label6->hide();
        Label2->hide();
        Edit1->clear();
        QPalette pal = Edit1->palette();
        pal.setColor(QPalette::Base, Qt::white);
        Edit1->setPalette(pal);
        if (Edit1->isVisible() && Edit1->isEnabled())
            Edit1->setFocus();
    }
    Button2->hide();
    annoncerNombre();
}
