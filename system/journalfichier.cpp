// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/journalfichier.h"
#include "rules/erreur.h"
#include "system/fichiers.h"
#include "system/verrou.h"

Q_LOGGING_CATEGORY(lcJournal, "tavelune.journal")

namespace journal {

bool ajouter(const QString &chemin, const Ligne &ligne)
{
    const verrou::Verrou verrou(chemin + QString::fromUtf16(extensionVerrou), verrou::attenteJournal);
    if (verrou.etat() == verrou::Verrou::Echec) {
        qCWarning(lcJournal) << "verrou impossible :" << chemin << verrou.erreur().message().c_str();
        return false;
    }
    if (verrou.etat() == verrou::Verrou::Occupe) {
        qCWarning(lcJournal) << "verrou toujours pris :" << chemin;
        return false;
    }
    const std::optional<qint64> taille =
        fichiers::ajouterLignes(chemin, entete().toUtf8() + "\r\n", ecrireLigne(ligne));
    if (!taille) {
        qCWarning(lcJournal) << "ligne du journal perdue :" << chemin;
        return false;
    }
    if (*taille > tailleMax) {
        try {
            fichiers::enregistrerAtomique(chemin, raccourcir(fichiers::lireFichier(chemin)));
        } catch (const toolkit::Erreur &e) {
            qCWarning(lcJournal) << "journal impossible à raccourcir :" << e.what();
        }
    }
    return true;
}

} // namespace journal
