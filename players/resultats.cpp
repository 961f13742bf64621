// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file: the level to play next and the history of results,
// loaded when the pupil is chosen and written back whole at each save.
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
#include <QScopeGuard>
#include <QTextDocument>

namespace {

// The body to write for the pupil shown: as loaded, byte for byte, unless
// the pupil edited the box, which cannot hold every line unchanged. The raw
// text, not the plain-text view, which turns no-break spaces into spaces and
// line separators into line breaks.
QList<QByteArray> corpsAffiche(const QPlainTextEdit *memo, const QList<QByteArray> &corpsLu)
{
    if (!memo->document()->isModified())
        return corpsLu;
    return resultats::corpsDuMemo(resultats::lignesDuTexteBrut(memo->document()->toRawText()), corpsLu);
}

} // namespace

void TForm1::arreterPartie()
{
    // The game ends here, and its result is computed here only: every later
    // save event writes this same result, to the pupil who played it.
    if (!partie.enCours)
        return;
    Timer2->arreter();
    BoutonFini->hide();
    if (const std::optional<ResultatPartie> r = partie.arreter())
        eleve.terminer(*r);
    majMenuParametres();
}

void TForm1::enregistrer()
{
    auto &enAttente = eleve.enAttente;
    while (!enAttente.empty()) {
        const ResultatPartie r = enAttente.front();
        if (r.eleve != QString::fromUtf16(noms::aucunJoueur) && noms::nomDeFichierSur(r.eleve)) {
            const bool affiche = r.eleve == eleve.nom;
            if (affiche && eleve.abime)
                break; // kept until the teacher has mended the file
            // The history shown is the pupil's, with what was typed into it;
            // another pupil's is taken from the file as it stands.
            QList<QByteArray> corps;
            if (affiche) {
                corps = corpsAffiche(Memo1, eleve.corpsLu);
            } else {
                const QString chemin = dossiers.eleves + r.eleve;
                if (fichiers::estFichier(chemin))
                    corps = fichiers::lireLignesOctets(fichiers::lireFichier(chemin)).mid(2);
            }
            // On failure the error leaves here with the result still waiting,
            // so the next save event tries again.
            fichiers::enregistrerAtomique(
                dossiers.eleves + r.eleve,
                resultats::ecrire(r.niveauSuivant, corps, resultats::ecrireLigne(r.niveauJoue, r.points, r.rythme)));
            enAttente.erase(enAttente.begin());
            if (affiche)
                chargeinfos();
        } else {
            enAttente.erase(enAttente.begin());
        }
    }
}

void TForm1::chargeinfos()
{
    // Whichever way this ends, the settings menu follows the pupil shown.
    const auto suivreLeMenu = qScopeGuard([this] { majMenuParametres(); });
    Memo1->clear();
    eleve.choisir(eleve.nom);
    chargerParametres();
    if (!noms::nomDeFichierSur(eleve.nom))
        return;
    const QString chemin = dossiers.eleves + eleve.nom;
    if (!fichiers::estFichier(chemin))
        return;

    const QByteArray contenu = fichiers::lireFichier(chemin);
    // Playing on would write this pupil's file back from an empty history:
    // nothing is played or written until it is mended.
    BitBtn1->setEnabled(false);
    eleve.charger(contenu, chemin);
    Memo1->setPlainText(resultats::texteDuMemo(eleve.corpsLu));
    Memo1->document()->setModified(false);
    BitBtn1->setEnabled(true);
    afficherTitre();
}

void TForm1::afficherTitre()
{
    // A pace other than the normal one is said after the level.
    const QString rythme = texteDuRythme(rythmeEnVigueur());
    setWindowTitle(QStringLiteral(" Morvane. Tu es ") + eleve.nom + QStringLiteral(" et tu joues au niveau ")
                   + QString::number(eleve.niveau) + (rythme.isEmpty() ? QString() : QStringLiteral(", ") + rythme)
                   + QStringLiteral("."));
}

void TForm1::ecrireNiveau()
{
    // A level chosen from the menu reaches the file even when no results
    // line goes with it: line 2 changes, the history stays as it is.
    if (!eleve.choisi() || eleve.abime || !noms::nomDeFichierSur(eleve.nom))
        return;
    const QString chemin = dossiers.eleves + eleve.nom;
    if (!fichiers::estFichier(chemin))
        return;
    QList<QByteArray> lignes = fichiers::lireLignesOctets(fichiers::lireFichier(chemin));
    if (lignes.size() < 2)
        return;
    fichiers::enregistrerAtomique(chemin, resultats::ecrire(eleve.niveau, lignes.mid(2)));
    afficherTitre();
}
