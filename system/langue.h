// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's translations, built into it (i18n/*.ts, as .qm files), and
// the system's languages. The language is installed once, at start, before
// any text is made: the window, the overview and the messages then speak it,
// and QLocale() writes its numbers and dates. Stored texts never change.
#include <QString>
#include <QStringList>

namespace langue {

// The languages the program is translated into: French, and every other
// whose translation is built in.
QStringList disponibles();

// The system's languages, the preferred first ("en-GB", "en", ...).
QStringList duSysteme();

// The language chosen from the school's setting and the system's languages.
QString choisie(const QString &reglageDeLEcole);

// The language installed last: French until installer() is called.
QString enVigueur();

// Installs `code` (one of disponibles()) in the application that exists:
// the program's texts, Qt's own (standard dialogs, text fields' menus) and
// the default QLocale. French too: its translation holds its plural forms.
// The program calls it once; called again, it replaces the language before.
void installer(const QString &code);

} // namespace langue
