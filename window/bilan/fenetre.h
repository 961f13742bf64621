// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bilan de la classe": a window of its own beside the main window, which it
// leaves as it was. It reads the data folder once when opened (for reading
// only) and shows the class table, the class summary and one pupil's chart,
// and writes the PDF and CSV reports.
#include "rules/bilan/donnees.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QTableView;
class QThread;
class QTimer;

namespace bilan {

// The bar chart of the levels, painted by peindreRepartition.
class GraphiqueRepartition : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueRepartition(QWidget *parent = nullptr);
    void montrer(const Bilan *bilan);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Bilan *bilan_ = nullptr;
};

// One pupil's chart, painted by peindreProgression.
class GraphiqueProgression : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueProgression(QWidget *parent = nullptr);
    void montrer(const Fiche &fiche);
    const Fiche &fiche() const { return fiche_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Fiche fiche_;
    bool vide_ = true;
};

// The class table: each cell asked of the column's table when shown, so
// that ten thousand pupils cost nothing until they are looked at.
class ModeleBilan : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row's pupil, as an index into the overview's list: sorted, the
    // row number says nothing.
    static constexpr int roleFiche = Qt::UserRole + 1;
    static constexpr int roleTri = Qt::UserRole;

    explicit ModeleBilan(QObject *parent = nullptr);
    void montrer(const Bilan *bilan);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Bilan *bilan_ = nullptr;
};

class FenetreBilan : public QWidget {
    Q_OBJECT
public:
    explicit FenetreBilan(const QString &dossierEleves, QWidget *parent = nullptr);
    ~FenetreBilan() override;

    // Reads the data folder again, in the background, and shows what it
    // holds now once read; meanwhile the progress shows and the program
    // (a game and its clock) goes on.
    void relire();
    bool enLecture() const { return lecteur_ != nullptr; }
    // A report being written, in the background too.
    bool enEcriture() const { return ecrivain_ != nullptr; }
    const Bilan &donnees() const { return bilan_; }

    // The buttons' work, through the standard file dialog.
    void enregistrerPdf();
    void exporterCsv();
    void enregistrerFiche();

    QLabel *dossier = nullptr;
    QProgressBar *avancement = nullptr;
    QLabel *resume = nullptr;
    QSplitter *separateur = nullptr; // the class, the table, the chosen pupil
    GraphiqueRepartition *repartition = nullptr;
    QLabel *aide = nullptr;
    QLabel *erreursClasse = nullptr; // the class's frequent errors, when journals hold some
    QTableView *tableau = nullptr;
    QLabel *titreProgression = nullptr;
    QLabel *erreursEleve = nullptr; // the pupil's frequent errors, when any
    GraphiqueProgression *progression = nullptr;
    QPushButton *boutonPdf = nullptr;
    QPushButton *boutonCsv = nullptr;
    QPushButton *boutonFiche = nullptr;
    QLabel *etatExport = nullptr;

private:
    void ajusterAEcran();
    void remplir();
    void montrerEleveCourant();
    const Fiche *ficheCourante() const;
    QString cheminAEcrire(const QString &titre, const QString &nomPropose, const QString &filtre,
                          const QString &extension);
    void exporter(const QString &titre, const QString &nomPropose, const QString &filtre, const QString &extension);
    void finirLecture();

    QString dossierEleves_;
    Bilan bilan_;
    ModeleBilan *modele_ = nullptr;
    QSortFilterProxyModel *tri_ = nullptr;
    // The reading in progress: its thread, what it read, how far it is.
    QThread *lecteur_ = nullptr;
    std::shared_ptr<Bilan> lu_;
    std::shared_ptr<std::atomic<qint64>> lus_;
    std::shared_ptr<std::atomic<qint64>> total_;
    std::shared_ptr<std::atomic<bool>> arret_;
    QTimer *suivi_ = nullptr;
    bool relireEncore_ = false;
    QThread *ecrivain_ = nullptr;
    void activerBoutons();
};

} // namespace bilan
