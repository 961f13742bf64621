// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "rules/exercises/niveaux.h"
#include "window/toolkit/composants.h"

#include <QColor>
#include <optional>

// The tall time gauge beside the exercise screen. It keeps what it was last
// asked to draw (the fill colour, the ticks of the bar and the score, if any)
// and paints that whenever the window repaints, so the drawing survives being
// covered.
class JaugeLabel : public toolkit::TLabel {
    Q_OBJECT
public:
    explicit JaugeLabel(QWidget *parent);

    // The gauge for n ticks of a game in the given colour, with the score
    // over it or none.
    void dessiner(const QColor &couleur, int n, std::optional<int> score);

    int ticks() const { return ticks_; }
    std::optional<int> score() const { return score_; }
    // How many drawings the gauge was asked for since it was made: each one
    // repaints the whole gauge.
    int dessins() const { return dessins_; }

    // Top edge of the green bar, in the gauge's own coordinates.
    static int hautDeBarre(int hauteur, int n) { return hauteur + 2 - (hauteur * n) / ticksParPartie; }
    // Where the score's text goes: its grey copy 5 pixels left and 3 up, then
    // the black text, centred by the gauge's own formula.
    static QPoint coinDuScore(QSize jauge, QSize texte)
    {
        return QPoint((jauge.width() - texte.width()) / 2, (jauge.height() - texte.height()) / 2);
    }
    static QFont policeDuScore();

    // "Temps écoulé : n sur 100. Points : p", read when the screen reader
    // comes to the gauge.
    QString nomPourLecteur() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor couleur_ = QColor(0, 255, 255);
    int ticks_ = 0;
    bool dessinee_ = false;
    std::optional<int> score_;
    int dessins_ = 0;
};
