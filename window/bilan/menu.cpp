// SPDX-License-Identifier: GPL-3.0-or-later
// "Bilan de la classe…" in the "Information" menu.
#include "window/bilan/fenetre.h"
#include "window/tform1.h"

void TForm1::MenuItem11Click()
{
    // A window of its own, owned by the main window so that it closes with
    // the program; the game, its clock and the screens are left as they are.
    // Opened again, it reads the folder again.
    auto *fenetre = findChild<bilan::FenetreBilan *>(QString(), Qt::FindDirectChildrenOnly);
    if (fenetre)
        fenetre->relire();
    else
        fenetre = new bilan::FenetreBilan(dossiers.eleves, this);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
