// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own Tavelune folder on Linux: Tavelune in the home folder,
// where the menu's launcher works too.
#include "system/classe.h"

#include <QDir>

namespace classe {

QString dossierPersonnel() { return QDir::home().filePath(QStringLiteral("Tavelune")); }

QString dossierPersonnelCourt() { return QStringLiteral("~/Tavelune"); }

QString lieuDesReglages() { return QStringLiteral("/etc/xdg/Tavelune/tavelune.conf"); }

} // namespace classe
