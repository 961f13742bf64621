// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school's settings, fixed once by whoever sets up the computers, in
// the system file QSettings reads for the system scope
// (/etc/xdg/Tavelune/tavelune.conf, or Tavelune/tavelune.conf under a
// folder of XDG_CONFIG_DIRS):
//
//   dossier=/srv/classe/Eleves/MIRVO   the pupils' data folder
//   rythme=2                           the pace of pupils with none of their own
//   verrouiller=niveaux, parametres, bilan
//   langue=en                          the language shown (fr, en); the files stay French
//
// "verrouiller" locks the level menus, "Paramètres individuels" and "Bilan
// de la classe": the window hides them unless the program is started with
// --enseignant. A value not understood is left aside with a warning for the
// log. No widget here.
#include "rules/exercises/rythme.h"

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

// The file's keys and the locks' names, as the file gives them.
namespace reglagesEtablissement {
inline constexpr char16_t cleDossier[] = u"dossier";
inline constexpr char16_t cleRythme[] = u"rythme"; // its values as a pupil's parameters file takes them
inline constexpr char16_t cleVerrouiller[] = u"verrouiller";
inline constexpr char16_t cleLangue[] = u"langue";
inline constexpr char16_t verrouNiveaux[] = u"niveaux";
inline constexpr char16_t verrouParametres[] = u"parametres";
inline constexpr char16_t verrouParametresAccentue[] = u"paramètres";
inline constexpr char16_t verrouBilan[] = u"bilan";
} // namespace reglagesEtablissement

struct Verrous {
    bool niveaux = false;    // "Niveau précédent", "Niveau suivant"
    bool parametres = false; // "Paramètres individuels"
    bool bilan = false;      // "Bilan de la classe…"
    friend bool operator==(const Verrous &, const Verrous &) = default;
};

struct Etablissement {
    QString dossier;              // the data folder; empty: the program's own
    std::optional<Rythme> rythme; // the default pace; none: normal
    Verrous verrous;
    QString langue;             // the language asked for; empty: the system's
    QStringList avertissements; // what was left aside, in French, for the log
};

// The school's settings in `reglages` (an INI file in any place).
Etablissement lireEtablissement(QSettings &reglages);
// The school's settings from the system file; none when there is no file.
Etablissement etablissementDuSysteme();

// What else decides the class folder, as the system layer finds it
// (system/classe.h).
struct Alentours {
    QString variable;               // TAVELUNE_DOSSIER: a folder that holds (or will hold) Eleves/MIRVO
    QString personnel;              // the user's own Tavelune folder, where the menu's launcher works
    bool classePersonnelle = false; // `personnel` holds Eleves/MIRVO
    bool classeCourante = false;    // the current folder holds Eleves/MIRVO
    // The current folder is the program's own installation folder, where a
    // Start menu's shortcut starts it.
    bool courantDuProgramme = false;
};

// The data folder the program uses, however it was started: `option`
// (--dossier) first, then the school's, then Eleves/MIRVO under
// TAVELUNE_DOSSIER, then under the user's own Tavelune folder when that one
// holds a class and the current folder holds none, or when the current
// folder is the program's own and holds none, else Eleves/MIRVO under the
// current folder (made there when missing). Ends with the separator;
// the parameters folder is its Param folder.
QString dossierDesEleves(const QString &option, const Etablissement &etablissement, const Alentours &alentours = {});
// The data folder of the user's own Tavelune folder: the one the program
// uses unless told otherwise.
QString dossierParDefaut(const Alentours &alentours);
