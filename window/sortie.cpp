// SPDX-License-Identifier: GPL-3.0-or-later
// Games that could not be saved when the program ended: the teacher is asked
// first, and a game kept aside in the working folder is written into its
// pupil's file at the next start that can.
#include "rules/erreur.h"
#include "rules/players/attente.h"
#include "rules/players/noms.h"
#include "rules/players/parametres.h"
#include "system/fichiers.h"
#include "system/partage.h"
#include "system/systeme.h"
#include "system/verrou.h"
#include "window/textes.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

const QString prefixeAttente = QString::fromUtf16(attente::prefixeAttente);
const QString prefixeReprise = QString::fromUtf16(attente::prefixeReprise);

QString dossierDeTravail(const QString &dossier) { return dossier + QString::fromUtf16(fichiers::dossierDeTravail); }

QString auHasard() { return QString::number(QRandomGenerator::global()->generate64(), 36); }

// "Léa", "Léa et Zoé", "Léa, Noé et Zoé".
QString enumerer(const QStringList &noms)
{
    if (noms.size() < 2)
        return noms.value(0);
    return noms.mid(0, noms.size() - 1).join(QStringLiteral(", ")) + TForm1::tr(" et ") + noms.last();
}

// A file taken over by a copy that is no longer running, or long ago.
bool repriseAbandonnee(const QFileInfo &info)
{
    return verrou::fichierAbandonne(info.filePath(), verrou::proprietaireDuNom(info.fileName(), prefixeReprise),
                                    verrou::regleRestes);
}

} // namespace

bool TForm1::sortieAcceptee()
{
    arreterPartie();
    toolkit::executerGestionnaire([this] { enregistrer(); });
    const QStringList eleves = elevesEnAttente();
    if (eleves.isEmpty())
        return true;
    if (!toolkit::boites().question(this,
                                    textes::resultatsNonEnregistres(enumerer(eleves)) + tr(" Quitter quand même ?")))
        return false;
    // Kept aside when the folder takes it; the next start writes it in.
    const bool garde = toolkit::executerGestionnaire([this] {
        const QString travail = dossierDeTravail(dossiers.eleves);
        QDir().mkpath(travail);
        fichiers::enregistrerAtomique(travail + QLatin1Char('/') + prefixeAttente + auHasard(),
                                      attente::ecrire(eleve.enAttente));
    });
    if (garde)
        eleve.enAttente.clear();
    return true;
}

void TForm1::reprendreAttente()
{
    const QDir travail(dossierDeTravail(dossiers.eleves));
    // Each kept file is first taken by one copy, renamed to its name: two
    // copies starting at once never write the same game twice.
    const QString miens = prefixeReprise + QString::fromLatin1(systeme::systeme().hote()) + QLatin1Char('-')
                          + QString::number(systeme::systeme().processus()) + QLatin1Char('-');
    QStringList pris;
    const auto restes = travail.entryInfoList({prefixeAttente + QLatin1Char('*'), prefixeReprise + QLatin1Char('*')},
                                              QDir::Files | QDir::Hidden);
    for (const QFileInfo &reste : restes) {
        if (reste.fileName().startsWith(prefixeReprise) && !repriseAbandonnee(reste))
            continue;
        const QString nom = travail.filePath(miens + auHasard());
        if (QFile::rename(reste.filePath(), nom))
            pris.append(nom);
    }
    for (const QString &fichier : std::as_const(pris)) {
        QByteArray contenu;
        try {
            contenu = fichiers::lireFichier(fichier);
        } catch (const toolkit::Erreur &) {
            continue;
        }
        std::vector<ResultatPartie> restants;
        for (const ResultatPartie &r : attente::lire(contenu)) {
            try {
                partage::enregistrer(dossiers.eleves + r.eleve, partage::enregistrementDe(r));
            } catch (const toolkit::Erreur &erreur) {
                qCWarning(lcFichiers) << "partie gardée de côté non écrite :" << erreur.texte();
                restants.push_back(r);
            }
        }
        if (restants.empty()) {
            QFile::remove(fichier);
            continue;
        }
        // What still cannot be written waits for another start.
        try {
            fichiers::enregistrerAtomique(fichier, attente::ecrire(restants));
        } catch (const toolkit::Erreur &erreur) {
            qCWarning(lcFichiers) << erreur.texte();
        }
        QFile::rename(fichier, travail.filePath(prefixeAttente + auHasard()));
    }
}
