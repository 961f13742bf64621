// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a save joins what this computer holds to a results file another
// computer may have changed since it was loaded (a class folder shared by
// several computers): plain data in, the file to write out. No file and no
// widget here.
#include <QByteArray>
#include <QList>

#include <optional>

namespace fusion {

// A results file's level (line 2) and body (lines 3 and after, byte for byte).
struct Etat {
    int niveau = 0;
    QList<QByteArray> corps;
    friend bool operator==(const Etat &, const Etat &) = default;
};

// What line 2 should become according to this computer.
struct Niveau {
    int valeur = 0;
    // The level a game just passed, when it passed one: the pass applies to
    // that level only.
    std::optional<int> passe;
    // Chosen by the teacher from a level menu: the newest decision on this
    // pupil's level, written as it is.
    bool choisiAuMenu = false;
};

// The file to write. `base` is the file as this computer loaded it (none when
// it never loaded it), `disque` the file as it stands now (none when it is
// gone), `corpsLocal` the body as this computer holds it (the results box
// may have been edited), `nouvelles` the results lines of this computer's
// games, oldest first.
//   - The body: when the file did not change since it was loaded, the body
//     held here; otherwise the body on disk, less the lines removed in the
//     box here, plus the lines typed in the box here. Then the new lines,
//     each once.
//   - Line 2: the menu's level; else this computer's level when line 2 on
//     disk did not change since it was loaded; else the level on disk,
//     unless the game passed that very level.
Etat fusionner(const std::optional<Etat> &base, const std::optional<Etat> &disque, const QList<QByteArray> &corpsLocal,
               const QList<QByteArray> &nouvelles, const Niveau &niveau);

} // namespace fusion
