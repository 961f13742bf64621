// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "window/ressources.h"
#include "window/tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

namespace tavelune {

int lancerProgramme(QApplication &application, const Lancement &lancement)
{
    // The standard dialogs and the text fields' menus speak French.
    auto *traducteur = new QTranslator(&application);
    if (traducteur->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traducteur);
    QApplication::setWindowIcon(QIcon(media::image(QStringLiteral("icone"))));

    TForm1 fenetre(lancement);
    if (const QScreen *ecran = fenetre.screen()) {
        const QRect zone = ecran->availableGeometry();
        fenetre.move(zone.center() - QPoint(fenetre.width() / 2, fenetre.height() / 2));
    }
    fenetre.show();
    // With no window manager nothing would make the window active, and a
    // screen reader follows the active window only.
    fenetre.activateWindow();
    return application.exec();
}

} // namespace tavelune
