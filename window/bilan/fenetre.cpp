// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/bilan/fenetre.h"
#include "system/classe.h"

#include "rules/bilan/tableau.h"
#include "rules/erreur.h"
#include "window/bilan/export.h"
#include "window/bilan/graphiques.h"
#include "window/toolkit/choixfichier.h"
#include "window/toolkit/liaison.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace bilan {

namespace {

const QColor fondDuProgramme(0xFF, 0xFF, 0xD0);

// The class's report and a pupil's sheet are both saved as PDF, and both
// say where they went.
QString filtrePdf() { return QCoreApplication::translate("bilan", "Documents PDF (*.pdf)"); }
QString enregistreDans(const QString &chemin)
{
    return QCoreApplication::translate("bilan", "Enregistré dans « %1 ».").arg(QDir::toNativeSeparators(chemin));
}
// A name may be 255 characters long: its column stays at most so wide, the
// rest is in its tool tip.
constexpr int largeurMaxColonne = 320;

} // namespace

ModeleBilan::ModeleBilan(QObject *parent) : QAbstractTableModel(parent) {}

void ModeleBilan::montrer(const Bilan *bilan)
{
    beginResetModel();
    bilan_ = bilan;
    endResetModel();
}

int ModeleBilan::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !bilan_ ? 0 : int(bilan_->eleves.size());
}

int ModeleBilan::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(colonnes.size()); }

QVariant ModeleBilan::data(const QModelIndex &index, int role) const
{
    if (!bilan_ || !index.isValid())
        return {};
    const Fiche &fiche = bilan_->eleves[index.row()];
    const Colonne &colonne = colonnes[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: return colonne.texte(fiche);
    case Qt::ToolTipRole: {
        // A text from a file, whole, as plain text: a "<img>" in it is
        // shown as typed.
        if (colonne.sorte == Texte::Propre)
            return {};
        const QString texte = colonne.texte(fiche);
        if (texte.isEmpty())
            return {};
        return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(texte.toHtmlEscaped());
    }
    case Qt::ForegroundRole: return fiche.lisible() ? QVariant() : QVariant(QBrush(QColor(160, 0, 0)));
    case roleTri: return colonne.cleDeTri(fiche, index.row());
    case roleFiche: return index.row();
    default: return {};
    }
}

QVariant ModeleBilan::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(colonnes.size()))
        return titreAffiche(colonnes[std::size_t(section)].titre);
    return {};
}

