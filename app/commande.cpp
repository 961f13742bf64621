// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commande.h"
#include "system/classe.h"
#include "system/inscription.h"
#include "system/systeme.h"

#include "rules/bilan/donnees.h"
#include "rules/bilan/tableau.h"
#include "rules/erreur.h"
#include "rules/players/eleve.h"
#include "rules/players/etablissement.h"
#include "rules/players/listeclasse.h"
#include "rules/players/noms.h"
#include "window/bilan/export.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace tavelune {

namespace {

// One row per option, shared by the parser and the help text so that the two agree. The strings
// may be empty but not null: the readers look at their first character to learn whether there is a
// short name or a value.
struct OptionDuProgramme {
    const char *courte; // "" when none
    const char *longue;
    const char *valeur; // "" when the option takes none
    const char *description;
};

// The order here is the order of the help. The descriptions are only marked for translation and
// get translated at each use, since the table is a constant made before any translator is
// installed. The count must follow the rows: 8 with seven rows would leave a last row of null
// pointers.
constexpr std::array<OptionDuProgramme, 7> optionsDuProgramme{{
    {"h", "help", "", QT_TRANSLATE_NOOP("commande", "Affiche cette aide.")},
    {"v", "version", "", QT_TRANSLATE_NOOP("commande", "Affiche la version du programme.")},
    {"", "bilan", "FICHIER",
     QT_TRANSLATE_NOOP("commande",
                       "Écrit le bilan de la classe dans FICHIER, en PDF ou pour un tableur (CSV) selon son extension "
                       "(.pdf ou .csv), sans ouvrir de fenêtre.")},
    {"", "eleve", "NOM",
     QT_TRANSLATE_NOOP(
         "commande",
         "Avec --bilan FICHIER.pdf : écrit la fiche d'un seul élève, NOM, pour ses parents (aucun autre élève n'y "
         "figure).")},
    {"", "inscrire", "LISTE",
     QT_TRANSLATE_NOOP("commande",
                       "Inscrit les élèves de la liste de classe LISTE (un nom par ligne, ou un tableau CSV dont la "
                       "ligne d'en-tête nomme les colonnes Nom et Prénom), sans ouvrir de fenêtre, puis dit ce qui a "
                       "été fait. Un élève déjà inscrit est gardé tel quel.")},
    {"", "dossier", "DOSSIER",
     QT_TRANSLATE_NOOP("commande",
                       "Prend les fichiers des élèves dans DOSSIER (au lieu de Eleves/MIRVO ou du dossier fixé par "
                       "l'établissement).")},
    {"", "enseignant", "",
     QT_TRANSLATE_NOOP(
         "commande",
         "Lève les verrous fixés par l'établissement (menus des niveaux, paramètres individuels, bilan de la "
         "classe) pour cette fois.")},
}};

// The toolkit's own options, for the window: Qt reads them itself.
struct OptionDeQt {
    const char *nom;
    // Decides whether the next word belongs to the option. Were it false for "platform", the "xcb"
    // of "-platform xcb" would be left over and refused as an unexpected argument.
    bool avecValeur;
};
// Declared so that the parser lets them through; their values are not read here. An option of Qt
// missing from this table is refused as unknown.
constexpr std::array<OptionDeQt, 14> optionsDeQt{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
}};

void ecrire(std::FILE *flux, const QString &texte)
{
    // Any stream other than stderr goes to standard output.
    systeme::ecrireSortie(flux == stderr ? systeme::Sortie::Erreurs : systeme::Sortie::Standard, texte);
}

} // namespace

