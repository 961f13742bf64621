// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/composants.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setPicture(const QPixmap &image)
{
    // The widget keeps its own size; paintEvent() draws the picture unscaled from the top left
    // corner.
    image_ = image;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, image_);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    // Remembered until the release, so that mouseReleaseEvent() can tell a click begun here;
    // appuye goes out for the other buttons too.
    if (event->button() == Qt::LeftButton)
        gaucheAppuye_ = true;
    emit appuye(event->button());
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    // The click comes first, and only when the pointer is still over the
    // picture; the release follows it.
    const bool clique = event->button() == Qt::LeftButton && gaucheAppuye_
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        gaucheAppuye_ = false;
    // gaucheAppuye_ is already cleared here, so a handler of clic finds the press finished.
    if (clique)
        emit clic();
    emit relache(event->button());
}

void TImage::enterEvent(QEnterEvent *) { emit entree(); }
void TImage::leaveEvent(QEvent *) { emit sortie(); }

TLabel::TLabel(QWidget *parent, bool autoSize) : QLabel(parent), autoSize_(autoSize)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void TLabel::setCaption(const QString &caption)
{
    // caption_ keeps the text as given. In the displayed copy a CR LF pair is replaced before a
    // lone CR, otherwise it would give two line breaks.
    caption_ = caption;
    QString affiche = caption;
    affiche.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    affiche.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(affiche);
    // Measured after setText(), since the size hint follows the text.
    if (autoSize_)
        resize(sizeHint());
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
    // The one-pixel outline reaches one pixel past the width and height given: for a widget of 20
    // by 10, drawRect gets 19 by 9 and the outline stays inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPanel::TPanel(QWidget *parent, QColor fond) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fond);
    setPalette(pal);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    // A press over a child of the panel, or with another button, disarms the click.
    gaucheAppuye_ = event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    QFrame::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool clique = event->button() == Qt::LeftButton && gaucheAppuye_ && rect().contains(pos)
        && childAt(pos) == nullptr;
    gaucheAppuye_ = false;
    if (clique)
        emit clic();
    QFrame::mouseReleaseEvent(event);
}

} // namespace toolkit
