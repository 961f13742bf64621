// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QStringView>

namespace toolkit {

// Finds a component owned by `proprietaire` (at any depth) by its name,
// ignoring letter case: the first one met when the owner's own children come
// before their children, and each child's family is searched in turn. Returns
// nullptr when none has that name or the one found is not of kind T.
QObject *trouverComposant(const QObject *proprietaire, QStringView nom);

template <class T>
T *trouver(const QObject *proprietaire, QStringView nom)
{
    return qobject_cast<T *>(trouverComposant(proprietaire, nom));
}

} // namespace toolkit
