// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds carried inside the program, reached by name.
#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace media {

// The picture of that name, decoded the first time it is asked for and then
// shared: every later call gives the same pixels without decoding again (the
// 21 beads of the abacus hold one picture). A name that is not embedded gives
// a null picture. Call it from the program's main thread.
QPixmap image(const QString &nom);

// The whole WAV file image of that sound, straight from the program's
// memory; empty for a name that is not embedded.
QByteArray son(const QString &nom);

} // namespace media
