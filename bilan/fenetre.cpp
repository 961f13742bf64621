// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan/fenetre.h"

#include "bilan/dessin.h"
#include "bilan/export.h"
#include "bilan/tableau.h"
#include "toolkit/choixfichier.h"
#include "toolkit/erreurs.h"
#include "toolkit/liaison.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace bilan {

namespace {

// The row's pupil, as an index into the overview's list: the model sorts its
// rows itself, so the row number says nothing.
constexpr int roleFiche = Qt::UserRole + 1;
// The sort key is kept apart from the displayed text, so that a column can be ordered by something
// other than what it shows.
constexpr int roleTri = Qt::UserRole;

const QColor fondDuProgramme(0xFF, 0xFF, 0xD0);

} // namespace

GraphiqueRepartition::GraphiqueRepartition(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("repartition"));
    setMinimumHeight(130);
    setAccessibleName(QStringLiteral("Élèves à chaque niveau"));
}

// Keeps the address and not a copy: the overview must stay alive as long as this widget may paint.
// A null pointer paints nothing. When the overview behind the same address changes, a new call is
// needed to repaint.
void GraphiqueRepartition::montrer(const Bilan *bilan)
{
    bilan_ = bilan;
    update();
}

void GraphiqueRepartition::paintEvent(QPaintEvent *)
{
    if (!bilan_)
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peindreRepartition(peintre, QRectF(rect()).adjusted(4, 2, -4, -2), *bilan_);
}

GraphiqueProgression::GraphiqueProgression(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progression"));
    setMinimumHeight(220);
    // A child widget does not fill its own background by default; with this on, Qt paints the
    // white set in the palette before paintEvent runs.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAccessibleName(QStringLiteral("Progression de l'élève"));
}

// Takes a copy, so the caller may pass a temporary. It also ends the blank state of a new widget:
// from here on even an empty Fiche is painted, as a pupil with no games.
void GraphiqueProgression::montrer(const Fiche &fiche)
{
    fiche_ = fiche;
    vide_ = false;
    update();
}

void GraphiqueProgression::paintEvent(QPaintEvent *)
{
    if (vide_)
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peindreProgression(peintre, QRectF(rect()).adjusted(8, 6, -8, -6), fiche_);
}

