// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/recherche.h"

namespace toolkit {

namespace {

// Depth-first, stopping at the first match: every bead move looks up a
// dozen beads by name, so no list of the window's objects is built.
QObject *chercher(const QObject *parent, QStringView nom)
{
    for (QObject *enfant : parent->children()) {
        if (QStringView(enfant->objectName()).compare(nom, Qt::CaseInsensitive) == 0)
            return enfant;
    }
    for (QObject *enfant : parent->children()) {
        if (QObject *trouve = chercher(enfant, nom))
            return trouve;
    }
    return nullptr;
}

} // namespace

QObject *trouverComposant(const QObject *proprietaire, QStringView nom)
{
    if (!proprietaire || nom.isEmpty())
        return nullptr;
    return chercher(proprietaire, nom);
}

} // namespace toolkit