// Checks run from the general to the particular and the first one that fails gives the error. It
// needs no application object and changes nothing outside its result: main calls it once before
// any application exists and, for an error, again once the translator is installed, to get the
// sentence in the right language.
Commande analyserCommande(const QStringList &arguments)
{
    QCommandLineParser analyseur;
    // "-platform xcb" as Qt writes its options; "-h" and "-v" still work.
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionDuProgramme &o : optionsDuProgramme) {
        QStringList noms;
        // An empty string is not a valid option name, so the short name is added only when there
        // is one.
        if (*o.courte)
            noms << QString::fromLatin1(o.courte);
        noms << QString::fromLatin1(o.longue);
        // An empty value name makes the option a plain flag: --bilan takes the word after it,
        // --enseignant does not.
        analyseur.addOption(QCommandLineOption(noms, QCoreApplication::translate("commande", o.description),
                                               QString::fromUtf8(o.valeur)));
    }
    for (const OptionDeQt &o : optionsDeQt) {
        QCommandLineOption option(QString::fromLatin1(o.nom), QString(),
                                  o.avecValeur ? QStringLiteral("valeur") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        analyseur.addOption(option);
    }

    Commande commande;
    // Turns the result into an error and returns a copy. Fields filled earlier stay: "--dossier X
    // --bilan a.txt" gives Erreur with dossier still X, so callers must look at the action first.
    const auto erreur = [&commande](const QString &texte) {
        commande.action = Commande::Action::Erreur;
        commande.erreur = texte;
        return commande;
    };
    // parse() reports failure and lets us answer, where process() would print its own message and
    // end the program. Besides unknown options it fails on a missing value, without saying in a
    // usable form which option lacks it; the tests below work that out from the arguments.
    if (!analyseur.parse(arguments)) {
        // Qt's own messages are in English: say it again in French.
        if (!analyseur.unknownOptionNames().isEmpty())
            return erreur(QCoreApplication::translate("commande", "Option inconnue : %1.")
                              .arg(analyseur.unknownOptionNames().first()));
        // Comes before the --bilan test because the two options go together: "--bilan a.pdf
        // --eleve" also contains --bilan, and the next test would name the wrong option.
        if (arguments.endsWith(QStringLiteral("--eleve")) || arguments.endsWith(QStringLiteral("-eleve")))
            return erreur(QCoreApplication::translate("commande", "Il manque le nom de l'élève après --eleve."));
        if (arguments.contains(QStringLiteral("--bilan")) || arguments.contains(QStringLiteral("-bilan")))
            return erreur(QCoreApplication::translate(
                "commande", "Il manque le nom du fichier après --bilan (un fichier .pdf ou .csv)."));
        if (arguments.endsWith(QStringLiteral("--inscrire")) || arguments.endsWith(QStringLiteral("-inscrire")))
            return erreur(
                QCoreApplication::translate("commande", "Il manque le nom de la liste de classe après --inscrire."));
        if (arguments.contains(QStringLiteral("--dossier")) || arguments.contains(QStringLiteral("-dossier")))
            return erreur(
                QCoreApplication::translate("commande", "Il manque le nom du dossier des élèves après --dossier."));
        // What is left, such as a final "-style" with no value or a flag given one, as in
        // "--help=x".
        return erreur(QCoreApplication::translate("commande", "La ligne de commande n'est pas comprise."));
    }
    // No plain argument has a meaning here. This mostly catches missing quotes: "--dossier Ma
    // classe" takes "Ma" as the folder and stops on "classe" instead of using the wrong folder.
    if (!analyseur.positionalArguments().isEmpty())
        return erreur(QCoreApplication::translate("commande", "Argument inattendu : « %1 ».")
                          .arg(analyseur.positionalArguments().first()));
    // Help, then version, win over the options checked below: "--help --bilan a.txt" shows the
    // help although .txt would be refused.
    if (analyseur.isSet(QStringLiteral("help"))) {
        commande.action = Commande::Action::Aide;
        return commande;
    }
    if (analyseur.isSet(QStringLiteral("version"))) {
        commande.action = Commande::Action::Version;
        return commande;
    }
    if (analyseur.isSet(QStringLiteral("dossier"))) {
        const QStringList dossiers = analyseur.values(QStringLiteral("dossier"));
        // values() holds one entry per occurrence, and isSet() above ensures there is at least
        // one, so first() has something to return.
        if (dossiers.size() > 1)
            return erreur(QCoreApplication::translate("commande", "Un seul dossier à la fois après --dossier."));
        // "--dossier=" parses well with an empty value. Let through, it would mean the usual
        // folder, and the command would work on other pupils than those intended. The trimming
        // serves this test alone; the folder is kept as typed.
        if (dossiers.first().trimmed().isEmpty())
            return erreur(
                QCoreApplication::translate("commande", "Il manque le nom du dossier des élèves après --dossier."));
        commande.dossier = dossiers.first();
    }
    commande.enseignant = analyseur.isSet(QStringLiteral("enseignant"));
    if (analyseur.isSet(QStringLiteral("bilan"))) {
        const QStringList fichiers = analyseur.values(QStringLiteral("bilan"));
        if (fichiers.size() > 1)
            return erreur(QCoreApplication::translate("commande", "Un seul fichier à la fois après --bilan."));
        // The extension is checked before any pupil's file is read, so "notes.txt" is refused at
        // once.
        if (!bilan::formatDuFichier(fichiers.first()))
            return erreur(QCoreApplication::translate("commande",
                                                      "Le bilan s'écrit dans un fichier .pdf ou .csv, pas dans « %1 ».")
                              .arg(fichiers.first()));
        commande.action = Commande::Action::Bilan;
        commande.fichier = fichiers.first();
    }
    if (analyseur.isSet(QStringLiteral("inscrire"))) {
        const QStringList listes = analyseur.values(QStringLiteral("inscrire"));
        // Relies on the --bilan block having run first: the action is Bilan here only if that
        // option was given. Both options fill `fichier`, so they cannot be combined.
        if (commande.action == Commande::Action::Bilan)
            return erreur(
                QCoreApplication::translate("commande", "Une seule chose à la fois : --bilan ou --inscrire."));
        if (listes.size() > 1)
            return erreur(QCoreApplication::translate("commande", "Une seule liste à la fois après --inscrire."));
        commande.action = Commande::Action::Inscrire;
        commande.fichier = listes.first();
    }
    if (analyseur.isSet(QStringLiteral("eleve"))) {
        const QStringList eleves = analyseur.values(QStringLiteral("eleve"));
        // Must follow the two blocks above, which settle the action. --eleve is refused alone and
        // with --inscrire.
        if (commande.action != Commande::Action::Bilan)
            return erreur(QCoreApplication::translate("commande", "--eleve va avec --bilan FICHIER.pdf : "
                                                                  "tavelune --bilan FICHIER.pdf --eleve NOM."));
        if (eleves.size() > 1)
            return erreur(QCoreApplication::translate("commande", "Un seul élève à la fois après --eleve."));
        // The file has already passed the check for .pdf or .csv, so this turns away the .csv.
        if (bilan::formatDuFichier(commande.fichier) != bilan::Format::Pdf)
            return erreur(QCoreApplication::translate(
                              "commande", "La fiche d'un élève s'écrit dans un fichier .pdf, pas dans « %1 ».")
                              .arg(commande.fichier));
        commande.eleve = eleves.first();
    }
    // With neither --bilan nor --inscrire the action is still Fenetre, and the folder and the
    // teacher flag go to the window.
    return commande;
}

