// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Inscrire une classe": what a class list will do before it is done. It
// shows the names read, each with what will become of it (registered, there
// already, or refused and why), lets the teacher say which columns of a
// table hold the names and the first names, and hands back the plan; the
// window registers.
#include "rules/players/listeclasse.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class DialogueClasse : public QDialog {
    Q_OBJECT
public:
    DialogueClasse(QWidget *parent, const QString &fichier, const listeClasse::Lecture &lecture,
                   const QStringList &inscrits);

    const QList<listeClasse::Nom> &prevus() const { return prevus_; }

    QComboBox *colonneNom = nullptr;    // only for a table
    QComboBox *colonnePrenom = nullptr; // only for a table
    QTreeWidget *liste = nullptr;
    QLabel *bilan = nullptr;
    QPushButton *inscrire = nullptr;

private:
    void prevoir();

    listeClasse::Lecture lecture_;
    QStringList inscrits_;
    QList<listeClasse::Nom> prevus_;
};
