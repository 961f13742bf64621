// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

// The two contents the crash test's child saves in turn: what a pupil's file
// holds before and after a save. Long enough (about 70 KB) that a kill often
// falls inside the write.
inline QByteArray contenuBoucle(int numero)
{
    QByteArray c = "*_*\r\n" + QByteArray::number(numero + 1) + "\r\nTes résultats :\r\n";
    for (int i = 0; i < 3000; ++i)
        c += "Niveau " + QByteArray::number(numero + 1) + " : " + QByteArray::number(i % 60) + " points.\r\n";
    return c;
}
