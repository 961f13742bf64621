// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;

namespace tavelune {
// Sets up the application (icon, French standard dialogs), creates the main
// window, shows it centred on the screen and runs the message loop.
int lancerProgramme(QApplication &application);
} // namespace tavelune
