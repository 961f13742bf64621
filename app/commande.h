// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what it asks for, read before any window or
// display is needed.
#include <QString>
#include <QStringList>

namespace tavelune {

struct Commande {
    enum class Action { Fenetre, Aide, Version, Bilan, Inscrire, Erreur };
    Action action = Action::Fenetre;
    QString fichier;         // the report to write, for Bilan; the class list to read, for Inscrire
    QString eleve;           // with --eleve: one pupil's page instead of the class's
    QString erreur;          // a sentence in the program's language, for Erreur
    QString dossier;         // --dossier: the pupils' data folder; empty: the usual one
    bool enseignant = false; // --enseignant: the school's locks lifted
};

// Reads the arguments (the program's name first). The toolkit's own options
// (-platform, -style...) are let through for the window.
Commande analyserCommande(const QStringList &arguments);

QString texteAide();
QString texteVersion();

// Registers the pupils of the class list `liste` in the data folder, with
// no window, as "Fichier › Inscrire une classe…" does, and prints what was
// done, in the program's language. Returns the exit code: 0 when every name
// was registered or was there already or was refused for a reason said, 1
// when the list could not be read or a pupil's files could not be written.
int inscrireSansFenetre(const QString &liste, const QString &dossier = {});

// Writes the class overview of the data folder (`dossier`, or the school's,
// or the one under the current directory) to `fichier`, with no window.
// Needs a QGuiApplication. Returns the exit code; messages go to standard
// output and errors to standard error, in the program's language.
// With `eleve`, writes that pupil's page alone (a PDF).
int ecrireBilanSansFenetre(const QString &fichier, const QString &eleve = {}, const QString &dossier = {});

} // namespace tavelune
