// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace toolkit {

// Reads a text as a whole number: an optional sign then decimal digits,
// leading zeros allowed ("007" reads 7). False, with `valeur` untouched,
// for anything else or a number beyond 32 bits.
bool essayerLireEntier(const QString &texte, int &valeur);

} // namespace toolkit
