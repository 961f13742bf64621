// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/partage.h"
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"
#include "system/fichiers.h"
#include "system/systeme.h"
#include "system/verrou.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace partage {

namespace {

// Under the lock, a pupil's file found missing or cut short is read again
// for this long (ms) before it is believed: a file system whose rename is
// not atomic (FUSE, some network shares) shows either for a moment when a
// copy was killed in the middle of one.
constexpr int relectureMax = 2000;

// The folder's lock, or the error that names `chemin`.
void verifier(const verrou::Verrou &v, const QString &chemin)
{
    if (v.etat() == verrou::Verrou::Echec)
        fichiers::echecEcriture(chemin, v.erreur(), "verrou");
    if (v.etat() == verrou::Verrou::Occupe)
        throw toolkit::Erreur(QCoreApplication::translate(
                                  "fichiers",
                                  "Impossible d'enregistrer le fichier « %1 » : un autre ordinateur garde le dossier "
                                  "de la classe occupé. Réessayez dans un moment.")
                                  .arg(chemin));
}

} // namespace

Enregistrement enregistrementDe(const ResultatPartie &r)
{
    Enregistrement e;
    e.nouvelles = {resultats::ecrireLigne(r.niveauJoue, r.points, r.rythme).toUtf8()};
    e.niveau.valeur = r.niveauSuivant;
    if (r.niveauSuivant > r.niveauJoue)
        e.niveau.passe = r.niveauJoue;
    return e;
}

fusion::Etat enregistrer(const QString &chemin, const Enregistrement &e)
{
    const QString dossier = QFileInfo(chemin).absolutePath();
    const verrou::Verrou verrou(dossier + QLatin1Char('/') + QString::fromUtf16(fichiers::dossierDeTravail)
                                    + QLatin1Char('/') + QString::fromUtf16(nomDuVerrou),
                                verrou::attenteEnregistrement);
    verifier(verrou, chemin);
    std::optional<fusion::Etat> disque;
    for (int attendu = 0;; attendu += 50) {
        try {
            if (fichiers::estFichier(chemin)) {
                resultats::Fichier lu = resultats::lire(fichiers::lireFichier(chemin), chemin);
                disque = fusion::Etat{lu.niveau, std::move(lu.corps)};
                break;
            }
            // Never loaded here, something else than a file in its place,
            // or truly gone.
            if (!e.base || QFileInfo::exists(chemin) || attendu >= relectureMax)
                break;
        } catch (const toolkit::Erreur &) {
            if (attendu >= relectureMax)
                throw;
        }
        systeme::systeme().patienter(50);
    }
    fusion::Etat ecrit = fusion::fusionner(e.base, disque, e.corpsLocal, e.nouvelles, e.niveau);
    fichiers::enregistrerAtomique(chemin, resultats::ecrire(ecrit.niveau, ecrit.corps));
    return ecrit;
}

} // namespace partage