GraphiqueRepartition::GraphiqueRepartition(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("repartition"));
    setMinimumHeight(70);
    setAccessibleName(tr("Élèves à chaque niveau"));
}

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
    setMinimumHeight(110);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAccessibleName(tr("Progression de l'élève"));
}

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
    setWindowTitle(tr("Bilan de la classe"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fondDuProgramme);
    setPalette(pal);

    auto *colonne = new QVBoxLayout(this);
    // A text from the files or the folder's name, shown as it is typed: it
    // wraps, and a long one never widens the window.
    const auto texteBrut = [this](QBoxLayout *boite, const QString &nom) {
        auto *etiquette = new QLabel(this);
        etiquette->setObjectName(nom);
        etiquette->setTextFormat(Qt::PlainText);
        etiquette->setWordWrap(true);
        etiquette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        boite->addWidget(etiquette);
        return etiquette;
    };
    // Which folder is read: a teacher with several classes sees which one.
    dossier = texteBrut(colonne, QStringLiteral("dossier"));
    avancement = new QProgressBar(this);
    avancement->setObjectName(QStringLiteral("avancement"));
    avancement->setAccessibleName(tr("Lecture des fichiers des élèves"));
    avancement->setFormat(tr("%v élèves lus sur %m"));
    avancement->hide();
    colonne->addWidget(avancement);
    resume = new QLabel(this);
    resume->setObjectName(QStringLiteral("resume"));
    QFont grasse = resume->font();
    grasse.setBold(true);
    grasse.setPointSizeF(grasse.pointSizeF() * 1.2);
    resume->setFont(grasse);
    resume->setTextFormat(Qt::PlainText);
    resume->setWordWrap(true);
    resume->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    colonne->addWidget(resume);

    // Three panes one above the other, the teacher moving the lines between
    // them: the class (levels, who may need help, frequent errors), the
    // table, which takes what height is left, and the chosen pupil.
    separateur = new QSplitter(Qt::Vertical, this);
    separateur->setObjectName(QStringLiteral("separateur"));
    separateur->setChildrenCollapsible(false);
    colonne->addWidget(separateur, 1);
    auto *haut = new QWidget(separateur);
    auto *classe = new QHBoxLayout(haut);
    classe->setContentsMargins(0, 0, 0, 0);
    auto *niveaux = new QVBoxLayout;
    auto *legende = new QLabel(tr("Élèves à chaque niveau :"), haut);
    niveaux->addWidget(legende);
    repartition = new GraphiqueRepartition(haut);
    niveaux->addWidget(repartition, 1);
    classe->addLayout(niveaux, 1);
    // The pupils who may need help, one a line, and the class's errors:
    // scrolled when long, so that the table keeps its room.
    auto *defilement = new QScrollArea(haut);
    defilement->setObjectName(QStringLiteral("defilementAide"));
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    auto *textes = new QWidget;
    textes->setAutoFillBackground(false);
    auto *pileTextes = new QVBoxLayout(textes);
    pileTextes->setContentsMargins(0, 0, 0, 0);
    aide = texteBrut(pileTextes, QStringLiteral("aide"));
    aide->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    erreursClasse = texteBrut(pileTextes, QStringLiteral("erreursClasse"));
    erreursClasse->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    erreursClasse->hide();
    pileTextes->addStretch(1);
    defilement->setWidget(textes);
    defilement->viewport()->setAutoFillBackground(false);
    classe->addWidget(defilement, 1);

    tableau = new QTableView(separateur);
    tableau->setObjectName(QStringLiteral("tableau"));
    modele_ = new ModeleBilan(this);
    tri_ = new QSortFilterProxyModel(this);
    tri_->setSourceModel(modele_);
    tri_->setSortRole(ModeleBilan::roleTri);
    tableau->setModel(tri_);
    tableau->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableau->setSelectionMode(QAbstractItemView::SingleSelection);
    tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau->setAlternatingRowColors(true);
    tableau->verticalHeader()->hide();
    tableau->horizontalHeader()->setStretchLastSection(true);
    tableau->setSortingEnabled(true);
    tableau->setAccessibleName(tr("Tableau de la classe"));
    // Rows as high as their text needs, so that a small screen shows more.
    tableau->verticalHeader()->setDefaultSectionSize(tableau->fontMetrics().height() + 8);

    auto *bas = new QWidget(separateur);
    auto *eleve = new QVBoxLayout(bas);
    eleve->setContentsMargins(0, 0, 0, 0);
    titreProgression = new QLabel(bas);
    titreProgression->setObjectName(QStringLiteral("titreProgression"));
    titreProgression->setTextFormat(Qt::PlainText);
    titreProgression->setFont(grasse);
    // A name of 255 characters is cut, not the window widened.
    titreProgression->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    eleve->addWidget(titreProgression);
    erreursEleve = texteBrut(eleve, QStringLiteral("erreursEleve"));
    erreursEleve->hide();
    progression = new GraphiqueProgression(bas);
    eleve->addWidget(progression, 1);
    separateur->setStretchFactor(0, 0);
    separateur->setStretchFactor(1, 1);
    separateur->setStretchFactor(2, 0);

    auto *boutons = new QHBoxLayout;
    boutonPdf = new QPushButton(tr("Enregistrer en PDF…"), this);
    boutonPdf->setObjectName(QStringLiteral("boutonPdf"));
    boutonCsv = new QPushButton(tr("Exporter pour un tableur…"), this);
    boutonCsv->setObjectName(QStringLiteral("boutonCsv"));
    boutonFiche = new QPushButton(tr("Enregistrer la fiche de l'élève en PDF…"), this);
    boutonFiche->setObjectName(QStringLiteral("boutonFiche"));
    etatExport = new QLabel(this);
    etatExport->setObjectName(QStringLiteral("etatExport"));
    etatExport->setTextFormat(Qt::PlainText);
    boutons->addWidget(boutonPdf);
    boutons->addWidget(boutonCsv);
    boutons->addWidget(boutonFiche);
    boutons->addWidget(etatExport, 1);
    etatExport->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    colonne->addLayout(boutons);

    toolkit::lier(boutonPdf, &QPushButton::clicked, this, [this] { enregistrerPdf(); });
    toolkit::lier(boutonCsv, &QPushButton::clicked, this, [this] { exporterCsv(); });
    toolkit::lier(boutonFiche, &QPushButton::clicked, this, [this] { enregistrerFiche(); });
    toolkit::lier(tableau->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                  [this] { montrerEleveCourant(); });

    ajusterAEcran();
    relire();
    // The keyboard goes to the table: the arrows move from pupil to pupil.
    tableau->setFocus();
}

