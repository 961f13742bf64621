// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/jauge.h"

#include <QFontMetrics>
#include <QPainter>

JaugeLabel::JaugeLabel(QWidget *parent) : toolkit::TLabel(parent, false)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(pal);
}

namespace {

// A rectangle given by its left, top, right and bottom edges, the right and
// bottom ones excluded: its outline runs along the pixels left..right - 1 and
// top..bottom - 1. So the 3-pixel frame of the whole gauge shows two pixels on
// every side and the bar fits just inside it. Qt strokes a QRect one pixel
// beyond its right and bottom, hence the width and height one short.
void rectangle(QPainter &p, int gauche, int haut, int droite, int bas)
{
    p.drawRect(QRect(gauche, haut, droite - gauche - 1, bas - haut - 1));
}

} // namespace

QFont JaugeLabel::policeDuScore()
{
    // 48 points on a 96 dpi screen, fixed in pixels so the score keeps its
    // place whatever the screen's resolution.
    QFont f(QStringLiteral("Times"));
    f.setPixelSize(64);
    f.setBold(true);
    return f;
}

void JaugeLabel::dessiner(const QColor &couleur, int n, std::optional<int> score)
{
    couleur_ = couleur;
    ticks_ = n;
    score_ = score;
    dessinee_ = true;
    ++dessins_;
    update();
}

QString JaugeLabel::nomPourLecteur() const
{
    QString nom = tr("Temps écoulé : %1 sur %2").arg(ticks_).arg(ticksParPartie);
    if (score_)
        nom += tr(". Points : %1").arg(*score_);
    return nom;
}

void JaugeLabel::paintEvent(QPaintEvent *)
{
    if (!dessinee_)
        return; // the plain aqua label until the first game
    const int W = width();
    const int H = height();
    QPainter p(this);

    // The whole gauge, outlined with a 3-pixel aqua pen.
    p.setPen(QPen(QColor(0, 255, 255), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(couleur_);
    rectangle(p, 0, 0, W, H);

    // The time bar rising from the bottom. For 0 and 1 tick its top edge is
    // at or below its bottom edge: nothing is drawn then.
    const int haut = hautDeBarre(H, ticks_);
    const int bas = H - 2;
    if (haut < bas) {
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.setBrush(QColor(0, 255, 0));
        rectangle(p, 2, haut, W - 2, bas);
    }

    if (score_) {
        const QString texte = QString::number(*score_);
        p.setFont(policeDuScore());
        const QFontMetrics fm(p.font());
        const QSize taille(fm.horizontalAdvance(texte), fm.height());
        const QPoint coin = coinDuScore(size(), taille);
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(128, 128, 128));
        p.drawText(QRect(coin + QPoint(-5, -3), taille), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texte);
        p.setPen(Qt::black);
        p.drawText(QRect(coin, taille), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texte);
    }
}
