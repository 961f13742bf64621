// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/nombres.h"

#include <limits>

namespace toolkit {

// Gathers the digits in 64 bits and narrows to int only after the range check, so `valeur` is
// written on success alone.
bool essayerLireEntier(const QString &texte, int &valeur)
{
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+')) {
        negatif = texte[i] == u'-';
        ++i;
    }
    if (i == texte.size())
        return false;
    qint64 n = 0;
    for (; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
        // 2147483648 passes here because, negated, it is the smallest int; stopping beyond it
        // keeps n from overflowing.
        if (n > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negatif)
        n = -n;
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    valeur = int(n);
    return true;
}

} // namespace toolkit
