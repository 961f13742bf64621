// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class folder read from disk: its pupils, for the welcome screen and
// the class overview alike, and the overview's files (results files, pace
// settings, answer journals), read for reading only. What the bytes mean is
// the rules' (rules/players/noms.h, rules/bilan/donnees.h); here is only
// the reading, on the system's interfaces (system/fichiers.h). No widget
// here.
#include "rules/bilan/donnees.h"
#include "rules/players/etablissement.h"
#include "rules/players/noms.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace classe {

// The user's own Tavelune folder (~/Tavelune), where the menu's launcher
// works: each system's folder says where it is (system/posix/dossiers.cpp).
QString dossierPersonnel();
// How the help names the user's own folder and the school's settings, as
// this system's users know them ("~/Tavelune", "Documents\Tavelune"; a
// file, a registry key).
QString dossierPersonnelCourt();
QString lieuDesReglages();

// What decides the class folder besides the command line and the school's
// file: TAVELUNE_DOSSIER, the user's own folder, and which of it and the
// current folder hold a class (Eleves/MIRVO).
Alentours alentours();

// The data folder this start uses (dossierDesEleves's rule), for the window,
// --bilan and --inscrire alike.
QString dossierDesEleves(const QString &option, const Etablissement &etablissement);

} // namespace classe

namespace noms {

// What a pupil is: a regular file of the data folder, hidden ones included.
// A folder, a pipe, a device or a symbolic link (which may point anywhere,
// out of the class) is none. In the order of trierEleves.
QList<FichierEleve> listerFichiersEleves(const QString &dossier);

// The names of listerFichiersEleves that are UTF-8, the welcome screen's
// list.
QStringList listerInscrits(const QString &dossier);

} // namespace noms

namespace bilan {

// Reads one pupil's file in `dossier` for reading only, taking what it holds
// when opened: a file that grows meanwhile is read up to its size then. No
// lock is taken and nothing can be written, so a pupil playing on another
// computer of a shared folder is never disturbed. It never waits: a pipe or
// a device put in the file's place is no pupil's. Also reads the pace the
// teacher chose for the pupil (Param/NAME.param).
Fiche lireFiche(const QString &dossier, const noms::FichierEleve &fichier);
Fiche lireFiche(const QString &dossier, const QString &nom);

// Reads the journals of `noms` in the parameters folder of `dossierEleves`;
// a pupil without one has no row.
ErreursClasse lireErreurs(const QString &dossierEleves, const QStringList &noms);

// Reads every pupil of the data folder, as listed on the welcome screen, and
// their journals; dated now.
Bilan lireBilan(const QString &dossier, const Progres &progres = {});

} // namespace bilan
