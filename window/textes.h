// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's texts that more than one place shows or says, each written
// once: a box, a label and what a screen reader is told keep the same words.
#include <QString>

namespace textes {

// The window's title outside a game (at the start, in learning mode).
inline QString titreDuProgramme() { return QStringLiteral("Tavelune"); }
// "Quitter", on the end screen and in the "Fichier" menu.
inline QString quitter() { return QStringLiteral("Quitter"); }
// The labels of the exercise screen, as a screen reader names them.
inline QString nombreAPlacer() { return QStringLiteral("Nombre à placer"); }
inline QString valeurDuBoulier() { return QStringLiteral("Valeur du boulier"); }
// The button that shows the answer after two misses.
inline QString laReponse() { return QStringLiteral("La réponse"); }

// The box at the end of a game. A game with no clock, ended by "J'ai fini",
// also gives the points: the gauge showed no time running out.
inline QString finDePartie() { return QStringLiteral("C'est fini pour cette fois."); }
inline QString finDePartie(int points)
{
    return finDePartie()
           + QStringLiteral(" Tu as %1 point%2.").arg(points).arg(points > 1 ? QStringLiteral("s") : QString());
}

// The start of what is said when pupils' results could not be saved
// (`eleves`: "Léa" or "Léa et Zoé").
inline QString resultatsNonEnregistres(const QString &eleves)
{
    return QStringLiteral("Les résultats de %1 n'ont pas pu être enregistrés.").arg(eleves);
}

} // namespace textes
