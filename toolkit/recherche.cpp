#include "toolkit/recherche.h"

namespace toolkit {

QObject *trouverComposant(const QObject *proprietaire, QStringView nom)
{
    if (!proprietaire || nom.isEmpty())
        return nullptr;
    const auto enfants = proprietaire->findChildren<QObject *>();
    for (QObject *o : enfants) {
        if (QStringView(o->objectName()).compare(nom, Qt::CaseInsensitive) == 0)
            return o;
    }
    return nullptr;
}

} // namespace toolkit
