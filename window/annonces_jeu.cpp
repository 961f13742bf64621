// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the game, in words a child understands,
// once for each change: the number to set, each bead moved, right or wrong,
// the answer when shown, the points, the end of a game. Everything goes
// through the window's one announcer.
#include "rules/abacus/tables.h"
#include "rules/libelles.h"
#include "window/textes.h"
#include "window/tform1.h"
#include "window/toolkit/annonceur.h"

#include <QLineEdit>

namespace {

// The number to set, and the same in orange after a miss.
const QColor marron(128, 0, 0);
const QColor orange(251, 167, 12);

void colorerNombre(QWidget *label, const QColor &couleur)
{
    QPalette pal = label->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive})
        pal.setColor(groupe, QPalette::WindowText, couleur);
    label->setPalette(pal);
}

QString nomDeTige(int tige) { return libelles().tige(tige); }

} // namespace

void TForm1::annoncerNombre()
{
    if (!partie.exercice)
        return;
    colorerNombre(Label6, marron);
    if (!partie.enonce.isEmpty())
        annonces->dire(tr("%1 : %2").arg(textes::nombreAPlacer()).arg(partie.enonce));
    else if (partie.exercice->boulierMontreLeNombre())
        annonces->dire(tr("Un nombre sur le boulier. Espace pour l'écouter"));
}

void TForm1::annoncerBoule(int tige)
{
    annonces->dire(tr("%1 : %2").arg(nomDeTige(tige)).arg(boulier.valeurTige(tige)));
}

void TForm1::annoncerReponse(bool juste)
{
    if (juste) {
        annonces->dire(tr("Bravo ! Points : %1").arg(partie.points));
        return;
    }
    annonces->dire(tr("Essaie encore"));
    // Where the pupil sets the beads the answer field is hidden: the miss
    // shows on the number to set.
    if (!Edit1->isVisible())
        colorerNombre(Label6, orange);
    if (partie.reponseOfferte())
        annonces->dire(tr("Le bouton %1 est là").arg(textes::laReponse()));
}

void TForm1::annoncerSolution() { annonces->dire(tr("%1 : %2").arg(textes::laReponse()).arg(partie.nombrePropose)); }

void TForm1::annoncerFin() { annonces->dire(tr("Fin de la partie. Points : %1").arg(partie.points)); }

void TForm1::lireLeBoulier()
{
    // From the left of the screen, as the number is written: the hundreds
    // first.
    QStringList tigesLues;
    for (int t = Boulier::nombreDeTiges - 1; t >= 0; --t)
        tigesLues << tr("%1 : %2").arg(nomDeTige(t)).arg(boulier.valeurTige(t));
    annonces->dire(tigesLues.join(QStringLiteral(", ")));
}
