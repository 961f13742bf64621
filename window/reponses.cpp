// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's answer: typing, judging, the spoken reply and the points; and
// the learning mode, where the abacus is handled freely.
#include "window/jauge.h"
#include "window/textes.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor orange(251, 167, 12);
const QColor vert(0, 128, 0);
const QColor marron(128, 0, 0);

// Where the reply stands on the exercise screen: above the answer field, or
// under the abacus value where there is none.
constexpr int hautReactionSaisie = 66;
constexpr int hautReactionBoules = 278;

} // namespace

void TForm1::Edit1KeyPress(QChar &Key)
{
    const bool admis = (Key >= u'0' && Key <= u'9') || Key == u'.' || Key == QChar(8) || Key == QChar(13);
    if (!admis)
        Key = QChar();
    if (Key == QChar(13) && !partie.saisieBloquee)
        verifier();
}

void TForm1::Edit1Change()
{
    // Before any game, a number typed is shown on the abacus.
    if (!partie.exercice && !Edit1->text().isEmpty())
        afficherNombre(lireNombreTape(Edit1->text()));
}

void TForm1::Edit1DblClick() { Edit1->clear(); }

void TForm1::Image2Click()
{
    if (!partie.saisieBloquee)
        verifier();
}

void TForm1::verifier()
{
    // Answers count only within a game (or its review): before the start
    // picture is clicked the empty abacus would "show" the 0 still expected,
    // and after the hundredth tick the points would belong to no game.
    if (!partie.repond())
        return;
    // An answer that is not a whole number stops here, before anything
    // changes: the pupil is told and may answer again.
    const std::optional<int> reponse = partie.exercice->reponse(boulier, Edit1->text());
    if (!reponse) {
        toolkit::boites().message(this, tr("Tu n'as rien écrit"));
        return;
    }

    const bool juste = partie.estJuste(*reponse);
    noterReponse(juste ? journal::Resultat::Juste : journal::Resultat::Faux);
    // The reply is seen whatever the sound does, and before it is heard.
    montrerReaction(juste);
    // The reply is heard before the point is counted.
    if (juste && partie.enRevue) {
        jouerSon(QStringLiteral("bien"));
        suivante();
    } else if (juste) {
        jouerSon(QStringLiteral("bien"));
        partie.compterJuste();
        lescore(partie.points);
        annoncerReponse(true);
        proposer1();
    } else {
        partie.compterFaux();
        QPalette pal = Edit1->palette();
        pal.setColor(QPalette::Base, orange);
        Edit1->setPalette(pal);
        if (partie.reponseOfferte())
            Button2->show();
        annoncerReponse(false);
        jouerSon(QStringLiteral("encore"));
        partie.saisieBloquee = false;
    }
}

void TForm1::montrerReaction(bool juste)
{
    chargerImage(ImageReaction, juste ? QStringLiteral("sourire") : QStringLiteral("essaie"));
    MotReaction->setCaption(juste ? tr("Bravo !") : tr("Essaie encore"));
    QPalette pal = MotReaction->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive})
        pal.setColor(groupe, QPalette::WindowText, juste ? vert : marron);
    MotReaction->setPalette(pal);
    Reaction->move(Reaction->x(), partie.saisieVisible ? hautReactionSaisie : hautReactionBoules);
    Reaction->show();
    // Painted now: a reply spoken holds the window until its end.
    Reaction->repaint();
    finReaction_->start();
}

void TForm1::cacherReaction()
{
    finReaction_->stop();
    Reaction->hide();
}

void TForm1::Button2Click()
{
    if (!partie.repond())
        return;
    noterReponse(journal::Resultat::Montree);
    partie.reponseMontree = true;
    Image2->hide();
    switch (partie.exercice->aideReponse()) {
    case AideReponse::BoulesPlacees: afficherNombre(partie.nombrePropose); break;
    case AideReponse::ValeurAffichee: Label2->show(); break;
    }
    Button2->hide();
    BitBtn5->show();
    annoncerSolution();
}

void TForm1::BitBtn5Click()
{
    if (!partie.repond())
        return;
    BitBtn5->hide();
    suivante();
}

void TForm1::BitBtn6Click()
{
    partie.apprendre();
    cacherReaction();
    afficherValeur(0);
    Button3->show();
    Image2->hide();
    // Nothing of the last game stays: no answer to show, no score, no time.
    Button2->hide();
    BitBtn5->hide();
    gauge->dessiner(QColor(couleurDeDepart.rouge, couleurDeDepart.vert, couleurDeDepart.bleu), 0, std::nullopt);
    creerLeBoulier();
    Label2->show();
    Label6->hide();
    CommenceImg->hide();
    Entree->hide();
    setWindowTitle(textes::titreDuProgramme());
    Edit1->hide();
}
