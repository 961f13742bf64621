// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the window and the class overview show for a value that a file
// stores too: a pace, an error's kind, a rod, a game of the results
// history. A file holds its own constant
// for the value (the formats in players/), the screen asks here; rewording
// or translating a shown text never changes a file. The texts below are
// given in the language installed at start (Qt's translations, French in
// the sources). One set is installed at a time: this one unless a caller
// installs another. No widget here.
#include "rules/exercises/diagnostic.h"
#include "rules/exercises/rythme.h"

#include <QString>

namespace resultats {
struct LigneResultats;
}

class Libelles {
public:
    virtual ~Libelles() = default;
    // "normal", "rythme × 1,5", "rythme × 2", "sans chronomètre".
    virtual QString rythme(Rythme rythme) const;
    // The same as a choice offered to the teacher: "Normal", "Plus lent
    // (× 1,5)", "Beaucoup plus lent (× 2)", "Sans chronomètre".
    virtual QString choixDuRythme(Rythme rythme) const;
    // "la boule du haut comptée pour 1 aux unités", "autre"...
    virtual QString erreur(const Erreur &erreur) const;
    // "unités", "dizaines", "centaines": 0 the units.
    virtual QString tige(int tige) const;
    // The results box's first line, "Tes résultats :".
    virtual QString enteteDesResultats() const;
    // A game of the history as the results box shows it: "Niveau 3 : 21
    // points (rythme × 2)." — in French, the results line itself.
    virtual QString ligneDeResultats(const resultats::LigneResultats &ligne) const;
};

// The texts installed now.
const Libelles &libelles();

// Installs `autres` for its lifetime, the previous set back after it. Made
// before the window and the class overview ask, on the main thread: the
// set in use is a plain pointer, read by whoever shows a text.
class LibellesInstalles {
public:
    explicit LibellesInstalles(const Libelles &autres);
    ~LibellesInstalles();
    LibellesInstalles(const LibellesInstalles &) = delete;
    LibellesInstalles &operator=(const LibellesInstalles &) = delete;

private:
    const Libelles *precedents_;
};