// Translated at each call, so the language must be installed before.
QString texteAide()
{
    // Words wrapped at 79 columns, each line after the first indented by
    // `retrait`.
    constexpr int largeur = 79;
    // `ligne` ends with a space after each word, which chopped(1) takes off when the line is
    // written out.
    const auto envelopper = [](const QString &debut, const QString &mots, int retrait) {
        QString texte;
        QString ligne = debut;
        for (const QString &mot : mots.split(QLatin1Char(' '))) {
            // With 75 characters in the line, its final space included, a word of 4 makes 79 and
            // fits; a word of 5 goes to the next line. The second condition keeps a word too long
            // for any line from being pushed down again and again: on a line holding just the
            // indent it is written and overflows.
            if (ligne.size() + mot.size() > largeur && ligne.size() > retrait) {
                texte += ligne.trimmed().isEmpty() ? QString() : ligne.chopped(1) + QLatin1Char('\n');
                ligne = QString(retrait, QLatin1Char(' '));
            }
            ligne += mot + QLatin1Char(' ');
        }
        return texte + ligne.chopped(1) + QLatin1Char('\n');
    };
    QString texte = QCoreApplication::translate("commande", "Utilisation : tavelune [options]") + QLatin1Char('\n')
                    + QCoreApplication::translate(
                        "commande", "Tavelune apprend à lire et à placer les nombres sur un boulier chinois.")
                    + QLatin1Char('\n');
    // The two places are filled in before wrapping, so that their real length counts.
    texte += envelopper(QString(),
                        QCoreApplication::translate(
                            "commande",
                            "Sans option, le programme ouvre sa fenêtre. Les fichiers des élèves sont dans le dossier "
                            "donné par --dossier, sinon dans celui que fixe l'établissement (%1), sinon dans "
                            "Eleves/MIRVO sous TAVELUNE_DOSSIER, sinon sous %2 quand il y en a un et que le dossier "
                            "courant n'en a pas, ou quand le dossier courant est celui du programme, sinon sous le "
                            "dossier courant.")
                            .arg(classe::lieuDesReglages(), classe::dossierPersonnelCourt()),
                        0);
    texte += QLatin1Char('\n') + QCoreApplication::translate("commande", "Options :") + QLatin1Char('\n');
    for (const OptionDuProgramme &o : optionsDuProgramme) {
        QString noms =
            *o.courte ? QStringLiteral("-%1, --%2").arg(QString::fromLatin1(o.courte), QString::fromLatin1(o.longue))
                      : QStringLiteral("--%1").arg(QString::fromLatin1(o.longue));
        if (*o.valeur)
            noms += QLatin1Char(' ') + QString::fromUtf8(o.valeur);
        // The descriptions beside the options.
        constexpr int retrait = 22;
        // 2 spaces, 18 columns of names and 2 spaces make the indent of 22. "--bilan FICHIER" has
        // 15 characters and gets 3 more. A longer name is not cut: past 18 it would shift the
        // first line of its description.
        texte += envelopper(QStringLiteral("  ") + noms.leftJustified(retrait - 4) + QStringLiteral("  "),
                            QCoreApplication::translate("commande", o.description), retrait);
    }
    return texte;
}

