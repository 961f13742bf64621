// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a class list brought to "Inscrire une classe". Whatever they
// hold, every name the plan registers is one registration accepts, none is
// planned twice, and two names to register never differ by letter case
// alone.
#include "rules/players/listeclasse.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const listeClasse::Lecture lecture = listeClasse::lire(listeClasse::decoder(octets));
    if (lecture.colonneNom >= lecture.entetes.size() || lecture.colonnePrenom >= lecture.entetes.size())
        std::abort();
    const QStringList lus = listeClasse::noms(lecture, lecture.colonneNom, lecture.colonnePrenom);
    // The first name read stands for a pupil registered already.
    const QStringList inscrits = lus.isEmpty() ? QStringList{} : QStringList{lus.first()};
    const QList<listeClasse::Nom> plan = listeClasse::prevoir(lus, inscrits);
    if (plan.size() != lus.size())
        std::abort();
    QSet<QString> replies;
    for (const listeClasse::Nom &n : plan) {
        if (n.sort == listeClasse::Sort::Refuse && n.raison.isEmpty())
            std::abort();
        if (n.sort != listeClasse::Sort::AInscrire)
            continue;
        if (noms::refusInscription(n.nom, false) != noms::Refus::Accepte || n.nom != noms::formeInscrite(n.nom))
            std::abort();
        if (replies.contains(n.nom.toCaseFolded()) || inscrits.contains(n.nom))
            std::abort();
        replies.insert(n.nom.toCaseFolded());
    }
    return 0;
}
