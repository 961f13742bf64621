// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/choixfichier.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace toolkit {
namespace {

class ChoixFichierQt final : public ChoixFichier {
public:
    QString fichierAEcrire(QWidget *parent, const QString &titre, const QString &propose,
                           const QString &filtre) override
    {
        // The dialog is in French through the translations the program
        // installs at start. The filter's extension is added to a name
        // typed without one before the dialog asks whether to replace a file
        // of that name: "rapport" typed over an existing "rapport.csv" asks.
        QFileDialog dialogue(parent, titre, propose, filtre);
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        const QRegularExpressionMatch extension = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filtre);
        if (extension.hasMatch())
            dialogue.setDefaultSuffix(extension.captured(1));
        if (dialogue.exec() != QDialog::Accepted)
            return {};
        return dialogue.selectedFiles().value(0);
    }
};

ChoixFichierQt choixQt;
ChoixFichier *choixEnVigueur = nullptr;

} // namespace

QString ChoixFichier::fichierALire(QWidget *parent, const QString &titre, const QString &dossier, const QString &filtre)
{
    return QFileDialog::getOpenFileName(parent, titre, dossier, filtre);
}

ChoixFichier &choixFichier() { return choixEnVigueur ? *choixEnVigueur : choixQt; }
void installerChoixFichier(ChoixFichier *choix) { choixEnVigueur = choix; }

} // namespace toolkit
