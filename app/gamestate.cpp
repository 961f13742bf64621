// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamestate.h"

#include <QDir>

// Members are initialised in the order the header declares them: dossierEleves must stay before
// dossierParam, which is built from it.
EtatJeu::EtatJeu()
    : dossierEleves(QStringLiteral(".") + QDir::separator() + QStringLiteral("Eleves") + QDir::separator()
                    + QStringLiteral("MIRVO") + QDir::separator()),
      dossierParam(dossierEleves + QStringLiteral("Param") + QDir::separator())
{
}

EtatJeu etat;
Generateur generateur;

void remettreEtatInitial()
{
    etat = EtatJeu();
    generateur = Generateur();
}
