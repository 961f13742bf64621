// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state shared by every handler of the main window: who plays, at which
// level, the number asked, the points, the clock and the flags. It lives once
// per process, from before the window is created to the end of the program.
#include "exercises/finpartie.h"
#include "exercises/niveaux.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <random>
#include <vector>

struct EtatJeu {
    // Folders and the current pupil. Both folders are relative to the
    // current directory and end with the separator.
    QString dossierEleves;
    QString dossierParam;
    QString joueur; // "null" once the window exists and until a pupil is chosen
    int niveau = 1;

    // The level table's row in force and the current proposal.
    int typeExercice = 0; // 0 no game yet, 1 set the beads, 2 type the number shown
    int borneMin = 0;
    int borneMax = 0;
    bool saisieVisible = false;
    bool valeurVisible = true;
    int tirage = 0;
    int precedent1 = 0;
    int precedent2 = 0;
    int precedent3 = 0;
    int nombrePropose = 0;
    int essais = 0;

    // The game, its clock and its record.
    int points = 0;
    int tempsEcoule = 0;
    QColor couleurJauge = QColor(couleurDeDepart.rouge, couleurDeDepart.vert, couleurDeDepart.bleu);
    int saisieBloquee = 0;
    int resultatEnregistre = 0;
    int modeApprentissage = 0;
    // A game runs from the click on the start picture to its end; only then
    // are answers judged. Who started it and at which level are kept with
    // it, so its result goes to that pupil whatever happens on the way.
    bool partieEnCours = false;
    QString elevePartie;
    int niveauPartie = 0;
    // Results of ended games not yet in their pupil's file, oldest first: a
    // save that failed keeps them for the next save event.
    std::vector<ResultatPartie> resultatsEnAttente;
    // The last load of the current pupil's file failed: that file is left
    // for the teacher to mend, no game is played and nothing is written to it.
    bool fichierAbime = false;

    // The abacus.
    int nbBoules = 0;
    QString nomTige;

    // The body of the results file last loaded, byte for byte: written back
    // as it was when the results box was not edited.
    QList<QByteArray> corpsLu;

    EtatJeu();
};

extern EtatJeu etat;

// The one random generator of the program, seeded when the window is created.
// Tests seed it themselves.
class Generateur {
public:
    void semer(std::uint32_t graine) { moteur_.seed(graine); }
    // A uniform whole number from 0 to n - 1 (n > 0).
    int auHasard(int n)
    {
        std::uniform_int_distribution<int> loi(0, n - 1);
        return loi(moteur_);
    }

private:
    std::mt19937 moteur_{5489u};
};

extern Generateur generateur;

// Puts every variable back to its value at program start (tests only: the
// program itself never does this).
void remettreEtatInitial();
