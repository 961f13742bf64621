// A pupil's results file: the level to play next and the history of results,
// loaded when the pupil is chosen and written back whole at each save.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "exercises/finpartie.h"
#include "players/fichiers.h"
#include "players/noms.h"
#include "toolkit/erreurs.h"
#include "toolkit/nombres.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace {

// The memo's lines exactly as they stand. The plain-text view would turn
// no-break spaces into spaces and line separators into line breaks, and so
// change a line of the history at each save.
QStringList lignesDuMemo(const QPlainTextEdit *memo)
{
    const QString texte = memo->document()->toRawText();
    if (texte.isEmpty())
        return {};
    return texte.split(QChar::ParagraphSeparator);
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
            QStringList lignes{QStringLiteral("*_*"), QString::number(r.niveauSuivant)};
            if (affiche) {
                lignes += lignesDuMemo(Memo1);
            } else {
                const QString chemin = etat.dossierEleves + r.eleve;
                if (fichiers::estFichier(chemin))
                    lignes += fichiers::lireLignes(fichiers::lireFichier(chemin)).mid(2);
            }
            lignes.append(r.ligne());
            // On failure the error leaves here with the result still waiting,
            // so the next save event tries again.
            fichiers::enregistrerAtomique(etat.dossierEleves + r.eleve, fichiers::ecrireLignes(lignes));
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
    etat.joueur = ComboBox1->currentText();
    etat.fichierAbime = false;
    if (!noms::nomDeFichierSur(etat.joueur))
        return;
    const QString chemin = etat.dossierEleves + etat.joueur;
    if (!fichiers::estFichier(chemin))
        return;

    const QStringList lignes = fichiers::lireLignes(fichiers::lireFichier(chemin));
    etat.ligneLue = lignes.value(1);
    int niveau = 0;
    if (lignes.size() < 2 || !toolkit::essayerLireEntier(etat.ligneLue, niveau)) {
        // Playing on would write this pupil's file back from an empty
        // history: nothing is played or written until it is mended.
        etat.fichierAbime = true;
        BitBtn1->setEnabled(false);
        throw toolkit::Erreur(QStringLiteral("Le fichier de résultats « %1 » est abîmé : sa deuxième ligne devrait "
                                             "donner le niveau en chiffres, mais elle contient « %2 ».")
                                  .arg(chemin, lignes.size() < 2 ? QStringLiteral("rien") : etat.ligneLue));
    }
    etat.niveau = niveau;
    Memo1->setPlainText(lignes.mid(2).join(QLatin1Char('\n')));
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
    if (etat.joueur == QString::fromUtf16(noms::aucunJoueur) || etat.fichierAbime || !noms::nomDeFichierSur(etat.joueur))
        return;
    const QString chemin = etat.dossierEleves + etat.joueur;
    if (!fichiers::estFichier(chemin))
        return;
    QStringList lignes = fichiers::lireLignes(fichiers::lireFichier(chemin));
    if (lignes.size() < 2)
        return;
    lignes[0] = QStringLiteral("*_*");
    lignes[1] = QString::number(etat.niveau);
    fichiers::enregistrerAtomique(chemin, fichiers::ecrireLignes(lignes));
    afficherTitre();
}
