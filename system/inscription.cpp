// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/inscription.h"
#include "rules/players/format.h"
#include "rules/players/lignes.h"
#include "system/fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace inscription {

// Registers pupils, singly or from a class list, and words the result. inscrireListe takes names
// already sorted, hands those to register to inscrire and files each outcome in a Compte, which
// rapport turns into text. A registration makes two files, results first: its exclusive creation
// claims the name against other computers, and it is removed again if the parameters cannot be
// written.
void inscrire(const Dossiers &dossiers, const QString &nom, const QString &niveauTexte)
{
    const QString resultats = dossiers.eleves + nom;
    // Created only if no other computer has meanwhile.
    fichiers::creerExclusif(resultats, fichiers::ecrireLignes({QString::fromUtf16(format::marqueur), niveauTexte,
                                                               QString::fromUtf16(format::enteteResultats)}));
    // The creation stays outside this try: were its DejaInscrit caught here, the handler would
    // delete the results of the pupil who already has the name.
    try {
        // Unlike the results file, this one may replace a parameters file already there under the
        // same name.
        fichiers::enregistrerAtomique(dossiers.parametres(nom), fichiers::ecrireLignes(format::parametresInitiaux()));
    } catch (const toolkit::Erreur &) {
        // Both files or neither: a pupil without parameters would be half
        // registered. The name was free, so the results file is new.
        QFile::remove(resultats);
        // Passes on the same error with its own type, for the caller's handlers.
        throw;
    }
}

QString lireListe(const QString &chemin)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    // Resolves links first, because lireBorne follows none; the result is empty when the file does
    // not exist. Messages keep the path as it was given.
    const QString vrai = QFileInfo(chemin).canonicalFilePath();
    const QFileInfo info(vrai);
    if (vrai.isEmpty() || !info.isFile())
        throw toolkit::Erreur(QCoreApplication::translate("inscription", "La liste « %1 » n'existe pas.").arg(nom));
    // Checked ahead of the read to give its own sentence, since lireBorne returns nothing without
    // saying why. The read applies the bound again, in case the file has grown since.
    if (info.size() > listeClasse::tailleMax)
        throw toolkit::Erreur(
            QCoreApplication::translate("inscription", "« %1 » est trop gros pour une liste de classe.").arg(nom));
    const std::optional<QByteArray> octets = fichiers::lireBorne(vrai, listeClasse::tailleMax);
    if (!octets)
        throw toolkit::Erreur(
            QCoreApplication::translate("inscription", "La liste « %1 » ne peut pas être lue.").arg(nom));
    return listeClasse::decoder(*octets);
}

Compte inscrireListe(const Dossiers &dossiers, const QList<listeClasse::Nom> &prevus)
{
    QDir().mkpath(dossiers.param); // a failure is said by each registration
    Compte compte;
    for (const listeClasse::Nom &n : prevus) {
        // `continue` here goes on to the next name of the list, so only AInscrire reaches the
        // registration below.
        switch (n.sort) {
        case listeClasse::Sort::DejaInscrit: compte.dejaLa << n.nom; continue;
        case listeClasse::Sort::Refuse: compte.refuses << n; continue;
        case listeClasse::Sort::AInscrire: break;
        }
        try {
            inscrire(dossiers, n.nom, QStringLiteral("1"));
            compte.inscrits << n.nom;
        } catch (const fichiers::DejaInscrit &) {
            // Another computer may have taken the name since the list was sorted. This handler
            // must come before the next, as DejaInscrit derives from toolkit::Erreur and would
            // otherwise be counted as a failure.
            compte.dejaLa << n.nom;
        } catch (const toolkit::Erreur &e) {
            // The failure is kept with its sentence and the loop goes on to the other pupils.
            compte.echecs.append({n.nom, e.texte()});
        }
    }
    return compte;
}

QString rapport(const Compte &compte)
{
    QStringList lignes;
    // This line is written even when nobody was registered; the groups below appear only when they
    // hold someone.
    lignes << (compte.inscrits.isEmpty() ? QCoreApplication::translate("inscription", "Aucun élève inscrit.")
                                         : QCoreApplication::translate("inscription", "%Ln élève(s) inscrit(s).",
                                                                       nullptr, int(compte.inscrits.size())));
    if (!compte.dejaLa.isEmpty())
        lignes << QCoreApplication::translate("inscription", "%Ln élève(s) déjà inscrit(s), gardé(s) tel(s) quel(s).",
                                              nullptr, int(compte.dejaLa.size()));
    // One pass of arg(): a "%2" in a name stays as typed.
    const QString ligne = QCoreApplication::translate("inscription", "  %1 : %2");
    if (!compte.refuses.isEmpty()) {
        lignes << QCoreApplication::translate("inscription", "%Ln élève(s) non inscrit(s) :", nullptr,
                                              int(compte.refuses.size()));
        for (const listeClasse::Nom &n : compte.refuses)
            lignes << ligne.arg(n.nom, n.raison);
    }
    if (!compte.echecs.isEmpty()) {
        lignes << QCoreApplication::translate(
            "inscription", "%Ln élève(s) n'a (n'ont) pas pu être inscrit(s) :", nullptr, int(compte.echecs.size()));
        for (const auto &[nom, erreur] : compte.echecs)
            lignes << ligne.arg(nom, erreur);
    }
    return lignes.join(u'\n');
}

} // namespace inscription
