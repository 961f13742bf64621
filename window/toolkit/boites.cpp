// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/boites.h"
#include "rules/erreur.h"
#include "window/toolkit/touches.h"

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

// Once a box is closed, the window under it is made active again: with no
// window manager nothing else would, and the keys and the screen reader
// would be lost.
void executer(QMessageBox &boite, QWidget *parent)
{
    nouvelEcran();
    boite.exec();
    nouvelEcran();
    if (QWidget *fenetre = parent ? parent->window() : nullptr; fenetre && fenetre->isVisible())
        fenetre->activateWindow();
}

void ouvrir(QMessageBox::Icon icone, QWidget *parent, const QString &texte)
{
    // No application title is set, so the box takes the toolkit's default
    // caption.
    QMessageBox boite(icone, QString(), lignes(texte), QMessageBox::Ok, parent);
    boite.setTextFormat(Qt::PlainText);
    executer(boite, parent);
}

class BoitesQt final : public Boites {
public:
    void message(QWidget *parent, const QString &texte) override { ouvrir(QMessageBox::NoIcon, parent, texte); }
    void erreur(QWidget *parent, const QString &texte) override { ouvrir(QMessageBox::Critical, parent, texte); }
    bool question(QWidget *parent, const QString &texte) override
    {
        QMessageBox boite(QMessageBox::Warning, QString(), lignes(texte), QMessageBox::NoButton, parent);
        boite.setTextFormat(Qt::PlainText);
        QAbstractButton *oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        QAbstractButton *non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        // A key pressed by mistake keeps the program open.
        boite.setDefaultButton(qobject_cast<QPushButton *>(non));
        boite.setEscapeButton(non);
        executer(boite, parent);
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
