// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialogue_classe.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds the preview of a class registration and keeps it in step with the columns chosen. The
// constructor copies the reading and the names already registered, lays out the widgets, then
// calls prevoir(), which every later change of column calls again. prevoir() works the plan out
// afresh into prevus_ and redraws the list, the summary and the button from it, so what is shown
// and what prevus() returns agree. Nothing is registered here: accepting only closes the dialog,
// and the plan is there to be read after a cancel too, so the caller must look at the dialog's
// result first.
DialogueClasse::DialogueClasse(QWidget *parent, const QString &fichier, const listeClasse::Lecture &lecture,
                               const QStringList &inscrits)
    : QDialog(parent), lecture_(lecture), inscrits_(inscrits)
{
    setObjectName(QStringLiteral("DialogueClasse"));
    setWindowTitle(tr("Inscrire une classe"));

    auto *page = new QVBoxLayout(this);
    auto *source = new QLabel(tr("Liste lue : %1").arg(QDir::toNativeSeparators(fichier)), this);
    // A file name is free text: left to guess, the label could take one holding tags for rich
    // text.
    source->setTextFormat(Qt::PlainText);
    source->setWordWrap(true);
    page->addWidget(source);

    if (lecture_.tableau()) {
        auto *formulaire = new QFormLayout;
        colonneNom = new QComboBox(this);
        colonneNom->setObjectName(QStringLiteral("colonneNom"));
        colonnePrenom = new QComboBox(this);
        colonnePrenom->setObjectName(QStringLiteral("colonnePrenom"));
        // Each item carries its column number as data, and -1 stands for no column; prevoir()
        // reads this data, not the item's position.
        colonneNom->addItem(tr("(aucune)"), -1);
        colonnePrenom->addItem(tr("(aucune)"), -1);
        for (int i = 0; i < lecture_.entetes.size(); ++i) {
            colonneNom->addItem(lecture_.entetes[i], i);
            colonnePrenom->addItem(lecture_.entetes[i], i);
        }
        // "(aucune)" takes index 0, so column i sits at index i + 1: a reading with column 2
        // selects index 3, and -1 falls on "(aucune)".
        colonneNom->setCurrentIndex(lecture_.colonneNom + 1);
        colonnePrenom->setCurrentIndex(lecture_.colonnePrenom + 1);
        formulaire->addRow(tr("Colonne des &noms :"), colonneNom);
        formulaire->addRow(tr("Colonne des &prénoms :"), colonnePrenom);
        page->addLayout(formulaire);
        if (!lecture_.colonnesSures()) {
            auto *question = new QLabel(tr("Les colonnes n'ont pas été reconnues : choisissez celle des "
                                           "noms et celle des prénoms."),
                                        this);
            question->setObjectName(QStringLiteral("question"));
            question->setWordWrap(true);
            page->addWidget(question);
        }
        // Connected only once the combos are filled and set: those steps change the index too, and
        // prevoir() would then run while the list, the summary and the button are still null.
        connect(colonneNom, &QComboBox::currentIndexChanged, this, [this] { prevoir(); });
        connect(colonnePrenom, &QComboBox::currentIndexChanged, this, [this] { prevoir(); });
    }

    liste = new QTreeWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setRootIsDecorated(false);
    liste->setHeaderLabels({tr("Élève"), tr("Ce qui sera fait")});
    liste->setAccessibleName(tr("Élèves de la liste"));
    liste->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    liste->header()->setStretchLastSection(true);
    page->addWidget(liste, 1);

    bilan = new QLabel(this);
    bilan->setObjectName(QStringLiteral("bilan"));
    bilan->setWordWrap(true);
    page->addWidget(bilan);

    auto *boutons = new QDialogButtonBox(this);
    inscrire = boutons->addButton(tr("Inscrire"), QDialogButtonBox::AcceptRole);
    inscrire->setObjectName(QStringLiteral("inscrire"));
    boutons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    inscrire->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(boutons);

    resize(640, 560);
    // Must come last, since it writes to the list, the summary and the button made above.
    prevoir();
}

// Rebuilds the whole plan from the current columns; nothing is carried over from the previous one.
void DialogueClasse::prevoir()
{
    // The combos exist only for a table; otherwise column 0 and no first name column are passed
    // on.
    const int nom = colonneNom ? colonneNom->currentData().toInt() : 0;
    const int prenom = colonnePrenom ? colonnePrenom->currentData().toInt() : -1;
    // A table with both combos on "(aucune)" gives an empty plan, which ends in the "no name" text
    // and a disabled button.
    prevus_ = (!lecture_.tableau() || nom >= 0 || prenom >= 0)
                  ? listeClasse::prevoir(listeClasse::noms(lecture_, nom, prenom), inscrits_)
                  : QList<listeClasse::Nom>{};
    liste->clear();
    qsizetype aInscrire = 0, deja = 0, refuses = 0;
    for (const listeClasse::Nom &n : std::as_const(prevus_)) {
        QString sort;
        switch (n.sort) {
        case listeClasse::Sort::AInscrire:
            sort = tr("sera inscrit");
            ++aInscrire;
            break;
        case listeClasse::Sort::DejaInscrit:
            sort = tr("déjà inscrit, gardé tel quel");
            ++deja;
            break;
        case listeClasse::Sort::Refuse:
            sort = tr("refusé : %1").arg(n.raison);
            ++refuses;
            break;
        }
        auto *ligne = new QTreeWidgetItem(liste, {n.nom, sort});
        if (n.sort == listeClasse::Sort::Refuse) {
            ligne->setForeground(1, QColor(160, 0, 0));
            ligne->setToolTip(1, sort);
        }
    }
    QStringList parties;
    // This count is given even at zero, the other two only when they have something to say: 3, 0
    // and 1 give two parts, joined by a comma and closed by a full stop.
    parties << tr("%Ln élève(s) à inscrire", nullptr, int(aInscrire));
    if (deja > 0)
        parties << tr("%Ln élève(s) déjà inscrit(s)", nullptr, int(deja));
    if (refuses > 0)
        parties << tr("%Ln élève(s) refusé(s)", nullptr, int(refuses));
    bilan->setText(prevus_.isEmpty() ? tr("Aucun nom dans cette liste.")
                                     : parties.join(QStringLiteral(", ")) + QLatin1Char('.'));
    // With nobody to register the dialog can only be cancelled.
    inscrire->setEnabled(aInscrire > 0);
    inscrire->setText(aInscrire > 0 ? tr("Inscrire %Ln élève(s)", nullptr, int(aInscrire)) : tr("Inscrire"));
}
