// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/recherche.h"

#include <QHash>
#include <QPointer>

namespace toolkit {

namespace {

// A parent's own children are looked at first, then the family of each
// child in turn, the same way down; the first match ends the search, so no
// list of the window's objects is built.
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

bool descendDe(const QObject *objet, const QObject *ancetre)
{
    for (const QObject *p = objet->parent(); p; p = p->parent()) {
        if (p == ancetre)
            return true;
    }
    return false;
}

// The last answer for each owner and name, so that looking the same
// component up again does not walk the window's tree. An answer is used
// again only while it still holds: the object lives, bears that name and
// belongs to that owner; otherwise the tree is walked anew.
struct Cle {
    const QObject *proprietaire;
    QString nom; // case-folded
    bool operator==(const Cle &) const = default;
};
size_t qHash(const Cle &c, size_t graine = 0) { return qHashMulti(graine, c.proprietaire, c.nom); }

QHash<Cle, QPointer<QObject>> &reponses()
{
    static QHash<Cle, QPointer<QObject>> r;
    return r;
}

} // namespace

QObject *trouverComposant(const QObject *proprietaire, QStringView nom)
{
    if (!proprietaire || nom.isEmpty())
        return nullptr;
    Cle cle{proprietaire, nom.toString().toCaseFolded()};
    auto &memoire = reponses();
    if (const auto r = memoire.constFind(cle); r != memoire.cend()) {
        QObject *objet = r->data();
        if (objet && QStringView(objet->objectName()).compare(nom, Qt::CaseInsensitive) == 0
            && descendDe(objet, proprietaire))
            return objet;
    }
    QObject *trouve = chercher(proprietaire, nom);
    if (trouve)
        memoire.insert(std::move(cle), trouve);
    else
        memoire.remove(cle);
    return trouve;
}

} // namespace toolkit
