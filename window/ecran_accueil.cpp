// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome screen: the list of pupils (every regular file of the data
// folder is one pupil), registration, and the buttons that lead to a game.
#include "rules/erreur.h"
#include "rules/players/format.h"
#include "rules/players/noms.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "system/inscription.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

Q_LOGGING_CATEGORY(lcInscription, "tavelune.inscription")

namespace {

// What a row of the list adds to its name: the frame and the scroll bar.
constexpr int margeDeLaListe = 40;

// Changing the combo's text from the program is not a pupil's choice: it
// loads nothing.
void ecrireTexteCombo(QComboBox *combo, const QString &texte)
{
    const QSignalBlocker bloque(combo);
    combo->setCurrentIndex(-1);
    combo->setEditText(texte);
}

// The drop-down list as wide as its longest name, up to the window's width;
// a longer one loses its end, never its middle, so a child still finds
// their first name.
void ajusterListe(QComboBox *combo, int largeurMax)
{
    QAbstractItemView *vue = combo->view();
    vue->setTextElideMode(Qt::ElideRight);
    const QFontMetrics mesure(combo->font());
    int largeur = combo->width();
    for (int i = 0; i < combo->count(); ++i)
        largeur = std::max(largeur, mesure.horizontalAdvance(combo->itemText(i)) + margeDeLaListe);
    vue->setMinimumWidth(std::min(largeur, largeurMax));
}

QStringList elements(const QComboBox *combo)
{
    QStringList r;
    for (int i = 0; i < combo->count(); ++i)
        r << combo->itemText(i);
    return r;
}

} // namespace

void TForm1::Toutdebut()
{
    QDir().mkpath(dossiers.eleves); // a failure shows as an empty list
    // Saves cut short by a crash leave their temporary files behind; games
    // kept aside by an exit are written in.
    fichiers::nettoyerRestes(dossiers.eleves);
    fichiers::nettoyerRestes(dossiers.param);
    reprendreAttente();
    const QStringList eleves = noms::listerInscrits(dossiers.eleves);
    {
        const QSignalBlocker bloque(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(eleves);
    }
    ajusterListe(ComboBox1, width());
    ecrireTexteCombo(ComboBox1, noms::quiJoueAffiche());
    // Another computer registering a pupil in a shared class folder: the
    // list follows while the welcome screen shows.
    if (!surveillance_) {
        surveillance_ = new QFileSystemWatcher(this);
        connect(surveillance_, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (Entree->isVisible())
                rafraichirListe();
        });
    }
    if (!surveillance_->directories().contains(dossiers.eleves))
        surveillance_->addPath(dossiers.eleves);
}

void TForm1::rafraichirListe()
{
    const QStringList eleves = noms::listerInscrits(dossiers.eleves);
    if (eleves == elements(ComboBox1))
        return;
    const QString texte = ComboBox1->currentText();
    {
        const QSignalBlocker bloque(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(eleves);
    }
    ajusterListe(ComboBox1, width());
    ecrireTexteCombo(ComboBox1, texte);
}

void TForm1::Button5Click()
{
    if (!QDir(dossiers.eleves).exists())
        QDir().mkdir(dossiers.eleves);
    if (!QDir(dossiers.param).exists())
        QDir().mkdir(dossiers.param);

    // Another computer may have registered pupils since the list was made.
    const QStringList affiches = elements(ComboBox1);
    rafraichirListe();
    const QString tape = Edit2->text();
    const bool existe = noms::nomDeFichierSur(tape) && fichiers::estFichier(dossiers.eleves + tape);
    const noms::Refus refus = noms::refusInscription(tape, existe, noms::listerInscrits(dossiers.eleves));
    if (refus != noms::Refus::Accepte) {
        const QString raison = noms::raisonRefus(refus, tape);
        if (!raison.isEmpty())
            qCInfo(lcInscription) << "nom refusé :" << tape << ":" << raison;
        QString message = noms::messageRefus(refus, tape, noms::listerInscrits(dossiers.eleves));
        if (refus == noms::Refus::Existe && !affiches.contains(tape))
            message = noms::messageInscritAilleurs(tape);
        if (!message.isEmpty())
            toolkit::boites().message(this, message);
        return;
    }
    // Stored in one Unicode form, so that the same name typed another way
    // finds the same pupil.
    const QString nom = noms::formeInscrite(tape);
    if (nom != tape)
        Edit2->setText(nom);

    try {
        inscrit(nom, QStringLiteral("1"), dossiers.eleves);
    } catch (const fichiers::DejaInscrit &e) {
        // Registered meanwhile on another computer: listed, and no pupil
        // chosen, so no game goes to the wrong file.
        rafraichirListe();
        eleve.choisir(QString::fromUtf16(noms::aucunJoueur));
        chargeinfos();
        BitBtn1->setEnabled(false);
        ecrireTexteCombo(ComboBox1, noms::quiJoueAffiche());
        toolkit::boites().message(this, e.texte());
        return;
    }
    ecrireTexteCombo(ComboBox1, nom);
    eleve.choisir(nom);
    chargeinfos();
    Toutdebut();
    ecrireTexteCombo(ComboBox1, nom);
    // Ready for the next pupil's name.
    Edit2->clear();
}

void TForm1::inscrit(const QString &nom, const QString &niveauTexte, const QString &dossier)
{
    inscription::inscrire(Dossiers::de(dossier), nom, niveauTexte);
}

void TForm1::Edit2DblClick()
{
    Edit2->clear();
    if (Edit2->isVisible() && Edit2->isEnabled())
        Edit2->setFocus();
}

void TForm1::ComboBox1Change()
{
    eleve.choisir(ComboBox1->currentText());
    chargeinfos();
}

bool TForm1::eleveJouable() const
{
    return eleve.choisi() && !eleve.abime && noms::nomDeFichierSur(eleve.nom)
           && fichiers::estFichier(dossiers.eleves + eleve.nom);
}

void TForm1::BitBtn1Click()
{
    Edit1->show();
    Button3->hide();
    Image2->show();
    if (eleveJouable())
        jouer();
    partie.apprentissage = false;
}

void TForm1::BitBtn3Click()
{
    Fini->hide();
    Entree->show();
}
