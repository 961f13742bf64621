// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's texts that more than one place shows or says, each written
// once: a box, a label and what a screen reader is told keep the same words.
#include "rules/exercises/finpartie.h"
#include "rules/exercises/niveaux.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

namespace textes {

// The window's title outside a game (at the start, in learning mode).
inline QString titreDuProgramme() { return QStringLiteral("Tavelune"); }
// "Quitter", on the end screen and in the "Fichier" menu.
inline QString quitter() { return QCoreApplication::translate("textes", "Quitter"); }
// The labels of the exercise screen, as a screen reader names them.
inline QString nombreAPlacer() { return QCoreApplication::translate("textes", "Nombre à placer"); }
inline QString valeurDuBoulier() { return QCoreApplication::translate("textes", "Valeur du boulier"); }
// The button that shows the answer after two misses.
inline QString laReponse() { return QCoreApplication::translate("textes", "La réponse"); }

// The box at the end of a game. A game with no clock, ended by "J'ai fini",
// also gives the points: the gauge showed no time running out.
inline QString finDePartie() { return QCoreApplication::translate("textes", "C'est fini pour cette fois."); }
inline QString finDePartie(int points)
{
    return finDePartie() + QLatin1Char(' ')
           + QCoreApplication::translate("textes", "Tu as %n point(s).", nullptr, points);
}

// The points of a game, in large figures on the end screen.
inline QString points(int n) { return QCoreApplication::translate("textes", "%n point(s)", nullptr, n); }

// The sentence of the end screen: the points and what comes next (spoken
// as well: window/paroles.h says it in the same words).
inline QString apresLaPartie(const ResultatPartie &r)
{
    if (r.niveauSuivant > r.niveauJoue) {
        if (r.niveauJoue >= nombreDeNiveaux)
            return QCoreApplication::translate("textes", "Bravo ! Tu as réussi le dernier niveau.");
        return QCoreApplication::translate("textes", "Bravo ! Tu passes au niveau %1.").arg(r.niveauSuivant);
    }
    const QString score = QCoreApplication::translate("textes", "Tu as %1.").arg(points(r.points));
    // A game with no clock never passes a level: it is practice.
    if (!rythmeChronometre(r.rythme))
        return score + QCoreApplication::translate("textes", " Continue à t'entraîner !");
    const int manquent = seuilDePassage + 1 - r.points;
    if (r.niveauJoue >= nombreDeNiveaux)
        return score
               + QCoreApplication::translate("textes", " Encore %n pour réussir le dernier niveau.", nullptr, manquent);
    return score
           + QCoreApplication::translate("textes", " Encore %n pour passer au niveau %1.", nullptr, manquent)
                 .arg(r.niveauJoue + 1);
}

// The numbers missed in a game, the first ones only when there are many.
inline QString nombresARevoir(const std::vector<int> &manques)
{
    constexpr std::size_t montres = 3; // and "et N autres" beyond one more
    QStringList nombres;
    for (std::size_t i = 0; i < manques.size() && (i < montres || manques.size() <= montres + 1); ++i)
        nombres << QString::number(manques[i]);
    QString liste = nombres.join(QStringLiteral(", "));
    if (const int autres = int(manques.size()) - int(nombres.size()); autres > 0)
        liste += QCoreApplication::translate("textes", " et %n autres", nullptr, autres);
    return QCoreApplication::translate("textes", "Le(s) nombre(s) à revoir : %1.", nullptr, int(manques.size()))
        .arg(liste);
}

// Said on the end screen once the numbers missed have been asked again.
inline QString revueFaite() { return QCoreApplication::translate("textes", "C'est fait : tu as revu tes erreurs."); }

// The start of what is said when pupils' results could not be saved
// (`eleves`: "Léa" or "Léa et Zoé").
inline QString resultatsNonEnregistres(const QString &eleves)
{
    return QCoreApplication::translate("textes", "Les résultats de %1 n'ont pas pu être enregistrés.").arg(eleves);
}

// Said to the teacher, once in a run, when a pupil's answers could not be
// added to their journal.
inline QString journalNonEcrit(const QString &eleve, const QString &raison)
{
    return QCoreApplication::translate(
               "textes", "Le journal des réponses de %1 n'a pas pu être écrit : %2. Les résultats ne "
                         "sont pas concernés. Ce message ne sera plus montré avant le prochain démarrage.")
        .arg(eleve, raison);
}

} // namespace textes
