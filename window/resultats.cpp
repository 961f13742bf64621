// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file: the level to play next and the history of results,
// loaded when the pupil is chosen and written back whole at each save.
#include "rules/erreur.h"
#include "rules/exercises/finpartie.h"
#include "rules/libelles.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/format.h"
#include "rules/players/noms.h"
#include "system/fichiers.h"
#include "system/partage.h"
#include "window/textes.h"
#include "window/tform1.h"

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
    signalerJournal();
}

void TForm1::enregistrer()
{
    // Every result waiting is tried, each in its own pupil's file: one that
    // cannot be written keeps waiting, and keeps no other one waiting.
    std::vector<ResultatPartie> restants;
    QStringList echecs;
    const std::vector<ResultatPartie> enAttente = std::move(eleve.enAttente);
    eleve.enAttente.clear();
    for (const ResultatPartie &r : enAttente) {
        if (r.eleve == QString::fromUtf16(noms::aucunJoueur) || !noms::nomDeFichierSur(r.eleve))
            continue;
        const bool affiche = r.eleve == eleve.nom;
        if (affiche && eleve.abime) {
            // Kept until the teacher has mended the file.
            restants.push_back(r);
            continue;
        }
        // The history shown is the pupil's, with what was typed into it, as
        // loaded; another pupil's is taken from the file as it stands. The
        // save merges either with the file as it is now.
        partage::Enregistrement e = partage::enregistrementDe(r);
        if (affiche) {
            if (eleve.niveauLu)
                e.base = fusion::Etat{*eleve.niveauLu, eleve.corpsLu};
            e.corpsLocal = corpsAffiche(Memo1, eleve.corpsLu);
        }
        try {
            partage::enregistrer(dossiers.eleves + r.eleve, e);
        } catch (const fichiers::NonSynchronise &erreur) {
            // Written, yet the disk reported an error: said, never written
            // again.
            echecs.append(erreur.texte());
        } catch (const toolkit::Erreur &erreur) {
            // Waits for the next save event, which tries again.
            restants.push_back(r);
            echecs.append(textes::resultatsNonEnregistres(r.eleve) + QLatin1Char(' ') + erreur.texte());
            continue;
        }
        // What was written is shown; a file that cannot be read back now
        // is said, and the game, written, does not wait again.
        if (affiche) {
            try {
                chargeinfos();
            } catch (const toolkit::Erreur &erreur) {
                echecs.append(erreur.texte());
            }
        }
    }
    // A game that ended meanwhile (never here) would come after these.
    restants.insert(restants.end(), eleve.enAttente.begin(), eleve.enAttente.end());
    eleve.enAttente = std::move(restants);
    if (!echecs.isEmpty())
        throw toolkit::Erreur(echecs.join(QLatin1Char('\n')));
}

QStringList TForm1::elevesEnAttente() const
{
    QStringList noms;
    for (const ResultatPartie &r : eleve.enAttente) {
        if (!noms.contains(r.eleve))
            noms.append(r.eleve);
    }
    return noms;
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
    const Rythme rythme = rythmeEnVigueur();
    // One pass of arg(): a "%2" in a pupil's name stays as typed.
    setWindowTitle(tr(" Morvane. Tu es %1 et tu joues au niveau %2%3.")
                       .arg(eleve.nom, QString::number(eleve.niveau),
                            rythme == Rythme::Normal ? QString() : QStringLiteral(", ") + libelles().rythme(rythme)));
}

void TForm1::ecrireNiveau()
{
    // A level chosen from the menu reaches the file even when no results
    // line goes with it: line 2 changes, the history is the file's as it
    // stands, with what was typed into the box here.
    if (!eleve.choisi() || eleve.abime || !noms::nomDeFichierSur(eleve.nom))
        return;
    const QString chemin = dossiers.eleves + eleve.nom;
    if (!fichiers::estFichier(chemin))
        return;
    partage::Enregistrement e;
    if (eleve.niveauLu)
        e.base = fusion::Etat{*eleve.niveauLu, eleve.corpsLu};
    e.corpsLocal = corpsAffiche(Memo1, eleve.corpsLu);
    e.niveau.valeur = eleve.niveau;
    e.niveau.choisiAuMenu = true;
    partage::enregistrer(chemin, e);
    chargeinfos();
}
