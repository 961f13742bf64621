// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own Tavelune folder on Windows: Tavelune in the user's
// Documents folder (which a school may redirect to its server), where the
// program works when the Start menu starts it.
#include "system/classe.h"

#include <QDir>
#include <QStandardPaths>

namespace classe {

QString dossierPersonnel()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(QStringLiteral("Tavelune"));
}

QString dossierPersonnelCourt() { return QStringLiteral("Documents\\Tavelune"); }

QString lieuDesReglages() { return QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tavelune\\tavelune"); }

} // namespace classe