// TAVELUNE_VERSION must expand to a string literal, as QStringLiteral accepts nothing else.
QString texteVersion() { return QStringLiteral("Tavelune %1\n").arg(QStringLiteral(TAVELUNE_VERSION)); }

// Reads the list, makes sure of its columns, plans against the pupils already there, then writes.
// Both refusals come before the first change on disk.
int inscrireSansFenetre(const QString &liste, const QString &dossierChoisi)
{
    const Dossiers dossiers = Dossiers::de(classe::dossierDesEleves(dossierChoisi, etablissementDuSysteme()));
    listeClasse::Lecture lecture;
    // Covers the reading alone. Pupils that could not be written are reported later, in
    // `compte.echecs`.
    try {
        lecture = listeClasse::lire(inscription::lireListe(liste));
    } catch (const toolkit::Erreur &e) {
        ecrire(stderr, e.texte() + QLatin1Char('\n'));
        return 1;
    }
    // With no window there is nobody to ask which column holds the names, so a doubtful table is
    // refused and its headers are shown.
    if (!lecture.colonnesSures()) {
        ecrire(stderr, QCoreApplication::translate("commande", "La colonne des noms n'est pas reconnue dans « %1 » "
                                                               "(en-têtes : %2). Nommez-la « Nom » et celle des "
                                                               "prénoms « Prénom », ou inscrivez la classe depuis "
                                                               "le menu Fichier, qui demande les colonnes.\n")
                           .arg(QDir::toNativeSeparators(liste), lecture.entetes.join(QStringLiteral(", "))));
        return 1;
    }
    // The first class registered may find no folder yet. Made only now, so that a refused list
    // leaves no empty folder behind.
    QDir().mkpath(dossiers.eleves);
    // The register is read before anything is written, so the plan compares the list with the
    // pupils present before this run.
    const QList<listeClasse::Nom> prevus = listeClasse::prevoir(
        listeClasse::noms(lecture, lecture.colonneNom, lecture.colonnePrenom), noms::listerInscrits(dossiers.eleves));
    const inscription::Compte compte = inscription::inscrireListe(dossiers, prevus);
    ecrire(stdout,
           QCoreApplication::translate("commande", "Dossier de la classe : %1\n%2\n")
               .arg(QDir::toNativeSeparators(QDir(dossiers.eleves).absolutePath()), inscription::rapport(compte)));
    // The report is printed even when some pupils failed; the exit code tells the two cases apart.
    return compte.echecs.isEmpty() ? 0 : 1;
}

