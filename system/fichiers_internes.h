// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each system's files (system/posix/fichiers.cpp,
// system/windows/fichiers.cpp) share; included by them only.
#include <QByteArray>

namespace fichiers::internes {

// The name of a save's temporary file in the working folder `travail`:
// "enregistrement-HOST-PID-XXXXXX", so that a copy's start-up knows its own
// computer's files from another's, and the running ones from the dead.
QByteArray nomTemporaire(const QByteArray &travail);

// How many times a step that failed for a passing reason (another copy
// removed the working folder, a share was busy) is tried again, and the
// short wait before each try.
inline constexpr int essaisMax = 20;
void patienter(int essai);

} // namespace fichiers::internes
