// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with the keyboard and with a screen reader, as the toolkit sees it:
// whether the focus is to be shown, and the screen reader's view of the
// picture components.
class QObject;

namespace toolkit {

// True once a key that moves or acts (Tab, an arrow, Space, Enter) has been
// pressed since the last mouse click: only then is the focus ring drawn, so
// that a pupil using the mouse sees the window as it always was.
bool focusAuClavier();

// Follows the keyboard and the mouse for focusAuClavier() and tells the
// screen reader how to see pictures. Done once, on the first picture made.
void suivreLeClavier();

} // namespace toolkit
