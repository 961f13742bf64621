// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ressources.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QResource>

namespace media {

namespace {

QHash<QString, QPixmap> &imagesDecodees()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

} // namespace

QPixmap image(const QString &nom)
{
    QHash<QString, QPixmap> &cache = imagesDecodees();
    if (const auto trouvee = cache.constFind(nom); trouvee != cache.cend())
        return *trouvee;

    QPixmap pixmap;
    QResource res(QStringLiteral(":/media/images/") + nom + QStringLiteral(".png"));
    if (res.isValid())
        pixmap.loadFromData(res.uncompressedData(), "PNG");
    // Without an application no picture can be made, and a picture must not
    // outlive it: the pictures go when it ends.
    if (!pixmap.isNull()) {
        if (cache.isEmpty())
            qAddPostRoutine([] { imagesDecodees().clear(); });
        cache.insert(nom, pixmap);
    }
    return pixmap;
}

QByteArray son(const QString &nom)
{
    QResource res(QStringLiteral(":/media/sons/") + nom + QStringLiteral(".wav"));
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

} // namespace media
