// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/journalfichier.h"
#include "rules/erreur.h"
#include "system/fichiers.h"
#include "system/verrou.h"

#include <QCoreApplication>
#include <QFileInfo>

// Adds a line to a journal in ordered steps: make the folder, take the lock, append, then shorten
// a file grown too long. A failure in the first three logs a warning and returns false with a
// translated reason; a failed shortening is only logged, since the line is already written.
Q_LOGGING_CATEGORY(lcJournal, "tavelune.journal")

namespace journal {

bool ajouter(const QString &chemin, const Ligne &ligne, QString *raison)
{
    const auto echec = [raison](const QString &pourquoi) {
        if (raison)
            *raison = pourquoi;
        return false;
    };
    const QString dossier = QFileInfo(chemin).absolutePath();
    // The lock file sits beside the journal, so the folder must exist first.
    if (const std::error_code e = fichiers::creerDossiers(dossier)) {
        qCWarning(lcJournal) << "dossier du journal impossible à créer :" << dossier << e.message().c_str();
        return echec(QCoreApplication::translate("journal", "le dossier « %1 » ne peut pas être créé").arg(dossier));
    }
    // Kept to the end of the function: a rewrite renames a new file into place, and a line
    // appended meanwhile to the old one would be lost.
    const verrou::Verrou verrou(chemin + QString::fromUtf16(extensionVerrou), verrou::attenteJournal);
    if (verrou.etat() == verrou::Verrou::Echec) {
        qCWarning(lcJournal) << "verrou impossible :" << chemin << verrou.erreur().message().c_str();
        return echec(QCoreApplication::translate("journal", "le fichier « %1 » ne peut pas être créé")
                         .arg(chemin + QString::fromUtf16(extensionVerrou)));
    }
    if (verrou.etat() == verrou::Verrou::Occupe) {
        qCWarning(lcJournal) << "verrou toujours pris :" << chemin;
        return echec(QCoreApplication::translate("journal", "un autre ordinateur le garde trop longtemps"));
    }
    // The header is written only if the file is empty, once any unfinished line is cut; the result
    // is the size after the append.
    const std::optional<qint64> taille =
        fichiers::ajouterLignes(chemin, entete().toUtf8() + "\r\n", ecrireLigne(ligne));
    if (!taille) {
        qCWarning(lcJournal) << "ligne du journal perdue :" << chemin;
        return echec(QCoreApplication::translate("journal", "le fichier « %1 » ne peut pas être écrit (disque plein ?)")
                         .arg(chemin));
    }
    // If this fails, the next append measures the size again and retries.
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
