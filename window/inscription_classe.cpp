// SPDX-License-Identifier: GPL-3.0-or-later
// "Fichier › Inscrire une classe…": a class list read, what it will do shown,
// then each pupil registered as the welcome screen registers one, and a
// report.
#include "rules/players/listeclasse.h"
#include "system/classe.h"
#include "system/inscription.h"
#include "window/dialogue_classe.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"
#include "window/toolkit/choixfichier.h"

#include <QAction>
#include <QDir>

void TForm1::MenuInscrireClasseClick()
{
    // The dialog would stop the pupil while the game's clock runs on.
    if (partie.enCours) {
        toolkit::boites().message(this, tr("Une partie est en cours : inscrivez la classe entre deux parties."));
        return;
    }
    const QString chemin = toolkit::choixFichier().fichierALire(
        this, tr("Inscrire une classe"), QDir::homePath(), tr("Listes de classe (*.csv *.txt);;Tous les fichiers (*)"));
    if (chemin.isEmpty())
        return;
    const listeClasse::Lecture lecture = listeClasse::lire(inscription::lireListe(chemin));
    QDir().mkpath(dossiers.param);
    DialogueClasse dialogue(this, chemin, lecture, noms::listerInscrits(dossiers.eleves));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    // Weighed again against the folder as it is now: another computer may
    // have registered some meanwhile.
    QList<listeClasse::Nom> prevus = dialogue.prevus();
    QStringList aInscrire;
    for (const listeClasse::Nom &n : std::as_const(prevus))
        aInscrire << n.nom;
    const QList<listeClasse::Nom> maintenant = listeClasse::prevoir(aInscrire, noms::listerInscrits(dossiers.eleves));
    for (qsizetype i = 0; i < prevus.size(); ++i) {
        if (prevus[i].sort == listeClasse::Sort::AInscrire)
            prevus[i] = maintenant[i];
    }
    const inscription::Compte compte = inscription::inscrireListe(dossiers, prevus);
    rafraichirListe();
    toolkit::boites().message(this, inscription::rapport(compte));
}
