// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file: the level to play next and the history of results,
// loaded when the pupil is chosen and written back whole at each save.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "exercises/finpartie.h"
#include "players/fichierresultats.h"
#include "players/fichiers.h"
#include "players/format.h"
#include "players/noms.h"
#include "toolkit/erreurs.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace {

// The body to write for the pupil shown: as loaded, byte for byte, unless
// the pupil edited the box, which cannot hold every line unchanged. The raw
// text, not the plain-text view, which turns no-break spaces into spaces and
// line separators into line breaks.
QList<QByteArray> corpsAffiche(const QPlainTextEdit *memo)
{
    if (!memo->document()->isModified())
        return etat.corpsLu;
    return resultats::corpsDuMemo(resultats::lignesDuTexteBrut(memo->document()->toRawText()), etat.corpsLu);
}

} // namespace

void TForm1::arreterPartie()
{
    // The game ends here, and its result is computed here only: every later
    // save event writes this same result, to the pupil who played it.
    if (!etat.partieEnCours)
        return;
    Timer2->stop();
    etat.partieEnCours = false;
    etat.saisieBloquee = 1;
    const ResultatPartie r = resultatDePartie(etat.elevePartie, etat.niveauPartie, etat.points);
    if (r.eleve == etat.joueur)
        etat.niveau = r.niveauSuivant;
    if (r.points != 0)
        etat.resultatsEnAttente.push_back(r);
}

void TForm1::enregistrer()
{
    auto &enAttente = etat.resultatsEnAttente;
    while (!enAttente.empty()) {
        const ResultatPartie r = enAttente.front();
        if (r.eleve != QString::fromUtf16(noms::aucunJoueur) && noms::nomDeFichierSur(r.eleve)) {
            const bool affiche = r.eleve == etat.joueur;
            if (affiche && etat.fichierAbime)
                break; // kept until the teacher has mended the file
            // The history shown is the pupil's, with what was typed into it;
            // another pupil's is taken from the file as it stands.
            QList<QByteArray> corps;
            if (affiche) {
                corps = corpsAffiche(Memo1);
            } else {
                const QString chemin = etat.dossierEleves + r.eleve;
                if (fichiers::estFichier(chemin))
                    corps = fichiers::lireLignesOctets(fichiers::lireFichier(chemin)).mid(2);
            }
            // On failure the error leaves here with the result still waiting,
            // so the next save event tries again.
            fichiers::enregistrerAtomique(etat.dossierEleves + r.eleve,
                                          resultats::ecrire(r.niveauSuivant, corps, r.ligne()));
            enAttente.erase(enAttente.begin());
            if (affiche)
                chargeinfos();
        } else {
            enAttente.erase(enAttente.begin());
        }
    }
    etat.resultatEnregistre = enAttente.empty() ? 1 : 0;
}

void TForm1::chargeinfos()
{
    Memo1->clear();
    etat.corpsLu.clear();
    etat.joueur = ComboBox1->currentText();
    etat.fichierAbime = false;
    if (!noms::nomDeFichierSur(etat.joueur))
        return;
    const QString chemin = etat.dossierEleves + etat.joueur;
    if (!fichiers::estFichier(chemin))
        return;

    const QByteArray contenu = fichiers::lireFichier(chemin);
    // Playing on would write this pupil's file back from an empty history:
    // nothing is played or written until it is mended.
    etat.fichierAbime = true;
    BitBtn1->setEnabled(false);
    const resultats::Fichier lu = resultats::lire(contenu, chemin);
    etat.fichierAbime = false;
    etat.niveau = lu.niveau;
    etat.corpsLu = lu.corps;
    Memo1->setPlainText(resultats::texteDuMemo(lu.corps));
    Memo1->document()->setModified(false);
    BitBtn1->setEnabled(true);
    afficherTitre();
}

void TForm1::afficherTitre()
{
    setWindowTitle(QStringLiteral(" Morvane. Tu es ") + etat.joueur + QStringLiteral(" et tu joues au niveau ")
                   + QString::number(etat.niveau) + QStringLiteral("."));
}

void TForm1::ecrireNiveau()
{
    // A level chosen from the menu reaches the file even when no results
    // line goes with it: line 2 changes, the history stays as it is.
    if (etat.joueur == QString::fromUtf16(noms::aucunJoueur) || etat.fichierAbime
        || !noms::nomDeFichierSur(etat.joueur))
        return;
    const QString chemin = etat.dossierEleves + etat.joueur;
    if (!fichiers::estFichier(chemin))
        return;
    QList<QByteArray> lignes = fichiers::lireLignesOctets(fichiers::lireFichier(chemin));
    if (lignes.size() < 2)
        return;
    fichiers::enregistrerAtomique(chemin, resultats::ecrire(etat.niveau, lignes.mid(2)));
    afficherTitre();
}
