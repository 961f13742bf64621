// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ressources.h"
#include "system/langue.h"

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

// A picture or a sound of the language shown when it has one of its own
// (media/LANGUAGE/, the same names), else the one of media/images or
// media/sons.
QString chemin(const QString &sorte, const QString &fichier)
{
    const QString propre = QStringLiteral(":/media/%1/%2/%3").arg(langue::enVigueur(), sorte, fichier);
    return QResource(propre).isValid() ? propre : QStringLiteral(":/media/%1/%2").arg(sorte, fichier);
}

} // namespace

QPixmap image(const QString &nom)
{
    QHash<QString, QPixmap> &cache = imagesDecodees();
    const QString ressource = chemin(QStringLiteral("images"), nom + QStringLiteral(".png"));
    if (const auto trouvee = cache.constFind(ressource); trouvee != cache.cend())
        return *trouvee;

    QPixmap pixmap;
    QResource res(ressource);
    if (res.isValid())
        pixmap.loadFromData(res.uncompressedData(), "PNG");
    // Without an application no picture can be made, and a picture must not
    // outlive it: the pictures go when it ends.
    if (!pixmap.isNull()) {
        if (cache.isEmpty())
            qAddPostRoutine([] { imagesDecodees().clear(); });
        cache.insert(ressource, pixmap);
    }
    return pixmap;
}

QByteArray son(const QString &nom)
{
    QResource res(chemin(QStringLiteral("sons"), nom + QStringLiteral(".wav")));
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

} // namespace media
