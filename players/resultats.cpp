// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file: the level to play next and the history of results,
// loaded when the pupil is chosen and written back whole at each save.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "players/fichiers.h"
#include "players/noms.h"
#include "toolkit/erreurs.h"
#include "toolkit/nombres.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>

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

void TForm1::enregistrer(const QString &nom, const QString &ligne)
{
    if (etat.points != 0 && nom != QString::fromUtf16(noms::aucunJoueur) && etat.resultatEnregistre != 1
        && noms::nomDeFichierSur(nom)) {
        QStringList lignes{QStringLiteral("*_*"), QString::number(etat.niveau)};
        lignes += lignesDuMemo(Memo1);
        lignes.append(ligne);
        // On failure the error leaves here with the flag still at 0, so the
        // next save event tries again.
        fichiers::enregistrerAtomique(etat.dossierEleves + nom, fichiers::ecrireLignes(lignes));
        chargeinfos();
    }
    etat.resultatEnregistre = 1;
}

void TForm1::chargeinfos()
{
    Memo1->clear();
    etat.joueur = ComboBox1->currentText();
    if (!noms::nomDeFichierSur(etat.joueur))
        return;
    const QString chemin = etat.dossierEleves + etat.joueur;
    if (!fichiers::estFichier(chemin))
        return;

    const QStringList lignes = fichiers::lireLignes(fichiers::lireFichier(chemin));
    etat.ligneLue = lignes.value(1);
    int niveau = 0;
    if (lignes.size() < 2 || !toolkit::essayerLireEntier(etat.ligneLue, niveau))
        throw toolkit::Erreur(QStringLiteral("Le fichier de résultats « %1 » est abîmé : sa deuxième ligne devrait "
                                             "donner le niveau en chiffres, mais elle contient « %2 ».")
                                  .arg(chemin, lignes.size() < 2 ? QStringLiteral("rien") : etat.ligneLue));
    etat.niveau = niveau;
    Memo1->setPlainText(lignes.mid(2).join(QLatin1Char('\n')));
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
