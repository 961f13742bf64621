// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus with the keyboard. One bead at a time holds the focus and is the
// abacus's one stop in the Tab order; the arrows move the focus over the
// beads as they stand on the screen, Space moves the focused bead through the
// very handler of a click, Enter validates as the validate picture does.
#include "rules/abacus/deplacement.h"

#include "rules/abacus/tables.h"
#include "window/tform1.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

using toolkit::TImage;

namespace {

// Where a bead picture stands on the abacus.
PlaceDeBoule placeDe(const TForm1 *fenetre, const TImage *b)
{
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        if (fenetre->perle(t, b->Tag) == b)
            return {t, b->Tag};
    }
    return premiereBoule;
}

// The keys of the beads, read before the bead itself sees them.
class ClavierBoulier : public QObject {
public:
    explicit ClavierBoulier(TForm1 *fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("clavierBoulier"));
    }

    void focaliser(PlaceDeBoule p)
    {
        TImage *b = fenetre_->perle(p.tige, p.boule);
        if (!b || !b->estBouton())
            return;
        b->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(fenetre_->CommenceImg, b);
        QWidget::setTabOrder(b, fenetre_->Edit1);
        b->setFocus(Qt::OtherFocusReason);
        if (courante_ && courante_ != b)
            courante_->setFocusPolicy(Qt::NoFocus);
        courante_ = b;
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *b = static_cast<TImage *>(objet);
        const PlaceDeBoule ici = placeDe(fenetre_, b);
        const auto *touche = static_cast<QKeyEvent *>(event);
        switch (touche->key()) {
        case Qt::Key_Left: return aller(ici, Fleche::Gauche);
        case Qt::Key_Right: return aller(ici, Fleche::Droite);
        case Qt::Key_Up: return aller(ici, Fleche::Haut);
        case Qt::Key_Down: return aller(ici, Fleche::Bas);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!touche->isAutoRepeat() && fenetre_->Image2->isVisible())
                fenetre_->Image2->activer();
            return true;
        default: return false; // Space and Tab: the bead's own
        }
    }

private:
    bool aller(PlaceDeBoule ici, Fleche f)
    {
        focaliser(voisine(ici, f));
        return true;
    }

    TForm1 *fenetre_;
    QPointer<TImage> courante_;
};

ClavierBoulier *clavierDe(TForm1 *fenetre)
{
    auto *c = fenetre->findChild<ClavierBoulier *>(QStringLiteral("clavierBoulier"), Qt::FindDirectChildrenOnly);
    return c ? c : new ClavierBoulier(fenetre);
}

} // namespace

void TForm1::preparerBoulesAuClavier()
{
    // The beads take keys exactly when they take clicks; the abacus takes the
    // focus when the pupil is to set a number (and in learning mode).
    const bool aPlacer = !partie.exercice || partie.exercice->boulesAuxMains();
    ClavierBoulier *clavier = clavierDe(this);
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        for (int n = 1; n <= boulesParTige; ++n) {
            if (TImage *b = perle(t, n)) {
                b->setBouton(aPlacer, true);
                b->setFocusPolicy(Qt::NoFocus);
                b->installEventFilter(clavier);
            }
        }
    }
    if (partie.exercice && partie.exercice->boulesAuxMains())
        clavier->focaliser(premiereBoule);
}
