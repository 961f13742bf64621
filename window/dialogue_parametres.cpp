// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialogue_parametres.h"
#include "rules/libelles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// In the order offered, from the level's own tick to no clock.
constexpr std::array<Rythme, 4> choixDesRythmes{Rythme::Normal, Rythme::PlusLent, Rythme::BeaucoupPlusLent,
                                                Rythme::SansChronometre};

} // namespace

// Shows a pupil's pace and voice setting for editing and gives back what the widgets hold. The
// constructor fills the combo and the check box from its arguments; rythme() and voix() read them
// live, with no copy kept. They therefore answer the edited values even after a cancel, and the
// caller must check the dialog's result before saving anything.
DialogueParametres::DialogueParametres(QWidget *parent, const QString &eleve, Rythme rythme, bool voix)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogueParametres"));
    setWindowTitle(tr("Paramètres individuels de %1").arg(eleve));

    choixRythme = new QComboBox(this);
    choixRythme->setObjectName(QStringLiteral("choixRythme"));
    // The pace travels as the item's data, so rythme() depends neither on the translated label nor
    // on the order of the list.
    for (const Rythme choix : choixDesRythmes) {
        choixRythme->addItem(libelles().choixDuRythme(choix), int(choix));
        // The item just added is the last one: for Rythme::SansChronometre, fourth in the list,
        // count() is 4 and index 3 is selected.
        if (choix == rythme)
            choixRythme->setCurrentIndex(choixRythme->count() - 1);
    }
    auto *aide = new QLabel(tr("Un rythme plus lent allonge le temps de la partie. Sans chronomètre, "
                               "l'élève s'entraîne et finit quand il le veut : ces parties ne font "
                               "pas passer au niveau suivant."),
                            this);
    aide->setWordWrap(true);
    choixVoix = new QCheckBox(tr("Consignes et réponses parlées"), this);
    choixVoix->setObjectName(QStringLiteral("choixVoix"));
    choixVoix->setChecked(voix);

    auto *formulaire = new QFormLayout;
    formulaire->addRow(tr("&Rythme :"), choixRythme);
    formulaire->addRow(QString(), aide);
    formulaire->addRow(tr("&Voix :"), choixVoix);

    boutons = new QDialogButtonBox(this);
    boutons->setObjectName(QStringLiteral("boutons"));
    QPushButton *enregistrer = boutons->addButton(tr("Enregistrer"), QDialogButtonBox::AcceptRole);
    boutons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    enregistrer->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *page = new QVBoxLayout(this);
    page->addLayout(formulaire);
    page->addWidget(boutons);
    // The keyboard starts on the pace rather than on a button.
    choixRythme->setFocus();
}

// The cast undoes the int(choix) stored with the item, so only values from choixDesRythmes come
// back.
Rythme DialogueParametres::rythme() const { return Rythme(choixRythme->currentData().toInt()); }

bool DialogueParametres::voix() const { return choixVoix->isChecked(); }
