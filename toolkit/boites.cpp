// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/boites.h"
#include "toolkit/clavier.h"
#include "toolkit/erreurs.h"

#include <QMessageBox>
#include <QPointer>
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
void ouvrir(QMessageBox::Icon icone, QWidget *parent, const QString &texte)
{
    // No application title is set, so the box takes the toolkit's default
    // caption.
    QMessageBox boite(icone, QString(), lignes(texte), QMessageBox::Ok, parent);
    boite.setTextFormat(Qt::PlainText);
    nouvelEcran();
    boite.exec();
    nouvelEcran();
    if (QWidget *fenetre = parent ? parent->window() : nullptr; fenetre && fenetre->isVisible())
        fenetre->activateWindow();
}

class BoitesQt final : public Boites {
public:
    void message(QWidget *parent, const QString &texte) override { ouvrir(QMessageBox::NoIcon, parent, texte); }
    void erreur(QWidget *parent, const QString &texte) override { ouvrir(QMessageBox::Critical, parent, texte); }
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
