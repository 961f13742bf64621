// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome screen: the list of pupils (every regular file of the data
// folder is one pupil), registration, and the buttons that lead to a game.
#include "app/gamestate.h"
#include "app/tform1.h"
#include "players/fichiers.h"
#include "players/noms.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Changing the combo's text from the program is not a pupil's choice: it
// loads nothing.
void ecrireTexteCombo(QComboBox *combo, const QString &texte)
{
    const QSignalBlocker bloque(combo);
    combo->setCurrentIndex(-1);
    combo->setEditText(texte);
}

} // namespace

void TForm1::Toutdebut()
{
    QDir().mkpath(etat.dossierEleves); // a failure shows as an empty list
    QStringList eleves;
    const QDir dossier(etat.dossierEleves);
    // Regular files only, hidden ones included: a folder, a pipe or a device
    // is no pupil.
    const auto entrees = dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entree : entrees) {
        if (entree.isFile())
            eleves.append(entree.fileName());
    }
    noms::trierNoms(eleves);
    {
        const QSignalBlocker bloque(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(eleves);
    }
    ecrireTexteCombo(ComboBox1, QStringLiteral("Qui joue ?"));
}

void TForm1::Button5Click()
{
    if (!QDir(etat.dossierEleves).exists())
        QDir().mkdir(etat.dossierEleves);
    if (!QDir(etat.dossierParam).exists())
        QDir().mkdir(etat.dossierParam);

    const QString nom = Edit2->text();
    const bool existe = noms::nomDeFichierSur(nom) && fichiers::estFichier(etat.dossierEleves + nom);
    if (noms::refusInscription(nom, existe) != noms::Refus::Accepte)
        return;

    ecrireTexteCombo(ComboBox1, nom);
    inscrit(nom, QStringLiteral("1"), etat.dossierEleves);
    chargeinfos();
    Toutdebut();
    ecrireTexteCombo(ComboBox1, Edit2->text());
}

void TForm1::inscrit(const QString &nom, const QString &niveauTexte, const QString &dossier)
{
    fichiers::enregistrerAtomique(dossier + nom, fichiers::ecrireLignes({QStringLiteral("*_*"), niveauTexte,
                                                                         QStringLiteral("Tes résultats :")}));
    creerParametres(nom);
}

void TForm1::creerParametres(const QString &nom)
{
    fichiers::enregistrerAtomique(etat.dossierParam + nom + QStringLiteral(".param"),
                                  fichiers::ecrireLignes({QStringLiteral("oui"), QStringLiteral("1"), QStringLiteral("Maju"),
                                                          QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("26")}));
}

void TForm1::Edit2DblClick()
{
    Edit2->clear();
    if (Edit2->isVisible() && Edit2->isEnabled())
        Edit2->setFocus();
}

void TForm1::ComboBox1Change()
{
    chargeinfos();
}

void TForm1::BitBtn1Click()
{
    Edit1->show();
    Button3->hide();
    Image2->show();
    if (noms::nomDeFichierSur(etat.joueur) && fichiers::estFichier(etat.dossierEleves + etat.joueur))
        jouer();
    etat.modeApprentissage = 0;
}

void TForm1::BitBtn3Click()
{
    Fini->hide();
    Entree->show();
}
