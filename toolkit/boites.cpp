// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/boites.h"
#include "toolkit/erreurs.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <exception>

namespace toolkit {
namespace {

// A carriage return in a message breaks the line.
QString lignes(QString texte)
{
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

class BoitesQt final : public Boites {
public:
    void message(QWidget *parent, const QString &texte) override
    {
        // No application title is set, so the box takes the toolkit's
        // default caption.
        QMessageBox boite(QMessageBox::NoIcon, QString(), lignes(texte), QMessageBox::Ok, parent);
        boite.setTextFormat(Qt::PlainText);
        boite.exec();
    }
    void erreur(QWidget *parent, const QString &texte) override
    {
        QMessageBox boite(QMessageBox::Critical, QString(), lignes(texte), QMessageBox::Ok, parent);
        boite.setTextFormat(Qt::PlainText);
        boite.exec();
    }
    bool question(QWidget *parent, const QString &texte) override
    {
        QMessageBox boite(QMessageBox::Warning, QString(), lignes(texte), QMessageBox::NoButton, parent);
        boite.setTextFormat(Qt::PlainText);
        QAbstractButton *oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        QAbstractButton *non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        // A key pressed by mistake keeps the program open.
        boite.setDefaultButton(qobject_cast<QPushButton *>(non));
        boite.setEscapeButton(non);
        boite.exec();
        return boite.clickedButton() == oui;
    }
};

BoitesQt boitesQt;
Boites *boitesEnVigueur = nullptr;
QPointer<QWidget> principale;

} // namespace

Boites &boites() { return boitesEnVigueur ? *boitesEnVigueur : boitesQt; }
void installerBoites(Boites *b) { boitesEnVigueur = b; }
void definirFenetrePrincipale(QWidget *fenetre) { principale = fenetre; }
QWidget *fenetrePrincipale() { return principale.data(); }

bool executerGestionnaire(const std::function<void()> &gestionnaire)
{
    try {
        gestionnaire();
        return true;
    } catch (const Erreur &e) {
        boites().erreur(fenetrePrincipale(), e.texte());
    } catch (const std::exception &e) {
        boites().erreur(fenetrePrincipale(), QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace toolkit
