// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus on the exercise screen: 21 bead pictures laid over the frame,
// painted from the abacus model, with the rod counters and the value shown.
// Each bead picture keeps the name of its rod and number, its number as Tag
// and its position as Hint, written from the model for whoever looks a bead
// up by name; no rule reads them back.
#include "rules/abacus/boulier.h"
#include "rules/abacus/tables.h"
#include "rules/libelles.h"
#include "window/ressources.h"
#include "window/tform1.h"
#include "window/toolkit/liaison.h"

#include <QAction>

using toolkit::TImage;
using toolkit::TLabel;

namespace {

QString nomBoule(int tige, int numero)
{
    return QLatin1String(tiges[std::size_t(tige)].prefixe) + QString::number(numero);
}

// What a screen reader says of a bead: its place from the beam on its deck,
// its rod and what it is worth, then whether it touches the beam, as the
// state of a check box (checked: against the beam).
void nommerPourLecteur(TImage *b, int tige)
{
    const int numero = b->Tag;
    const bool enHaut = numero >= premiereDuHaut;
    const int rang = enHaut ? boulesParTige + 1 - numero : numero;
    const QString ordinal = rang == 1 ? TForm1::tr("1re") : TForm1::tr("%1e").arg(rang);
    b->setAccessibleName(
        (enHaut ? TForm1::tr("%1 boule du haut des %2, vaut %3") : TForm1::tr("%1 boule du bas des %2, vaut %3"))
            .arg(ordinal, libelles().tige(tige))
            .arg(boule(numero).valeur * tiges[std::size_t(tige)].poids));
}

void etatPourLecteur(TImage *b, EtatBoule e) { b->setCaseACocher(contreLaBarre(e), TForm1::tr(", touche la barre")); }

} // namespace

TImage *TForm1::perle(int tige, int numero) const { return perles_[std::size_t(tige)][std::size_t(numero - 1)]; }

void TForm1::creerLeBoulier()
{
    for (auto &tige : perles_) {
        for (TImage *&b : tige) {
            delete b;
            b = nullptr;
        }
    }
    boulier.remettreAuRepos();
    for (int t = 0; t < Boulier::nombreDeTiges; ++t)
        creerboules(t, Image1->x() + tiges[std::size_t(t)].decalage);
    preparerBoulesAuClavier();
}

void TForm1::creerboules(int tige, int gauche)
{
    // The beads take clicks unless the pupil is to read the abacus.
    const bool cliquables = !partie.exercice || partie.exercice->boulesAuxMains();
    for (int i = 1; i <= boulesParTige; ++i) {
        auto *b = new TImage(Panel2);
        perles_[std::size_t(tige)][std::size_t(i - 1)] = b;
        b->setObjectName(nomBoule(tige, i));
        b->Tag = i;
        b->Hint = texteDeEtat(boulier.etat(tige, i));
        b->setGeometry(gauche, hautDeBoule(i, boulier.etat(tige, i)), largeurBoule, hauteurBoule);
        if (cliquables)
            toolkit::lier(b, &TImage::clic, this, [this, tige, i] { clicBoule(tige, i); });
        chargerImage(b, QStringLiteral("boule"));
        nommerPourLecteur(b, tige);
        etatPourLecteur(b, boulier.etat(tige, i));
        b->show();
    }
}

void TForm1::clicBoule(int tige, int numero)
{
    boulier.cliquer(tige, numero);
    peindreBoulier();
    afficherValeur(boulier.valeur());
    annoncerBoule(tige);
}

void TForm1::peindreBoulier()
{
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        for (int i = 1; i <= boulesParTige; ++i) {
            TImage *b = perle(t, i);
            if (!b)
                continue;
            const EtatBoule e = boulier.etat(t, i);
            const QString indice = texteDeEtat(e);
            if (b->Hint == indice)
                continue;
            b->Hint = indice;
            b->move(b->x(), hautDeBoule(i, e));
            etatPourLecteur(b, e);
        }
    }
    CompteursI();
}

void TForm1::afficherValeur(int valeur)
{
    Label2->setCaption(QString::number(valeur));
    centrerSurShape2(Label2);
}

void TForm1::CompteursI()
{
    // One counter a rod, in the order of the rods.
    const std::array<TLabel *, 3> compteurs{Label10, Label9, Label8};
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        const Tige &tige = tiges[std::size_t(t)];
        TLabel *compteur = compteurs[std::size_t(t)];
        compteur->setCaption(texteDuCompteur(tige, boulier.valeurTige(t)));
        compteur->move(gaucheDuCompteur(tige, compteur->width()), compteur->y());
    }
}

void TForm1::MenuItem10Click()
{
    const bool montrer = Label8->isHidden();
    for (TLabel *compteur : {Label8, Label9, Label10})
        compteur->setVisible(montrer);
    MenuItem10->setChecked(montrer);
    if (montrer)
        CompteursI();
}

void TForm1::afficherNombre(int nombre)
{
    creerLeBoulier();
    boulier.montrer(nombre);
    peindreBoulier();
    afficherValeur(nombre);
}