FenetreBilan::FenetreBilan(const QString &dossierEleves, QWidget *parent)
    : QWidget(parent, Qt::Window), dossierEleves_(dossierEleves)
{
    setObjectName(QStringLiteral("FenetreBilan"));
    setWindowTitle(QStringLiteral("Bilan de la classe"));
    // Closing the window destroys it, so it must be created with new, and a pointer kept elsewhere
    // is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fondDuProgramme);
    setPalette(pal);
    resize(1000, 780);

    auto *colonne = new QVBoxLayout(this);
    resume = new QLabel(this);
    resume->setObjectName(QStringLiteral("resume"));
    QFont grasse = resume->font();
    grasse.setBold(true);
    grasse.setPointSizeF(grasse.pointSizeF() * 1.2);
    resume->setFont(grasse);
    colonne->addWidget(resume);
    auto *legende = new QLabel(QStringLiteral("Élèves à chaque niveau :"), this);
    colonne->addWidget(legende);
    repartition = new GraphiqueRepartition(this);
    colonne->addWidget(repartition);
    aide = new QLabel(this);
    aide->setObjectName(QStringLiteral("aide"));
    aide->setWordWrap(true);
    // Pupils' names come from the data folder. As plain text they appear exactly as written, where
    // a label left to itself could take a "<b>" in a name for formatting.
    aide->setTextFormat(Qt::PlainText);
    colonne->addWidget(aide);
    erreursClasse = new QLabel(this);
    erreursClasse->setObjectName(QStringLiteral("erreursClasse"));
    erreursClasse->setWordWrap(true);
    erreursClasse->setTextFormat(Qt::PlainText);
    erreursClasse->hide();
    colonne->addWidget(erreursClasse);

    tableau = new QTableView(this);
    tableau->setObjectName(QStringLiteral("tableau"));
    modele_ = new QStandardItemModel(0, int(colonnes.size()), this);
    modele_->setSortRole(roleTri);
    for (std::size_t c = 0; c < colonnes.size(); ++c)
        modele_->setHorizontalHeaderItem(int(c), new QStandardItem(colonnes[c].titre.toString()));
    tableau->setModel(modele_);
    tableau->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableau->setSelectionMode(QAbstractItemView::SingleSelection);
    tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau->setAlternatingRowColors(true);
    tableau->verticalHeader()->hide();
    tableau->horizontalHeader()->setStretchLastSection(true);
    tableau->setSortingEnabled(true);
    tableau->setAccessibleName(QStringLiteral("Tableau de la classe"));
    colonne->addWidget(tableau, 3);

    titreProgression = new QLabel(this);
    titreProgression->setObjectName(QStringLiteral("titreProgression"));
    titreProgression->setTextFormat(Qt::PlainText);
    titreProgression->setFont(grasse);
    colonne->addWidget(titreProgression);
    erreursEleve = new QLabel(this);
    erreursEleve->setObjectName(QStringLiteral("erreursEleve"));
    erreursEleve->setTextFormat(Qt::PlainText);
    erreursEleve->hide();
    colonne->addWidget(erreursEleve);
    progression = new GraphiqueProgression(this);
    colonne->addWidget(progression, 2);

    auto *boutons = new QHBoxLayout;
    boutonPdf = new QPushButton(QStringLiteral("Enregistrer en PDF…"), this);
    boutonPdf->setObjectName(QStringLiteral("boutonPdf"));
    boutonCsv = new QPushButton(QStringLiteral("Exporter pour un tableur…"), this);
    boutonCsv->setObjectName(QStringLiteral("boutonCsv"));
    etatExport = new QLabel(this);
    etatExport->setObjectName(QStringLiteral("etatExport"));
    etatExport->setTextFormat(Qt::PlainText);
    boutons->addWidget(boutonPdf);
    boutons->addWidget(boutonCsv);
    boutons->addWidget(etatExport, 1);
    colonne->addLayout(boutons);

    toolkit::lier(boutonPdf, &QPushButton::clicked, this, [this] { enregistrerPdf(); });
    toolkit::lier(boutonCsv, &QPushButton::clicked, this, [this] { exporterCsv(); });
    // Connected after setModel, which gives the table a new selection model, and before relire, so
    // that the first row selected there already brings up its pupil's chart.
    toolkit::lier(tableau->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                  [this] { montrerEleveCourant(); });

    relire();
    // The keyboard goes to the table: the arrows move from pupil to pupil.
    tableau->setFocus();
}

// The new overview is assigned into the same member, so the address repartition holds stays valid.
// remplir must follow at once, because the table's rows carry indexes into the list that has just
// been replaced.
void FenetreBilan::relire()
{
    bilan_ = lireBilan(dossierEleves_);
    remplir();
}

