// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds carried inside the program, reached by name.
#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace media {

// Decodes the picture of that name anew at every call; nothing is cached.
// A name that is not embedded gives a null picture.
QPixmap image(const QString &nom);

// The whole WAV file image of that sound, straight from the program's
// memory; empty for a name that is not embedded.
QByteArray son(const QString &nom);

} // namespace media
