// A pupil's results file: the level to play next and the history of results,
// loaded when the pupil is chosen and written back whole at each save.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "players/fichierresultats.h"
#include "players/fichiers.h"
#include "players/noms.h"
#include "toolkit/erreurs.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>

void TForm1::enregistrer(const QString &nom, const QString &ligne)
{
    if (etat.points != 0 && nom != QString::fromUtf16(noms::aucunJoueur) && etat.resultatEnregistre != 1
        && noms::nomDeFichierSur(nom)) {
        // The body as loaded, byte for byte, unless the pupil edited the
        // box: the box cannot hold every line unchanged. The raw text, not
        // the plain-text view, which turns no-break spaces into spaces and
        // line separators into line breaks.
        const QList<QByteArray> corps =
            Memo1->document()->isModified()
                ? resultats::corpsDuMemo(resultats::lignesDuTexteBrut(Memo1->document()->toRawText()), etat.corpsLu)
                : etat.corpsLu;
        // On failure the error leaves here with the flag still at 0, so the
        // next save event tries again.
        fichiers::enregistrerAtomique(etat.dossierEleves + nom, resultats::ecrire(etat.niveau, corps, ligne));
        chargeinfos();
    }
    etat.resultatEnregistre = 1;
}

void TForm1::chargeinfos()
{
    Memo1->clear();
    etat.corpsLu.clear();
    etat.joueur = ComboBox1->currentText();
    if (!noms::nomDeFichierSur(etat.joueur))
        return;
    const QString chemin = etat.dossierEleves + etat.joueur;
    if (!fichiers::estFichier(chemin))
        return;

    const QByteArray contenu = fichiers::lireFichier(chemin);
    const QList<QByteArray> lignes = fichiers::lireLignesOctets(contenu);
    etat.ligneLue = QString::fromUtf8(lignes.value(1));
    const resultats::Fichier lu = resultats::lire(contenu, chemin);
    etat.niveau = lu.niveau;
    etat.corpsLu = lu.corps;
    Memo1->setPlainText(resultats::texteDuMemo(lu.corps));
    Memo1->document()->setModified(false);
    BitBtn1->setEnabled(true);
    setWindowTitle(QStringLiteral(" Morvane. Tu es ") + etat.joueur + QStringLiteral(" et tu joues au niveau ")
                   + QString::number(etat.niveau) + QStringLiteral("."));
}

void TForm1::enregistrerFinDePartie()
{
    int niveauJoue = etat.niveau;
    if (etat.points > 20) {
        etat.niveau += 1;
        niveauJoue = etat.niveau - 1;
    }
    enregistrer(etat.joueur, ligneResultats(niveauJoue));
}
