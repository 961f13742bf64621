// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;
struct Lancement;

namespace tavelune {
// Installs the language chosen once for this run: the school's `langue=`,
// else the system's language, else French. Called as soon as the
// application exists, before any text is made.
void installerLaLangue();

// Sets up the application (icon), creates the main
// window with what the command line asked, shows it centred on the screen
// and runs the message loop.
int lancerProgramme(QApplication &application, const Lancement &lancement);
} // namespace tavelune
