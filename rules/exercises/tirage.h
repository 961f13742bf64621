// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw of the next number. No widget here.
#include <cstdint>
#include <functional>
#include <random>

struct Memoire {
    int precedent1 = 0; // oldest
    int precedent2 = 0;
    int precedent3 = 0; // the number proposed last
};

// Draws the next number of a range 1..borneMax: a raw number uniform over
// 0..borneMax + 1 taken modulo borneMax + 1, drawn again while it is below
// borneMin or one of the three numbers kept in memory. `auHasard(n)` gives a
// uniform whole number from 0 to n - 1. The memory is shifted to keep the new
// number.
int tirerNombre(const std::function<int(int)> &auHasard, int borneMin, int borneMax, Memoire &memoire);

// The program's random generator: one per window, seeded when the window is
// created. Tests seed it themselves.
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
