// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;
struct Lancement;

namespace tavelune {
// Sets up the application (icon, French standard dialogs), creates the main
// window with what the command line asked, shows it centred on the screen
// and runs the message loop.
int lancerProgramme(QApplication &application, const Lancement &lancement);
} // namespace tavelune
