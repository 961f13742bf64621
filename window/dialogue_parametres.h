// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Paramètres individuels": the small dialog where the teacher chooses a
// pupil's pace and turns their voice on or off. It shows the settings it is
// given and hands back those chosen; the window writes them.
#include "rules/exercises/rythme.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;

class DialogueParametres : public QDialog {
    Q_OBJECT
public:
    DialogueParametres(QWidget *parent, const QString &eleve, Rythme rythme, bool voix);

    Rythme rythme() const;
    bool voix() const;

    QComboBox *choixRythme = nullptr;
    QCheckBox *choixVoix = nullptr;
    QDialogButtonBox *boutons = nullptr;
};
