// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/composants.h"

#include "window/toolkit/touches.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace toolkit {

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    suivreLeClavier();
}

void TImage::setBouton(bool bouton, bool anneauRond)
{
    bouton_ = bouton;
    anneauRond_ = anneauRond;
    setFocusPolicy(bouton ? Qt::TabFocus : Qt::NoFocus);
    update();
}

void TImage::setCaseACocher(bool cochee, const QString &siCochee)
{
    const bool change = !caseACocher_ || cochee != cochee_;
    caseACocher_ = true;
    cochee_ = cochee;
    siCochee_ = siCochee;
    if (!change || !bouton_)
        return;
    QAccessible::State etat;
    etat.checked = true;
    QAccessibleStateChangeEvent evenement(this, etat);
    QAccessible::updateAccessibility(&evenement);
}

void TImage::setPicture(const QPixmap &image)
{
    aFaire_ = nullptr;
    image_ = image;
    update();
}

void TImage::setPictureDifferee(std::function<QPixmap()> faire)
{
    image_ = QPixmap();
    aFaire_ = std::move(faire);
    update();
}

const QPixmap &TImage::picture() const
{
    if (aFaire_) {
        image_ = aFaire_();
        aFaire_ = nullptr;
    }
    return image_;
}

void TImage::paintEvent(QPaintEvent *)
{
    const QPixmap &image = picture();
    if (image.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, image);
    if (!bouton_ || !hasFocus() || !focusAuClavier())
        return;
    // Around a bead the ring follows the bead's own edge, so the gap between
    // the bead and the beam stays in sight.
    dessinerAnneau(p, QRectF(rect()), anneauRond_);
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (bouton_ && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            activer();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImage::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        gaucheAppuye_ = true;
    emit appuye(event->button());
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    // The click comes first, and only when the pointer is still over the
    // picture; the release follows it.
    const bool clique =
        event->button() == Qt::LeftButton && gaucheAppuye_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        gaucheAppuye_ = false;
    if (clique)
        emit clic();
    emit relache(event->button());
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click shows the picture pressed, and its
    // release the picture released, but it is no click: a double click on
    // "Valider" is one answer, on a bead one move.
    if (event->button() == Qt::LeftButton)
        gaucheAppuye_ = false;
    emit appuye(event->button());
}

void TImage::enterEvent(QEnterEvent *) { emit entree(); }
void TImage::leaveEvent(QEvent *) { emit sortie(); }

namespace {

class FiltreDoubleClic : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        // The second press of a double click leaves the button up, so its
        // release clicks nothing.
        if (event->type() == QEvent::MouseButtonDblClick) {
            static_cast<QAbstractButton *>(objet)->setDown(false);
            return true;
        }
        return QObject::eventFilter(objet, event);
    }
};

} // namespace

void clicSimple(QAbstractButton *bouton) { bouton->installEventFilter(new FiltreDoubleClic(bouton)); }

TLabel::TLabel(QWidget *parent, bool autoSize) : QLabel(parent), autoSize_(autoSize)
{
    suivreLeClavier();
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void TLabel::setCaption(const QString &caption)
{
    caption_ = caption;
    QString affiche = caption;
    affiche.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    affiche.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(affiche);
    if (autoSize_)
        resize(sizeHint());
}

// A hidden label that may hold the answer is named without its caption.
QString TLabel::nomPourLecteur() const
{
    if (intitule_.isEmpty())
        return {};
    if (annonceCachee_ || !isHidden())
        return intitule_ + QStringLiteral(" : ") + text();
    return intitule_;
}

void TLabel::setAnnonce(const QString &intitule, bool memeCachee)
{
    intitule_ = intitule;
    annonceCachee_ = memeCachee;
}

TShape::TShape(QWidget *parent, QColor remplissage, QColor contour)
    : QWidget(parent), remplissage_(remplissage), contour_(contour)
{
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(contour_, 1));
    p.setBrush(remplissage_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPanel::TPanel(QWidget *parent, QColor fond) : QFrame(parent)
{
    suivreLeClavier();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fond);
    setPalette(pal);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    gaucheAppuye_ = event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    QFrame::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool clique =
        event->button() == Qt::LeftButton && gaucheAppuye_ && rect().contains(pos) && childAt(pos) == nullptr;
    gaucheAppuye_ = false;
    if (clique)
        emit clic();
    QFrame::mouseReleaseEvent(event);
}

} // namespace toolkit
