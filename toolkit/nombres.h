// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace toolkit {

// Reads a text as a whole number: an optional sign then decimal digits,
// leading zeros allowed ("007" reads 7). Anything else, or a number beyond
// 32 bits, raises toolkit::Erreur with a French sentence naming the text.
int lireEntier(const QString &texte);

// The same check without raising: false when the text is not a whole number.
bool essayerLireEntier(const QString &texte, int &valeur);

} // namespace toolkit
