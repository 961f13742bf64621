// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/choixfichier.h"

#include <QFileDialog>

namespace toolkit {
namespace {

class ChoixFichierQt final : public ChoixFichier {
public:
    QString fichierAEcrire(QWidget *parent, const QString &titre, const QString &propose,
                           const QString &filtre) override
    {
        // The dialog is in French through the translations the program
        // installs at start.
        return QFileDialog::getSaveFileName(parent, titre, propose, filtre);
    }
};

ChoixFichierQt choixQt;
ChoixFichier *choixEnVigueur = nullptr;

} // namespace

ChoixFichier &choixFichier() { return choixEnVigueur ? *choixEnVigueur : choixQt; }
void installerChoixFichier(ChoixFichier *choix) { choixEnVigueur = choix; }

} // namespace toolkit
