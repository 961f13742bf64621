// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overview's two charts, painted from the data on any QPainter: the same
// code paints them in the window and in the PDF report. No widget here.
#include "rules/bilan/donnees.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace bilan {

// The colour of a level in the charts, levels 1 to 24 and every level
// passed; a level outside them is grey.
QColor couleurDuNiveau(int niveau);

// How many pupils are at each level, a bar for each of the levels 1 to 24.
void peindreRepartition(QPainter &peintre, const QRectF &zone, const Bilan &bilan);

// One pupil's games in order: a bar of the points for each game, coloured by
// the level played, the line of the points that pass a level, and the level
// named where it changes. A damaged file or an empty history is said in
// words.
// Past what bars of a readable width allow, only the last games are drawn
// and how many came before is said.
void peindreProgression(QPainter &peintre, const QRectF &zone, const Fiche &fiche);

// The first of `parties` games a chart of bars `largeur` wide shows, with
// text lines `ligne` high: 0 when there is room for them all.
qsizetype premierePartieMontree(qsizetype parties, qreal largeur, qreal ligne);

} // namespace bilan
