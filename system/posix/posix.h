// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the POSIX implementation's files share; included by them only.
#include <system_error>

namespace posix {

// The error of errno's value `erreur`.
inline std::error_code erreur(int valeur) { return {valeur, std::generic_category()}; }

// A file over the size limit (ulimit -f) would kill the program in the
// middle of a write: the signal is ignored, once for the whole program, so
// the write fails with EFBIG like any other. Called before every write.
void ignorerLimiteDeTaille();

} // namespace posix
