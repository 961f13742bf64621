// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/inscription.h"
#include "rules/players/format.h"
#include "rules/players/lignes.h"
#include "system/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace inscription {

namespace {

QString nombreDEleves(qsizetype n) { return n == 1 ? QStringLiteral("1 élève") : QStringLiteral("%1 élèves").arg(n); }

} // namespace

void inscrire(const Dossiers &dossiers, const QString &nom, const QString &niveauTexte)
{
    const QString resultats = dossiers.eleves + nom;
    // Created only if no other computer has meanwhile.
    fichiers::creerExclusif(resultats, fichiers::ecrireLignes({QString::fromUtf16(format::marqueur), niveauTexte,
                                                               QString::fromUtf16(format::enteteResultats)}));
    try {
        fichiers::enregistrerAtomique(dossiers.parametres(nom), fichiers::ecrireLignes(format::parametresInitiaux()));
    } catch (const toolkit::Erreur &) {
        // Both files or neither: a pupil without parameters would be half
        // registered. The name was free, so the results file is new.
        QFile::remove(resultats);
        throw;
    }
}

QString lireListe(const QString &chemin)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    const QString vrai = QFileInfo(chemin).canonicalFilePath();
    const QFileInfo info(vrai);
    if (vrai.isEmpty() || !info.isFile())
        throw toolkit::Erreur(QStringLiteral("La liste «\u00A0%1\u00A0» n'existe pas.").arg(nom));
    if (info.size() > listeClasse::tailleMax)
        throw toolkit::Erreur(QStringLiteral("«\u00A0%1\u00A0» est trop gros pour une liste de classe.").arg(nom));
    const std::optional<QByteArray> octets = fichiers::lireBorne(vrai, listeClasse::tailleMax);
    if (!octets)
        throw toolkit::Erreur(QStringLiteral("La liste «\u00A0%1\u00A0» ne peut pas être lue.").arg(nom));
    return listeClasse::decoder(*octets);
}

Compte inscrireListe(const Dossiers &dossiers, const QList<listeClasse::Nom> &prevus)
{
    QDir().mkpath(dossiers.param); // a failure is said by each registration
    Compte compte;
    for (const listeClasse::Nom &n : prevus) {
        switch (n.sort) {
        case listeClasse::Sort::DejaInscrit: compte.dejaLa << n.nom; continue;
        case listeClasse::Sort::Refuse: compte.refuses << n; continue;
        case listeClasse::Sort::AInscrire: break;
        }
        try {
            inscrire(dossiers, n.nom, QStringLiteral("1"));
            compte.inscrits << n.nom;
        } catch (const fichiers::DejaInscrit &) {
            compte.dejaLa << n.nom;
        } catch (const toolkit::Erreur &e) {
            compte.echecs.append({n.nom, e.texte()});
        }
    }
    return compte;
}

QString rapport(const Compte &compte)
{
    QStringList lignes;
    lignes << (compte.inscrits.isEmpty() ? QStringLiteral("Aucun élève inscrit.")
                                         : QStringLiteral("%1 inscrit%2.")
                                               .arg(nombreDEleves(compte.inscrits.size()),
                                                    compte.inscrits.size() == 1 ? QString() : QStringLiteral("s")));
    if (!compte.dejaLa.isEmpty())
        lignes << QStringLiteral("%1 déjà inscrit%2, gardé%2 tel%3 quel%2.")
                      .arg(nombreDEleves(compte.dejaLa.size()),
                           compte.dejaLa.size() == 1 ? QString() : QStringLiteral("s"),
                           compte.dejaLa.size() == 1 ? QString() : QStringLiteral("s"));
    if (!compte.refuses.isEmpty()) {
        lignes << QStringLiteral("%1 non inscrit%2\u00A0:")
                      .arg(nombreDEleves(compte.refuses.size()),
                           compte.refuses.size() == 1 ? QString() : QStringLiteral("s"));
        for (const listeClasse::Nom &n : compte.refuses)
            lignes << QStringLiteral("  %1\u00A0: %2").arg(n.nom, n.raison);
    }
    if (!compte.echecs.isEmpty()) {
        lignes << QStringLiteral("%1 n'%2 pas pu être inscrit%3\u00A0:")
                      .arg(nombreDEleves(compte.echecs.size()),
                           compte.echecs.size() == 1 ? QStringLiteral("a") : QStringLiteral("ont"),
                           compte.echecs.size() == 1 ? QString() : QStringLiteral("s"));
        for (const auto &[nom, erreur] : compte.echecs)
            lignes << QStringLiteral("  %1\u00A0: %2").arg(nom, erreur);
    }
    return lignes.join(u'\n');
}

} // namespace inscription
