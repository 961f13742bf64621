// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game on the exercise screen: the level row in force, the number asked
// and the draw, the points, the misses on this number, the clock's ticks,
// and the game's end with its result. The window starts it, feeds it the
// pupil's answers and the ticks, and stops it; it paints from it. No widget
// here.
#include "rules/exercises/exercice.h"
#include "rules/exercises/finpartie.h"
#include "rules/exercises/niveaux.h"
#include "rules/exercises/tirage.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Partie {
public:
    // So many misses on one number, and "La réponse" is offered.
    static constexpr int essaisAvantLaReponse = 2;

    // The level's row is in force for the games that follow: its kind, its
    // range and aids, its tick.
    void preparer(int niveau);
    // Learning mode: the abacus handled freely, with no clock and no score.
    void apprendre();

    // The click on the start picture: a game for `eleve` at `niveau` begins,
    // at `rythme`, with no points and no time elapsed; `quand` is the time
    // of the click, read by the window.
    void commencer(const QString &eleve, int niveau, Rythme rythme, const QDateTime &quand);
    // The next number, drawn from the row's range, never one of the last
    // three (in a review: the next number missed), with what the kind shows
    // of it; the misses start again.
    int proposer(const std::function<int(int)> &auHasard);

    // Answers are judged within a game and during a review.
    bool repond() const { return enCours || enRevue; }
    // The pupil's answer is right: the number asked.
    bool estJuste(int reponse) const { return repond() && reponse == nombrePropose; }
    // A right answer scores a point, a wrong one counts a miss; a number
    // missed in a game is kept for the review, once.
    void compterJuste() { points += 1; }
    void compterFaux();

    // "Revoir mes erreurs": the numbers missed in the game just ended, in
    // their order, with no clock and no score; the next proposals take them
    // in turn. Nothing of it is recorded.
    void commencerRevue();
    bool revueFinie() const { return enRevue && aRevoir.empty(); }
    void finirRevue();
    bool reponseOfferte() const { return essais == essaisAvantLaReponse; }

    // One tick of the game clock. True when it was the game's last.
    bool tic();

    // Ends the game, if one runs: its result, computed here and only here,
    // so every later save writes this same result to the pupil who played.
    std::optional<ResultatPartie> arreter();

    // The row in force; no kind before the first game or learning mode.
    const Exercice *exercice = nullptr;
    int borneMax = 0;
    bool saisieVisible = false;
    bool valeurVisible = true;
    int tick = 0; // the level's interval of the clock, in milliseconds
    // The interval of the game's clock at its pace; 0 when it has none.
    int intervalle() const { return tickAuRythme(tick, rythme); }
    bool apprentissage = false;

    // A game runs from the click on the start picture to its end; only then
    // are answers judged. Who started it and at which level are kept with
    // it, so its result goes to that pupil whatever happens on the way.
    bool enCours = false;
    QString eleve;
    int niveau = 0;
    Rythme rythme = Rythme::Normal;
    QDateTime debut; // when it began: the journal's lines of one game share it

    Memoire memoire;       // the last numbers drawn, across games
    int nombrePropose = 0; // the answer expected
    QString enonce;        // what is shown of it above the abacus
    int essais = 0;        // misses on that number
    int points = 0;
    int tempsEcoule = 0; // ticks since the start
    Couleur couleur = couleurDeDepart;
    // Answers and the loudspeaker are ignored (the game has ended, or a
    // reply is under way).
    bool saisieBloquee = false;

    int debutDuNombre = 0;       // tempsEcoule when the number was shown
    bool reponseMontree = false; // "La réponse" was shown for it
    std::vector<int> manques;    // numbers missed in this game, first miss first
    bool enRevue = false;
    std::vector<int> aRevoir; // what the review has still to ask
};
