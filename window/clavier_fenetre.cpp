// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen with the keyboard alone, and a screen reader that follows the
// game. The mouse is left as it was: these are only Enter on the buttons,
// the keys that read the abacus, what the screen reader is told of a pupil
// chosen, the focus moved to what a screen change brings, and the keys of
// the menus. The Tab order, the names for the screen reader and the pictures
// made into buttons are set where the window is made (tform1.cpp).
#include "window/tform1.h"
#include "window/toolkit/annonceur.h"
#include "window/toolkit/touches.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTimer>

namespace {

// A push button outside a dialog answers Space only: Enter and Return press
// it too, as a pupil expects.
class EntreeSurBouton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *touche = static_cast<QKeyEvent *>(event);
        if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
            return false;
        auto *bouton = static_cast<QPushButton *>(objet);
        if (!touche->isAutoRepeat() && bouton->isEnabled())
            bouton->click();
        return true;
    }
};

// What appears takes the focus. Each of these is shown by a screen change
// (the start picture by a game being prepared, "La suite" by "La réponse",
// the end screen by the end of a game, the welcome screen by "Sortie" or a
// change of pupil); ShowToParent comes only from such an explicit show, never
// from the window being shown as a whole.
class SuiviDesEcrans : public QObject {
public:
    explicit SuiviDesEcrans(TForm1 *fenetre) : QObject(fenetre), f_(fenetre) {}

    void suivre(QWidget *w)
    {
        if (w->isHidden())
            caches_.insert(w);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent)
            caches_.insert(objet);
        if (event->type() != QEvent::ShowToParent)
            return false;
        // A screen that was hidden and comes back is a new screen (the
        // window being shown as a whole also shows some: those are not).
        if (caches_.remove(objet) && objet != f_->BitBtn5)
            toolkit::nouvelEcran();
        if (objet == f_->Fini) {
            f_->BitBtn2->setFocus(Qt::OtherFocusReason);
            // The abacus stays behind the end screen: its bead leaves the
            // Tab order until the next abacus.
            for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
                for (int n = 1; n <= boulesParTige; ++n) {
                    if (toolkit::TImage *b = f_->perle(t, n))
                        b->setFocusPolicy(Qt::NoFocus);
                }
            }
            // The end of a game, read out once with the points.
            f_->annoncerFin();
        } else if (objet == f_->Entree) {
            if (!f_->Entree->isAncestorOf(f_->focusWidget()))
                f_->ComboBox1->setFocus(Qt::OtherFocusReason);
        } else if (auto *w = qobject_cast<QWidget *>(objet)) {
            w->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    TForm1 *f_;
    QSet<QObject *> caches_;
};

// At the levels where the pupil reads the abacus, Space in the answer field
// (no character of an answer) reads the abacus rod by rod.
class LectureDuBoulier : public QObject {
public:
    explicit LectureDuBoulier(TForm1 *fenetre) : QObject(fenetre), f_(fenetre) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Space)
            return false;
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat() && f_->partie.exercice
            && f_->partie.exercice->boulierMontreLeNombre())
            f_->lireLeBoulier();
        return true;
    }

private:
    TForm1 *f_;
};

} // namespace

void TForm1::preparerClavier()
{
    // Tab leaves the list of results rather than being typed into it.
    Memo1->setTabChangesFocus(true);

    auto *entree = new EntreeSurBouton(this);
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->installEventFilter(entree);
        toolkit::anneauSurBouton(b);
    }

    auto *suivi = new SuiviDesEcrans(this);
    for (QWidget *w : {static_cast<QWidget *>(Fini), static_cast<QWidget *>(Entree),
                       static_cast<QWidget *>(CommenceImg), static_cast<QWidget *>(BitBtn5)})
        suivi->suivre(w);

    Edit1->installEventFilter(new LectureDuBoulier(this));
    // A pupil chosen in the list is told, with the level, once the window
    // has loaded it (as the title shows it).
    auto direLEleve = [this] {
        QTimer::singleShot(0, this, [this] {
            if (BitBtn1->isEnabled() && Entree->isVisible())
                annonces->dire(tr("Tu es %1 et tu joues au niveau %2").arg(eleve.nom).arg(eleve.niveau));
        });
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, direLEleve);
    // A pupil just registered goes on to "Jouer" (these run after the
    // registration's own handler).
    connect(Button5, &QPushButton::clicked, this, [this, direLEleve] {
        if (BitBtn1->isEnabled() && Entree->isVisible()) {
            BitBtn1->setFocus(Qt::OtherFocusReason);
            direLEleve();
        }
    });
    // F10 opens the first menu.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { MainMenu1->setActiveAction(MenuItem3->menuAction()); });
    // "Bilan de la classe" closes with Escape or Ctrl+W, as a window of its
    // own (this runs once the menu's handler has opened it).
    connect(MenuItem11, &QAction::triggered, this, [this] {
        for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() || w->property("fermeAuClavier").toBool())
                continue;
            w->setProperty("fermeAuClavier", true);
            for (const QKeySequence &touches : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
                connect(new QShortcut(touches, w), &QShortcut::activated, w, &QWidget::close);
        }
    });

    ComboBox1->setFocus(Qt::OtherFocusReason);
}
