// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers for pictures that react to the mouse and for the
// spoken instruction.
#include "system/son.h"
#include "window/ressources.h"
#include "window/tform1.h"

void TForm1::chargerImage(toolkit::TImage *image, const QString &nom) { image->setPicture(media::image(nom)); }

void TForm1::jouerSon(const QString &nom)
{
    // The teacher turned the voice off for this pupil.
    if (!reglages.voix)
        return;
    const QByteArray wav = media::son(nom);
    if (!wav.isEmpty())
        media::lecteurSon().jouer(wav);
}

void TForm1::Image3Click()
{
    if (partie.saisieBloquee || partie.apprentissage || !partie.exercice)
        return;
    direConsigne();
}

void TForm1::direConsigne()
{
    if (!reglages.voix || !partie.exercice)
        return;
    // What the instruction speaks of is on the screen while it is heard: the
    // sound holds the window until its end.
    repaint();
    // Answers and the loudspeaker wait for its end.
    partie.saisieBloquee = true;
    jouerSon(partie.exercice->sonDeConsigne());
    partie.saisieBloquee = false;
}

void TForm1::Image3MouseEnter() { chargerImage(Image3, QStringLiteral("mega2")); }
void TForm1::Image3MouseLeave() { chargerImage(Image3, QStringLiteral("mega1")); }
void TForm1::CommenceImgMouseDown() { chargerImage(CommenceImg, QStringLiteral("commencerb")); }
void TForm1::CommenceImgMouseUp() { chargerImage(CommenceImg, QStringLiteral("commencerh")); }
void TForm1::Image2MouseDown() { chargerImage(Image2, QStringLiteral("validbaS")); }
void TForm1::Image2MouseUp() { chargerImage(Image2, QStringLiteral("validoS")); }
