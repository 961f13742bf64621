// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of exercise. Each level of the table names its kind; everything
// that differs between kinds is asked of the kind's class, and nothing else
// looks at which kind it is. No widget here.
#include "rules/abacus/boulier.h"
#include "rules/exercises/diagnostic.h"
#include "rules/exercises/niveaux.h"

#include <QString>
#include <functional>
#include <optional>

// What "La réponse" shows once the pupil has missed twice.
enum class AideReponse {
    BoulesPlacees,  // the abacus set to the number asked
    ValeurAffichee, // the abacus value beside it
};

class Exercice {
public:
    virtual ~Exercice() = default;

    // The box shown when a game is prepared, and the sound the loudspeaker
    // picture plays to repeat it.
    virtual QString consigne() const = 0;
    virtual QString sonDeConsigne() const = 0;

    // What the exercise screen shows above the abacus for the answer
    // `nombre` (empty: nothing), drawn with `auHasard` where the kind needs
    // chance; and whether the abacus itself shows the number.
    virtual QString enonce(int nombre, const std::function<int(int)> &auHasard) const = 0;
    virtual bool boulierMontreLeNombre() const = 0;

    // The beads are the pupil's: they take clicks and keys, and the focus
    // starts on them. Otherwise the focus goes to the answer field.
    virtual bool boulesAuxMains() const = 0;

    // The pupil's answer: the abacus, or the text typed. Raises
    // toolkit::Erreur, with a French sentence, for a text that is no whole
    // number; nothing for an empty text, which the pupil is told about.
    virtual std::optional<int> reponse(const Boulier &boulier, const QString &tape) const = 0;

    virtual AideReponse aideReponse() const = 0;

    // The kind as the answer journal names it, the answer as it keeps it
    // (the abacus value, or the text typed), the beads of each rod where
    // the pupil set them (empty otherwise), and what a wrong answer tells.
    virtual QString nomDansLeJournal() const = 0;
    virtual QString reponseDonnee(const Boulier &boulier, const QString &tape) const = 0;
    virtual QString boulesDonnees(const Boulier &boulier) const = 0;
    virtual std::vector<Erreur> diagnostiquer(int demande, const Boulier &boulier, const QString &tape) const = 0;
};

// The one instance of each kind.
const Exercice &exercice(TypeExercice type);

// Reads a typed answer as a whole number, or raises toolkit::Erreur with the
// French sentence the pupil sees.
int lireNombreTape(const QString &texte);