void FenetreBilan::ajusterAEcran()
{
    // As large as a classroom screen allows, never larger than the screen
    // it opens on (a 1366 × 768 laptop): the buttons at the bottom stay in
    // sight. The frame the window manager adds is left room for.
    QSize taille(1200, 820);
    if (const QScreen *ecran = (parentWidget() ? parentWidget()->screen() : screen())) {
        const QRect zone = ecran->availableGeometry();
        constexpr int cadre = 40;
        taille = taille.boundedTo(QSize(zone.width() - cadre / 2, zone.height() - cadre));
        // The class pane and the pupil's chart small, the table the rest.
        const int reste = taille.height() - 160;
        separateur->setSizes({std::min(150, reste / 5), reste - std::min(150, reste / 5) - std::min(190, reste / 4),
                              std::min(190, reste / 4)});
        resize(taille);
        move(zone.topLeft()
             + QPoint((zone.width() - taille.width()) / 2, (zone.height() - taille.height() - cadre) / 2 + cadre / 2));
        return;
    }
    resize(taille);
}

FenetreBilan::~FenetreBilan()
{
    // A reading in progress stops after the file it reads; its thread
    // deletes itself and holds nothing of the window.
    if (lecteur_) {
        arret_->store(true);
        lecteur_->disconnect(this);
    }
    // A report being written is finished by its thread, which holds its own
    // copy of the overview.
    if (ecrivain_)
        ecrivain_->disconnect(this);
}

void FenetreBilan::activerBoutons()
{
    const bool libre = !enLecture() && !enEcriture();
    boutonPdf->setEnabled(libre);
    boutonCsv->setEnabled(libre);
    boutonFiche->setEnabled(libre && ficheCourante() != nullptr);
}

void FenetreBilan::relire()
{
    if (lecteur_) {
        relireEncore_ = true;
        return;
    }
    lu_ = std::make_shared<Bilan>();
    lus_ = std::make_shared<std::atomic<qint64>>(0);
    total_ = std::make_shared<std::atomic<qint64>>(0);
    arret_ = std::make_shared<std::atomic<bool>>(false);
    dossier->setText(tr("Dossier lu : %1").arg(QDir::toNativeSeparators(QDir(dossierEleves_).absolutePath())));
    resume->setText(tr("Lecture des fichiers des élèves…"));
    avancement->setRange(0, 0);
    avancement->show();
    // Read on a thread of its own: the window, and a game with its clock,
    // go on meanwhile.
    lecteur_ = QThread::create([dossierLu = dossierEleves_, lu = lu_, lus = lus_, total = total_, arret = arret_] {
        *lu = lireBilan(dossierLu, [&](qsizetype n, qsizetype sur) {
            lus->store(n);
            total->store(sur);
            return !arret->load();
        });
    });
    lecteur_->setObjectName(QStringLiteral("lecture du bilan"));
    QObject::connect(lecteur_, &QThread::finished, lecteur_, &QObject::deleteLater);
    toolkit::lier(lecteur_, &QThread::finished, this, [this] { finirLecture(); });
    if (!suivi_) {
        suivi_ = new QTimer(this);
        suivi_->setInterval(100);
        toolkit::lier(suivi_, &QTimer::timeout, this, [this] {
            if (const qint64 total = total_->load(); total > 0) {
                avancement->setRange(0, int(total));
                avancement->setValue(int(lus_->load()));
            }
        });
    }
    suivi_->start();
    activerBoutons();
    lecteur_->start(QThread::LowPriority);
}

void FenetreBilan::finirLecture()
{
    suivi_->stop();
    lecteur_ = nullptr;
    bilan_ = std::move(*lu_);
    lu_.reset();
    avancement->hide();
    remplir();
    activerBoutons();
    if (relireEncore_) {
        relireEncore_ = false;
        relire();
    }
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

    modele_->montrer(&bilan_);
    tableau->sortByColumn(0, Qt::AscendingOrder);
    tableau->resizeColumnsToContents();
    for (int c = 0; c < tri_->columnCount(); ++c)
        tableau->setColumnWidth(c, std::min(tableau->columnWidth(c), largeurMaxColonne));
    if (n > 0)
        tableau->selectRow(0);
    else
        montrerEleveCourant();
}

