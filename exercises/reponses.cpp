// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's answer: typing, judging, the spoken reply and the points; and
// the learning mode, where the abacus is handled freely.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "toolkit/boites.h"
#include "toolkit/erreurs.h"
#include "toolkit/nombres.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor orange(251, 167, 12);

int lireReponse(const QString &texte)
{
    int valeur = 0;
    if (!toolkit::essayerLireEntier(texte, valeur))
        throw toolkit::Erreur(
            QStringLiteral("« %1 » n'est pas un nombre entier. Écris seulement des chiffres.").arg(texte));
    return valeur;
}

} // namespace

void TForm1::Edit1KeyPress(QChar &Key)
{
    const bool admis = (Key >= u'0' && Key <= u'9') || Key == u'.' || Key == QChar(8) || Key == QChar(13);
    if (!admis)
        Key = QChar();
    if (Key == QChar(13) && etat.saisieBloquee == 0)
        verifier();
}

void TForm1::Edit1Change()
{
    if (etat.typeExercice == 0 && !Edit1->text().isEmpty())
        afficherNombre(lireReponse(Edit1->text()));
}

void TForm1::Edit1DblClick() { Edit1->clear(); }

void TForm1::Image2Click()
{
    if (etat.saisieBloquee == 0)
        verifier();
}

void TForm1::verifier()
{
    // Answers count only within a game: before the start picture is clicked
    // the empty abacus would "show" the 0 still expected, and after the
    // hundredth tick the points would belong to no game.
    if (!etat.partieEnCours)
        return;
    if (etat.typeExercice == 2 && Edit1->text().isEmpty()) {
        toolkit::boites().message(this, QStringLiteral("Tu n'as rien écrit"));
        return;
    }
    // An answer that is not a whole number stops here, before anything
    // changes: the pupil is told and may answer again.
    bool juste = false;
    if (etat.typeExercice == 1)
        juste = lireReponse(Label2->caption()) == etat.nombrePropose;
    else if (etat.typeExercice == 2)
        juste = lireReponse(Edit1->text()) == etat.nombrePropose;

    if (juste) {
        jouerSon(QStringLiteral("bien"));
        etat.points += 1;
        lescore(etat.points);
        proposer1();
    } else {
        etat.essais += 1;
        QPalette pal = Edit1->palette();
        pal.setColor(QPalette::Base, orange);
        Edit1->setPalette(pal);
        if (etat.essais == 2)
            Button2->show();
        jouerSon(QStringLiteral("encore"));
        etat.saisieBloquee = 0;
    }
}

void TForm1::Button2Click()
{
    if (!etat.partieEnCours)
        return;
    Image2->hide();
    if (etat.typeExercice == 1)
        afficherNombre(etat.nombrePropose);
    if (etat.typeExercice == 2)
        Label2->show();
    Button2->hide();
    BitBtn5->show();
}

void TForm1::BitBtn5Click()
{
    if (!etat.partieEnCours)
        return;
    BitBtn5->hide();
    proposer1();
}

void TForm1::BitBtn6Click()
{
    etat.typeExercice = 1;
    Label2->setCaption(QStringLiteral("0"));
    centrerSurShape2(Label2);
    Button3->show();
    Image2->hide();
    creerLeBoulier();
    Label2->show();
    Label6->hide();
    CommenceImg->hide();
    Entree->hide();
    etat.modeApprentissage = 1;
    setWindowTitle(QStringLiteral("Tavelune"));
    Edit1->hide();
}
