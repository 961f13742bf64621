// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bilan de la classe": a window of its own beside the main window, which it
// leaves as it was. It reads the data folder once when opened (for reading
// only) and shows the class table, the class summary and one pupil's chart,
// and writes the PDF and CSV reports.
#include "bilan/donnees.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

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

class FenetreBilan : public QWidget {
    Q_OBJECT
public:
    explicit FenetreBilan(const QString &dossierEleves, QWidget *parent = nullptr);

    // Reads the data folder again and shows what it holds now.
    void relire();
    const Bilan &donnees() const { return bilan_; }

    // The two buttons' work, through the standard file dialog.
    void enregistrerPdf();
    void exporterCsv();

    QLabel *resume = nullptr;
    GraphiqueRepartition *repartition = nullptr;
    QLabel *aide = nullptr;
    QLabel *erreursClasse = nullptr; // the class's frequent errors, when journals hold some
    QTableView *tableau = nullptr;
    QLabel *titreProgression = nullptr;
    QLabel *erreursEleve = nullptr; // the pupil's frequent errors, when any
    GraphiqueProgression *progression = nullptr;
    QPushButton *boutonPdf = nullptr;
    QPushButton *boutonCsv = nullptr;
    QLabel *etatExport = nullptr;

private:
    void remplir();
    void montrerEleveCourant();
    void exporter(const QString &titre, const QString &nomPropose, const QString &filtre, const QString &extension);

    QString dossierEleves_;
    Bilan bilan_;
    QStandardItemModel *modele_ = nullptr;
};

} // namespace bilan
