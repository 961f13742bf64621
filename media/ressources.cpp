// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ressources.h"

#include <QFile>
#include <QResource>

namespace media {

QPixmap image(const QString &nom)
{
    QPixmap pixmap;
    QResource res(QStringLiteral(":/media/images/") + nom + QStringLiteral(".png"));
    // Qt's resource compiler may store the file compressed, while loadFromData needs the PNG bytes
    // themselves, hence uncompressedData, as for the sounds below.
    if (res.isValid())
        pixmap.loadFromData(res.uncompressedData(), "PNG");
    return pixmap;
}

QByteArray son(const QString &nom)
{
    QResource res(QStringLiteral(":/media/sons/") + nom + QStringLiteral(".wav"));
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

} // namespace media
