// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/langue.h"

#include <QRegularExpression>

namespace langue {

// Reduces each language asked for to its bare code and takes the first the program has, the
// school's setting ahead of the system's list.
QString codeDeLaLangue(const QString &code)
{
    return code.trimmed().section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
}

QString choisirLangue(const QString &reglage, const QStringList &systeme, const QStringList &disponibles)
{
    QStringList voulues{reglage};
    voulues << systeme;
    for (const QString &voulue : std::as_const(voulues)) {
        const QString code = codeDeLaLangue(voulue);
        // An empty setting gives an empty code and is passed over.
        if (!code.isEmpty() && disponibles.contains(code))
            return code;
    }
    return QString::fromUtf16(francais);
}

} // namespace langue
