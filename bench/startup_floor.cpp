// SPDX-License-Identifier: GPL-3.0-or-later
// The fair yardstick for the start-up benchmark: a Qt window that shows what
// Tavelune's welcome screen shows, and nothing more of its own work: a menu
// bar with two menus, three labels of French text (one 24 pt bold) and one
// 100 x 100 picture decoded from the resources, in a window of Tavelune's
// outer size (902 x 677), built with the same compiler flags, centred the
// same way.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Tavelune"));
    QMenu *fichier = fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->addAction(QStringLiteral("Quitter"));
    QMenu *information = fenetre.menuBar()->addMenu(QStringLiteral("Information"));
    information->addAction(QStringLiteral("A propos ..."));

    auto *client = new QWidget(&fenetre);
    fenetre.setCentralWidget(client);
    auto *titre = new QLabel(QStringLiteral("Qui joue ?"), client);
    QFont gras = titre->font();
    gras.setPointSize(24);
    gras.setBold(true);
    titre->setFont(gras);
    titre->move(60, 290);
    auto *nouveau = new QLabel(QStringLiteral("Inscrire nouveau joueur ici."), client);
    nouveau->move(100, 135);
    auto *niveaux = new QLabel(
        QStringLiteral("Nombre de niveaux disponibles : 24. Passage au niveau suivant : 21 points."), client);
    niveaux->move(29, 535);
    auto *image = new QLabel(client);
    image->setPixmap(QPixmap(QStringLiteral(":/media/images/mega1.png")));
    image->setGeometry(789, 528, 100, 100);

    fenetre.setFixedSize(902, 677);
    if (const QScreen *ecran = fenetre.screen()) {
        const QRect zone = ecran->availableGeometry();
        fenetre.move(zone.center() - QPoint(fenetre.width() / 2, fenetre.height() / 2));
    }
    fenetre.show();
    return application.exec();
}
