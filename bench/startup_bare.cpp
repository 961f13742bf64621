// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: an empty Qt main window of
// Tavelune's outer size (902 x 657 client area plus a 20-pixel menu bar),
// built with the same compiler flags, centred the same way. What Tavelune
// takes beyond this is its own start-up work: building the window, decoding
// its pictures, listing the pupils.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Tavelune"));
    fenetre.setFixedSize(902, 677);
    if (const QScreen *ecran = fenetre.screen()) {
        const QRect zone = ecran->availableGeometry();
        fenetre.move(zone.center() - QPoint(fenetre.width() / 2, fenetre.height() / 2));
    }
    fenetre.show();
    return application.exec();
}
