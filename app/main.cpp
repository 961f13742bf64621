// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commande.h"
#include "app/program.h"
#include "system/systeme.h"
#include "window/tform1.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    const QStringList arguments = systeme::argumentsDuProgramme(argc, argv);
    // Read before any application exists: --help, --version, --bilan and
    // --inscrire need no display.
    const tavelune::Commande commande = tavelune::analyserCommande(arguments);
    switch (commande.action) {
    case tavelune::Commande::Action::Aide:
    case tavelune::Commande::Action::Version:
    case tavelune::Commande::Action::Erreur: {
        // The smallest application, for the translations: no display needed.
        QCoreApplication application(argc, argv);
        tavelune::installerLaLangue();
        if (commande.action == tavelune::Commande::Action::Aide) {
            systeme::ecrireSortie(systeme::Sortie::Standard, tavelune::texteAide());
            return 0;
        }
        if (commande.action == tavelune::Commande::Action::Version) {
            systeme::ecrireSortie(systeme::Sortie::Standard, tavelune::texteVersion());
            return 0;
        }
        // Read again, now that its messages speak the language chosen.
        const QString erreur = tavelune::analyserCommande(arguments).erreur;
        systeme::ecrireSortie(systeme::Sortie::Erreurs,
                              erreur + QCoreApplication::translate("commande", "\nVoir « tavelune --help ».\n"));
        return 2;
    }
    case tavelune::Commande::Action::Bilan: {
        // The report is painted without a window, so without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        tavelune::installerLaLangue();
        return tavelune::ecrireBilanSansFenetre(commande.fichier, commande.eleve, commande.dossier);
    }
    case tavelune::Commande::Action::Inscrire: {
        QCoreApplication application(argc, argv);
        tavelune::installerLaLangue();
        return tavelune::inscrireSansFenetre(commande.fichier, commande.dossier);
    }
    case tavelune::Commande::Action::Fenetre: break;
    }
    QApplication application(argc, argv);
    tavelune::installerLaLangue();
    return tavelune::lancerProgramme(application, {commande.dossier, commande.enseignant});
}
