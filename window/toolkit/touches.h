// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with the keyboard and with a screen reader, as the toolkit sees it:
// whether the focus is to be shown, the ring that shows it, keys pressed too
// soon after a new screen, and the screen reader's view of the components.
#include <QtGlobal>

class QObject;
class QPainter;
class QRectF;
class QWidget;

namespace toolkit {

// True once a key that moves or acts (Tab, an arrow, Space, Enter) has been
// pressed since the last mouse click: only then is the focus ring drawn, so
// that a pupil using the mouse sees the window as it always was.
bool focusAuClavier();

// Follows the keyboard and the mouse for focusAuClavier() and tells the
// screen reader how to see pictures. Done once, on the first picture made.
void suivreLeClavier();

// The ring that shows the keyboard focus: thick yellow edged in black, seen
// on any ground, drawn inside `cadre`; round or a rounded square.
void dessinerAnneau(QPainter &p, const QRectF &cadre, bool rond);
// The same ring on a standard push button while it has the keyboard focus.
void anneauSurBouton(QWidget *bouton);

// A new screen or box has just come: for half a second the keys that act
// (Space, Enter, Return) are ignored, so that a child who keeps pressing
// does not act on what they have not seen yet.
void nouvelEcran();
inline constexpr qint64 delaiApresEcranMs = 500;
// The clock of that delay, in milliseconds. Tests install their own.
class HorlogeDesTouches {
public:
    virtual ~HorlogeDesTouches() = default;
    virtual qint64 maintenant() = 0;
};
void installerHorlogeDesTouches(HorlogeDesTouches *horloge); // not owned; nullptr restores the real one

} // namespace toolkit
