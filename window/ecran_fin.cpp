// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer of a game kept in the pupil's journal; the numbers missed
// listed on the end screen; and "Revoir mes erreurs", which asks them again
// on the same screens with no clock and no score, then comes back.
#include "rules/players/noms.h"
#include "system/journalfichier.h"
#include "window/tform1.h"
#include "window/toolkit/liaison.h"

#include <QLineEdit>
#include <QPushButton>

void TForm1::noterReponse(journal::Resultat resultat)
{
    // Only a game's answers: a review records nothing.
    if (!partie.enCours || !noms::nomDeFichierSur(partie.eleve)
        || partie.eleve == QString::fromUtf16(noms::aucunJoueur))
        return;
    const Exercice &e = *partie.exercice;
    const QString tape = Edit1->text();
    journal::Ligne ligne;
    ligne.date = QDateTime::currentDateTime();
    ligne.partie = partie.debut;
    ligne.niveau = partie.niveau;
    ligne.exercice = e.nomDansLeJournal();
    ligne.nombre = partie.nombrePropose;
    ligne.reponse = e.reponseDonnee(boulier, tape);
    ligne.boules = e.boulesDonnees(boulier);
    ligne.temps = partie.tempsEcoule - partie.debutDuNombre;
    ligne.aide = partie.reponseMontree;
    if (resultat != journal::Resultat::Juste)
        ligne.erreurs = journal::textesErreurs(e.diagnostiquer(partie.nombrePropose, boulier, tape));
    ligne.resultat = resultat;
    // A line that cannot be written (a full disk) is lost, and only it: the
    // game goes on, and its result is saved as ever.
    journal::ajouter(journal::chemin(dossiers.param, partie.eleve), ligne);
}

void TForm1::montrerManques()
{
    const bool manques = !partie.manques.empty();
    QStringList nombres;
    for (const int n : partie.manques)
        nombres << QString::number(n);
    const QString texte = QStringLiteral("Tu t'es trompé sur : %1.").arg(nombres.join(QStringLiteral(", ")));
    Label11->setCaption(manques ? texte : QString());
    Label11->setAccessibleName(manques ? texte : QString());
    Label11->setVisible(manques);
    BitBtn7->setVisible(manques);
}

void TForm1::BitBtn7Click()
{
    if (partie.enCours || partie.manques.empty())
        return;
    Fini->hide();
    partie.commencerRevue();
    proposer1();
}

void TForm1::suivante()
{
    if (!partie.revueFinie()) {
        proposer1();
        return;
    }
    partie.finirRevue();
    partie.saisieBloquee = true;
    Image2->hide();
    Button2->hide();
    BitBtn5->hide();
    montrerManques();
    Fini->show();
}