int ecrireBilanSansFenetre(const QString &fichier, const QString &eleve, const QString &dossierChoisi)
{
    const QString dossier = classe::dossierDesEleves(dossierChoisi, etablissementDuSysteme());
    // Unlike registration, a report does not create the folder: a mistyped path ends here with its
    // absolute form shown.
    if (!QFileInfo(dossier).isDir()) {
        ecrire(stderr, QCoreApplication::translate("commande", "Aucun dossier d'élèves ici : « %1 » n'existe pas. "
                                                               "Indiquez le dossier de la classe avec --dossier.\n")
                           .arg(QDir::toNativeSeparators(QDir(dossier).absolutePath())));
        return 1;
    }
    // Reading and saving, for one pupil or the class, report failure by throwing; the success
    // messages come after the save, so they are not printed for a file that failed.
    try {
        if (!eleve.isEmpty()) {
            // The pupil as listed, the name typed in either Unicode form.
            for (const noms::FichierEleve &f : noms::listerFichiersEleves(dossier)) {
                // The same "é" may be one character or an "e" followed by an accent. The listed
                // name is composed before the second comparison; the first accepts a name typed
                // exactly as listed. The first match in the listing is taken.
                if (f.nom == eleve || f.nom.normalized(QString::NormalizationForm_C) == noms::formeInscrite(eleve)) {
                    const bilan::Fiche fiche = bilan::lireFiche(dossier, f);
                    bilan::enregistrerFiche(fichier, fiche, dossier);
                    ecrire(stdout, QCoreApplication::translate("commande", "%1 écrite dans « %2 ».\n")
                                       .arg(bilan::ficheDe(fiche.nom), QDir::toNativeSeparators(fichier)));
                    return 0;
                }
            }
            // An unknown name ends here with nothing written; it must not fall through to the
            // report below, which shows the whole class.
            ecrire(stderr, QCoreApplication::translate("commande", "Aucun élève nommé « %1 » dans « %2 ».\n")
                               .arg(eleve, QDir::toNativeSeparators(QDir(dossier).absolutePath())));
            return 1;
        }
        const bilan::Bilan donnees = bilan::lireBilan(dossier);
        bilan::enregistrerBilan(fichier, donnees);
        // The count is translated apart to get its plural form. Passing both texts to one arg()
        // replaces them in a single pass, so a "%1" in a file name stays as it is.
        ecrire(stdout,
               QCoreApplication::translate("commande", "Bilan de %1 écrit dans « %2 ».\n")
                   .arg(QCoreApplication::translate("commande", "%Ln élève(s)", nullptr, int(donnees.eleves.size())),
                        QDir::toNativeSeparators(fichier)));
    } catch (const toolkit::Erreur &e) {
        ecrire(stderr, e.texte() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace tavelune
