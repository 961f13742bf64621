// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer of a game kept in the pupil's journal; the numbers missed
// listed on the end screen; and "Revoir mes erreurs", which asks them again
// on the same screens with no clock and no score, then comes back.
#include "rules/players/noms.h"
#include "system/journalfichier.h"
#include "system/son.h"
#include "system/wav.h"
#include "window/paroles.h"
#include "window/ressources.h"
#include "window/textes.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"
#include "window/toolkit/liaison.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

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
    // game goes on, and its result is saved as ever. The teacher is told at
    // the end of the game, once in the program's run.
    QString raison;
    if (!journal::ajouter(journal::chemin(dossiers.param, partie.eleve), ligne, &raison) && journalEnEchec_.isEmpty()
        && !journalSignale_)
        journalEnEchec_ = textes::journalNonEcrit(partie.eleve, raison);
}

void TForm1::signalerJournal()
{
    if (journalEnEchec_.isEmpty() || journalSignale_)
        return;
    journalSignale_ = true;
    const QString texte = std::exchange(journalEnEchec_, QString());
    toolkit::boites().message(this, texte);
}

void TForm1::montrerManques(bool revueFaite)
{
    // The points in large figures, what comes next, then the numbers to
    // review, or that they were.
    const ResultatPartie r = resultatDePartie(partie.eleve, partie.niveau, partie.points, partie.rythme);
    LabelPoints->setCaption(textes::points(partie.points));
    LabelPoints->show();
    const bool manques = !partie.manques.empty() && !revueFaite;
    QString texte = textes::apresLaPartie(r);
    if (revueFaite)
        texte += QLatin1Char('\r') + textes::revueFaite();
    else if (manques)
        texte += QLatin1Char('\r') + textes::nombresARevoir(partie.manques);
    Label11->setCaption(texte);
    Label11->setAccessibleName(texte);
    Label11->show();
    BitBtn7->setVisible(!partie.manques.empty()); // the review may be played again
}

void TForm1::direApresLaPartie(const ResultatPartie &r)
{
    // The teacher turned the voice off for this pupil.
    if (!reglages.voix)
        return;
    QList<QByteArray> pieces;
    for (const QString &nom : paroles::apresLaPartie(r))
        pieces << media::son(nom);
    const QByteArray phrase = media::enchainerWav(pieces);
    if (phrase.isEmpty())
        return;
    // The end screen is painted before its sentence is heard: the sound
    // holds the window until its end.
    repaint();
    media::lecteurSon().jouer(phrase);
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
    cacherReaction(); // the review's last reply is not the end screen's
    montrerManques(true);
    Fini->show();
}
