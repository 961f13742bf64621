// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/lignes.h"

namespace fichiers {

QList<QByteArray> lireLignesOctets(const QByteArray &contenu)
{
    QList<QByteArray> lignes;
    qsizetype debut = 0;
    const qsizetype n = contenu.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = contenu[i];
        if (c == '\n' || c == '\r') {
            lignes.append(contenu.mid(debut, i - debut));
            if (c == '\r' && i + 1 < n && contenu[i + 1] == '\n')
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(contenu.mid(debut));
    return lignes;
}

QStringList lireLignes(const QByteArray &contenu)
{
    // CR and LF never stand inside a UTF-8 sequence: the byte lines decoded
    // one by one are the text's lines.
    QStringList lignes;
    for (const QByteArray &ligne : lireLignesOctets(contenu))
        lignes.append(QString::fromUtf8(ligne));
    return lignes;
}

QByteArray ecrireLignes(const QStringList &lignes)
{
    QByteArray contenu;
    for (const QString &ligne : lignes) {
        contenu += ligne.toUtf8();
        contenu += "\r\n";
    }
    return contenu;
}

} // namespace fichiers
