// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

namespace toolkit {

// The standard "save as" dialog, behind one method so that a test answers
// it without a window: it returns the chosen path, or an empty text when the
// teacher cancels.
class ChoixFichier {
public:
    virtual ~ChoixFichier() = default;
    virtual QString fichierAEcrire(QWidget *parent, const QString &titre, const QString &propose,
                                   const QString &filtre) = 0;
    // The standard "open" dialog, starting in `dossier`: the chosen file, or
    // an empty text.
    virtual QString fichierALire(QWidget *parent, const QString &titre, const QString &dossier, const QString &filtre);
};

ChoixFichier &choixFichier();
void installerChoixFichier(ChoixFichier *choix); // not owned; nullptr restores the real dialog

} // namespace toolkit
