// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overview's two charts, painted from the data on any QPainter: the same
// code paints them in the window and in the PDF report. No widget here.
#include "bilan/donnees.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace bilan {

// The colour of a level in the charts, levels 1 to 24; a level outside them
// is grey.
QColor couleurDuNiveau(int niveau);

// How many pupils are at each level, a bar for each of the levels 1 to 24.
void peindreRepartition(QPainter &peintre, const QRectF &zone, const Bilan &bilan);

// One pupil's games in order: a bar of the points for each game, coloured by
// the level played, the line of the points that pass a level, and the level
// named where it changes. A damaged file or an empty history is said in
// words.
void peindreProgression(QPainter &peintre, const QRectF &zone, const Fiche &fiche);

} // namespace bilan
