// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "system/langue.h"
#include "window/ressources.h"
#include "window/tform1.h"

#include "rules/players/etablissement.h"

#include <QApplication>
#include <QScreen>

namespace tavelune {

void installerLaLangue() { langue::installer(langue::choisie(etablissementDuSysteme().langue)); }

int lancerProgramme(QApplication &application, const Lancement &lancement)
{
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
