// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register of pupils is the content of the data folder. No widget here:
// the welcome screen and the class overview list the same pupils through
// this one function.
#include <QString>
#include <QStringList>

namespace registre {

// The pupils of a data folder, in the order of the welcome screen: every
// regular file is one pupil, named by its whole file name; folders, pipes and
// devices are not pupils. A folder that cannot be listed gives no pupil.
QStringList listerEleves(const QString &dossier);

} // namespace registre