const Fiche *FenetreBilan::ficheCourante() const
{
    const QModelIndex courant = tableau->currentIndex();
    if (!courant.isValid())
        return nullptr;
    const int i = tri_->index(courant.row(), 0).data(ModeleBilan::roleFiche).toInt();
    return i >= 0 && i < bilan_.eleves.size() ? &bilan_.eleves[i] : nullptr;
}

void FenetreBilan::montrerEleveCourant()
{
    const Fiche *fiche = ficheCourante();
    activerBoutons();
    if (!fiche) {
        titreProgression->setText(bilan_.dossierAbsent ? QString() : tr("Aucun élève dans le dossier."));
        erreursEleve->hide();
        progression->montrer(Fiche{});
        return;
    }
    titreProgression->setText(bilan::titreProgression(*fiche));
    const QString erreurs = ligneEleve(bilan_.erreurs, fiche->nom);
    erreursEleve->setText(erreurs);
    erreursEleve->setVisible(!erreurs.isEmpty());
    progression->montrer(*fiche);
}

void FenetreBilan::enregistrerPdf()
{
    exporter(tr("Enregistrer le bilan en PDF"), tr("Bilan de la classe.pdf"), filtrePdf(), QStringLiteral(".pdf"));
}

void FenetreBilan::exporterCsv()
{
    exporter(tr("Exporter le bilan pour un tableur"), tr("Bilan de la classe.csv"), tr("Fichiers pour tableur (*.csv)"),
             QStringLiteral(".csv"));
}

QString FenetreBilan::cheminAEcrire(const QString &titre, const QString &nomPropose, const QString &filtre,
                                    const QString &extension)
{
    QString chemin = toolkit::choixFichier().fichierAEcrire(this, titre, QDir::home().filePath(nomPropose), filtre);
    if (!chemin.isEmpty() && !chemin.endsWith(extension, Qt::CaseInsensitive))
        chemin += extension;
    return chemin; // empty: cancelled
}

void FenetreBilan::exporter(const QString &titre, const QString &nomPropose, const QString &filtre,
                            const QString &extension)
{
    const QString chemin = cheminAEcrire(titre, nomPropose, filtre, extension);
    if (chemin.isEmpty())
        return;
    // Written on a thread of its own from a copy of the overview (shared,
    // not copied, until one side changes it): ten thousand charts take
    // seconds, and a game's clock goes on meanwhile.
    etatExport->setText(tr("Écriture de « %1 »…").arg(QDir::toNativeSeparators(chemin)));
    auto erreur = std::make_shared<std::optional<QString>>();
    ecrivain_ = QThread::create([chemin, copie = bilan_, erreur] {
        try {
            enregistrerBilan(chemin, copie);
        } catch (const toolkit::Erreur &e) {
            *erreur = e.texte();
        }
    });
    ecrivain_->setObjectName(QStringLiteral("écriture du bilan"));
    QObject::connect(ecrivain_, &QThread::finished, ecrivain_, &QObject::deleteLater);
    toolkit::lier(ecrivain_, &QThread::finished, this, [this, chemin, erreur] {
        ecrivain_ = nullptr;
        activerBoutons();
        etatExport->clear();
        if (*erreur)
            throw toolkit::Erreur(**erreur); // shown in the error box
        etatExport->setText(enregistreDans(chemin));
    });
    activerBoutons();
    ecrivain_->start(QThread::LowPriority);
}

void FenetreBilan::enregistrerFiche()
{
    const Fiche *courante = ficheCourante();
    if (!courante)
        return;
    // A copy: the folder may be read again while the dialog is open.
    const Fiche fiche = *courante;
    const QString chemin =
        cheminAEcrire(tr("Enregistrer la fiche de l'élève en PDF"), ficheDe(fiche.nom) + QStringLiteral(".pdf"),
                      filtrePdf(), QStringLiteral(".pdf"));
    if (chemin.isEmpty())
        return;
    etatExport->clear();
    bilan::enregistrerFiche(chemin, fiche, dossierEleves_);
    etatExport->setText(enregistreDans(chemin));
}

} // namespace bilan
