// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/touches.h"

#include "window/toolkit/annonceur.h"
#include "window/toolkit/composants.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace toolkit {
namespace {

bool focusVisible = false;

class HorlogeReelle final : public HorlogeDesTouches {
public:
    HorlogeReelle() { chrono_.start(); }
    qint64 maintenant() override { return chrono_.elapsed(); }

private:
    QElapsedTimer chrono_;
};

HorlogeDesTouches &horlogeReelle()
{
    static HorlogeReelle reelle;
    return reelle;
}
HorlogeDesTouches *horlogeInstallee = nullptr;

qint64 maintenant() { return (horlogeInstallee ? *horlogeInstallee : horlogeReelle()).maintenant(); }
std::optional<qint64> dernierEcran;

bool toucheQuiAgit(int touche)
{
    return touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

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
        if (event->type() == QEvent::KeyPress && dernierEcran && toucheQuiAgit(static_cast<QKeyEvent *>(event)->key())
            && maintenant() - *dernierEcran < delaiApresEcranMs)
            return true;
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
// when it acts as one (a check box for a bead), a plain graphic otherwise.
// The role is read each time: a bead is a check box only while beads may be
// set.
class AccesImage : public QAccessibleWidget {
public:
    explicit AccesImage(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        if (!image()->estBouton())
            return QAccessible::Graphic;
        return image()->estCaseACocher() ? QAccessible::CheckBox : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (image()->estBouton() && image()->estCaseACocher()) {
            s.checkable = true;
            s.checked = image()->estCochee();
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        QString texte = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && image()->estCaseACocher() && image()->estCochee())
            texte += image()->siCochee();
        return texte;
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

// A label named when asked (TLabel::nomPourLecteur), so that no event is
// sent at each change of its caption.
class AccesLabel : public QAccessibleWidget {
public:
    explicit AccesLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto *label = static_cast<const TLabel *>(widget());
            if (!label->accessibleName().isEmpty())
                return label->accessibleName();
            const QString nom = label->nomPourLecteur();
            return nom.isEmpty() ? label->text() : nom;
        }
        return QAccessibleWidget::text(t);
    }
};

// What the announcer says: a notification that a screen reader reads out
// when it appears.
class AccesAnnonces : public QAccessibleWidget {
public:
    explicit AccesAnnonces(Annonceur *a) : QAccessibleWidget(a, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Annonceur *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The standard push button's own drawing, then the ring over it.
class StyleAnneau : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *p, const QWidget *w) const override
    {
        QProxyStyle::drawControl(element, option, p, w);
        if (element == CE_PushButton && (option->state & State_HasFocus) && focusAuClavier()) {
            p->save();
            dessinerAnneau(*p, QRectF(option->rect), false);
            p->restore();
        }
    }
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    if (!objet || !objet->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(objet);
    if (classe == QLatin1String("toolkit::TImage"))
        return new AccesImage(static_cast<TImage *>(w));
    if (classe == QLatin1String("toolkit::TLabel"))
        return new AccesLabel(static_cast<TLabel *>(w));
    if (classe == QLatin1String("toolkit::Annonceur"))
        return new AccesAnnonces(static_cast<Annonceur *>(w));
    // A screen is a plain panel: no frame to announce when the focus enters.
    if (classe == QLatin1String("toolkit::TPanel"))
        return new QAccessibleWidget(w, QAccessible::Pane);
    return nullptr;
}

} // namespace

bool focusAuClavier() { return focusVisible; }

void dessinerAnneau(QPainter &p, const QRectF &rect, bool rond)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF cadre = rect.adjusted(3.5, 3.5, -3.5, -3.5);
    for (const auto &[couleur, epaisseur] : {std::pair{QColor(0, 0, 0), 7.0}, std::pair{QColor(255, 221, 0), 3.0}}) {
        p.setPen(QPen(couleur, epaisseur));
        if (rond)
            p.drawEllipse(cadre);
        else
            p.drawRoundedRect(cadre, 10, 10);
    }
}

void anneauSurBouton(QWidget *bouton)
{
    // One style for all the buttons, on the application's own, owned by the
    // application.
    static QPointer<QStyle> style;
    if (!style) {
        style = new StyleAnneau(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    bouton->setStyle(style);
}

void nouvelEcran() { dernierEcran = maintenant(); }

void installerHorlogeDesTouches(HorlogeDesTouches *horloge)
{
    horlogeInstallee = horloge;
    dernierEcran.reset();
}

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