void FenetreBilan::remplir()
{
    const qsizetype n = bilan_.eleves.size();
    resume->setText(resumeDeLaClasse(bilan_));
    // A long list of names would push the table off the window; the PDF
    // names them all.
    aide->setText(texteAide(bilan_, 30));
    erreursClasse->setText(texteDeLaClasse(bilan_.erreurs));
    erreursClasse->setVisible(!erreursClasse->text().isEmpty());
    repartition->montrer(&bilan_);

    // Filled with sorting off: sorting at each row inserted would cost a
    // sort per pupil.
    tableau->setSortingEnabled(false);
    // Emptying the model drops the old items and the current row with them. The selectRow(0) below
    // is then a change of row even if row 0 was current before, and the pupil's part of the window
    // is refreshed.
    modele_->setRowCount(0);
    modele_->setRowCount(int(n));
    const QBrush rouge(QColor(160, 0, 0));
    for (int r = 0; r < int(n); ++r) {
        const Fiche &fiche = bilan_.eleves[r];
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            auto *element = new QStandardItem(colonnes[c].texte(fiche));
            element->setData(colonnes[c].cleDeTri(fiche, r), roleTri);
            if (!fiche.lisible())
                element->setForeground(rouge);
            // Only the first column carries the index into bilan_.eleves, and montrerEleveCourant
            // looks it up there. Since the item moves with its row, the index survives a sort.
            if (c == 0)
                element->setData(r, roleFiche);
            if (colonnes[c].sorte == Texte::Long)
                element->setToolTip(element->text()); // a long text is cut in its cell
            modele_->setItem(r, int(c), element);
        }
    }
    tableau->setSortingEnabled(true);
    // Each reading starts again in ascending order of the first column, whatever column the user
    // had last sorted by. It must come before selectRow(0), so that the row selected is the first
    // one on screen.
    tableau->sortByColumn(0, Qt::AscendingOrder);
    tableau->resizeColumnsToContents();
    // Selecting a row reaches montrerEleveCourant through the signal. With no pupil there is no
    // row to select and no signal to count on, so it is called directly to show the message for an
    // empty folder.
    if (n > 0)
        tableau->selectRow(0);
    else
        montrerEleveCourant();
}

void FenetreBilan::montrerEleveCourant()
{
    const QModelIndex courant = tableau->currentIndex();
    if (!courant.isValid()) {
        titreProgression->setText(QStringLiteral("Aucun élève dans le dossier."));
        erreursEleve->hide();
        progression->montrer(Fiche{});
        return;
    }
    // The current cell may be in another column, so the index is read from column 0 of its row. If
    // the pupil at place 7 of the list is sorted to the top, row 0 gives 7 and eleves[7] is shown.
    const int i = modele_->index(courant.row(), 0).data(roleFiche).toInt();
    const Fiche &fiche = bilan_.eleves[i];
    // The namespace is spelled out because the label titreProgression, a member of this class,
    // hides the function of the same name.
    titreProgression->setText(bilan::titreProgression(fiche));
    const QString erreurs = texteEleve(bilan_.erreurs, fiche.nom);
    erreursEleve->setText(erreurs.isEmpty() ? QString() : QStringLiteral("Erreurs fréquentes : ") + erreurs);
    erreursEleve->setVisible(!erreurs.isEmpty());
    progression->montrer(fiche);
}

void FenetreBilan::enregistrerPdf()
{
    exporter(QStringLiteral("Enregistrer le bilan en PDF"), QStringLiteral("Bilan de la classe.pdf"),
             QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral(".pdf"));
}

void FenetreBilan::exporterCsv()
{
    exporter(QStringLiteral("Exporter le bilan pour un tableur"), QStringLiteral("Bilan de la classe.csv"),
             QStringLiteral("Fichiers pour tableur (*.csv)"), QStringLiteral(".csv"));
}

void FenetreBilan::exporter(const QString &titre, const QString &nomPropose, const QString &filtre,
                            const QString &extension)
{
    // What gets written is the overview on screen, as relire last read it; the folder is not read
    // again for an export.
    QString chemin = toolkit::choixFichier().fichierAEcrire(this, titre, QDir::home().filePath(nomPropose), filtre);
    if (chemin.isEmpty())
        return; // cancelled
    // enregistrerBilan chooses the format from the suffix, so the name must end in the one this
    // button stands for. For the PDF, "classe" becomes "classe.pdf", "CLASSE.PDF" stays, and
    // "classe.csv" becomes "classe.csv.pdf".
    if (!chemin.endsWith(extension, Qt::CaseInsensitive))
        chemin += extension;
    // Cleared before writing: if the export fails, the message of an earlier success does not stay
    // beside the buttons.
    etatExport->clear();
    enregistrerBilan(chemin, bilan_); // an error leaves here and is shown in the error box
    etatExport->setText(QStringLiteral("Enregistré dans « %1 ».").arg(QDir::toNativeSeparators(chemin)));
}

} // namespace bilan
