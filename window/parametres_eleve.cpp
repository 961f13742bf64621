// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's settings in the window: the school's file read at the start
// (data folder, default pace, locks), the pupil's parameters file read when
// they are chosen, "Paramètres individuels…" that writes it, and the pace
// in force (with no clock, "J'ai fini" ends the game).
#include "rules/erreur.h"
#include "rules/players/format.h"
#include "rules/players/noms.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "window/dialogue_parametres.h"
#include "window/tform1.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcParametres, "tavelune.parametres")

void TForm1::preparerParametres()
{
    etablissement = etablissementDuSysteme();
    for (const QString &a : std::as_const(etablissement.avertissements))
        qCWarning(lcParametres) << "réglages de l'établissement :" << a;
    const QString eleves = classe::dossierDesEleves(lancement.dossier, etablissement);
    dossiers = Dossiers::de(eleves);
    // A class folder other than the usual one is said on the welcome
    // screen: a teacher with several classes sees which one is open.
    const QString parDefaut = dossierParDefaut(classe::alentours());
    if (parDefaut.isEmpty() || QDir(eleves).absolutePath() != QDir(parDefaut).absolutePath()) {
        LabelDossier = new QLabel(Entree);
        LabelDossier->setObjectName(QStringLiteral("LabelDossier"));
        LabelDossier->setTextFormat(Qt::PlainText);
        LabelDossier->setText(
            tr("Dossier de la classe : %1").arg(QDir::toNativeSeparators(QDir(eleves).absolutePath())));
        LabelDossier->setToolTip(LabelDossier->text());
        LabelDossier->setGeometry(8, 640 - 18, 540, 18);
        LabelDossier->show();
    }

    // What the school locked is hidden, and disabled so that nothing
    // triggers it, unless a teacher started the program.
    if (lancement.enseignant)
        return;
    const auto verrouiller = [](QAction *action, bool verrou) {
        if (verrou) {
            action->setVisible(false);
            action->setEnabled(false);
        }
    };
    verrouiller(MenuItem5, etablissement.verrous.niveaux);
    verrouiller(MenuItem9, etablissement.verrous.niveaux);
    verrouiller(MenuItem8, etablissement.verrous.parametres);
    verrouiller(MenuItem11, etablissement.verrous.bilan);
}

Rythme TForm1::rythmeEnVigueur() const
{
    return reglages.rythme.value_or(etablissement.rythme.value_or(Rythme::Normal));
}

void TForm1::majMenuParametres()
{
    const bool verrouille = etablissement.verrous.parametres && !lancement.enseignant;
    MenuItem8->setEnabled(!verrouille && eleveJouable() && !partie.enCours);
}

void TForm1::chargerParametres()
{
    // Whatever the file holds, the pupil plays: a file missing, unreadable
    // or not understood gives the defaults, and the log says why.
    reglages = {};
    if (!eleve.choisi() || !noms::nomDeFichierSur(eleve.nom))
        return;
    const QString chemin = dossiers.parametres(eleve.nom);
    if (!fichiers::estFichier(chemin))
        return;
    QByteArray contenu;
    try {
        contenu = fichiers::lireFichier(chemin);
    } catch (const toolkit::Erreur &e) {
        qCWarning(lcParametres) << e.texte();
        return;
    }
    const parametrage::Lecture lu = parametrage::lire(contenu);
    for (const QString &a : lu.avertissements)
        qCWarning(lcParametres) << chemin << ":" << a;
    reglages = lu.reglages;
}

void TForm1::MenuItem8Click()
{
    majMenuParametres();
    if (!MenuItem8->isEnabled())
        return;
    const QString chemin = dossiers.parametres(eleve.nom);
    // Read again: the file may have changed since the pupil was chosen
    // (another computer on a shared folder); its other lines are kept.
    const QByteArray ancien = fichiers::estFichier(chemin) ? fichiers::lireFichier(chemin) : QByteArray();
    const parametrage::Reglages lus = parametrage::lire(ancien).reglages;
    const Rythme parDefaut = etablissement.rythme.value_or(Rythme::Normal);

    DialogueParametres dialogue(this, eleve.nom, lus.rythme.value_or(parDefaut), lus.voix);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    parametrage::Reglages choisis;
    choisis.voix = dialogue.voix();
    // A pupil who followed the school's pace keeps following it while the
    // teacher leaves it as shown.
    if (lus.rythme || dialogue.rythme() != parDefaut)
        choisis.rythme = dialogue.rythme();
    QDir().mkpath(dossiers.param);
    fichiers::enregistrerAtomique(chemin, parametrage::ecrire(ancien, choisis));
    reglages = choisis;
    afficherTitre();
}
