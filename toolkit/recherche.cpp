#include "toolkit/recherche.h"

namespace toolkit {

namespace {

// A parent's own children are looked at first, then the family of each
// child in turn, the same way down; the first match ends the search. Every
// bead move looks up a dozen beads by name, so no list of the window's
// objects is built.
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
