// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/clavier.h"

#include "toolkit/composants.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace toolkit {
namespace {

bool focusVisible = false;

bool toucheDeClavier(int touche)
{
    switch (touche) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    default: return false;
    }
}

// Watches every key and click of the program; changes nothing of them.
class Veilleur : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        bool voulu = focusVisible;
        if (event->type() == QEvent::KeyPress && toucheDeClavier(static_cast<QKeyEvent *>(event)->key()))
            voulu = true;
        else if (event->type() == QEvent::MouseButtonPress)
            voulu = false;
        if (voulu != focusVisible) {
            focusVisible = voulu;
            if (QWidget *w = QApplication::focusWidget())
                w->update();
        }
        return false;
    }
};

// A picture as a screen reader sees it: a button with the action "press"
// when it acts as one, a plain graphic otherwise. The role is read each time:
// a bead is a button only while beads may be set.
class AccesImage : public QAccessibleWidget {
public:
    explicit AccesImage(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return image()->estBouton() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        return image()->estBouton() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &action) override
    {
        if (image()->estBouton() && action == pressAction())
            image()->activer();
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("toolkit::TImage") && objet && objet->isWidgetType())
        return new AccesImage(static_cast<TImage *>(objet));
    return nullptr;
}

} // namespace

bool focusAuClavier() { return focusVisible; }

void suivreLeClavier()
{
    static QPointer<Veilleur> veilleur;
    if (veilleur || !qApp)
        return;
    veilleur = new Veilleur(qApp);
    qApp->installEventFilter(veilleur);
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabrique), true);
    (void)fabriqueInstallee;
}

} // namespace toolkit
