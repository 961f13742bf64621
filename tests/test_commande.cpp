// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a teacher runs it: --help, --version,
// --bilan and --inscrire, with no display at all.
#include "rules/bilan/donnees.h"
#include "system/classe.h"
#include "tests/outils_bilan.h"
#include "window/bilan/export.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the program left behind. The default code of -1 is also what lancer() gives back
// when the run failed to start, crashed or timed out. No test expects -1, so such a run fails at
// the comparison of codes.
struct Resultat {
    int code = -1;
    QString sortie;
    QString erreurs;
};

// Runs the program in `dossier` with neither a display nor a chosen
// platform: what needs no window must not need a screen. `maison`, when
// given, is the home folder, else `dossier`; TAVELUNE_DOSSIER is
// `variable`. `langue` ("en_GB"), when given, is the system's language.
Resultat lancer(const QString &dossier, const QStringList &arguments, const QString &maison = {},
                const QString &variable = {}, const QString &langue = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // TAVELUNE_DOSSIER goes too, so that a value set on the machine cannot send a test to another
    // class. The loop's `variable` hides the parameter of the same name until the loop ends.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TAVELUNE_DOSSIER"})
        env.remove(QString::fromLatin1(variable));
    // A home folder of the test's own: a class in the machine's ~/Tavelune
    // (another program's run) must not take the place of the current folder.
    env.insert(QStringLiteral("HOME"), maison.isEmpty() ? dossier : maison);
    // Without a value the variable stays unset, which is not the same as being set to nothing.
    if (!variable.isEmpty())
        env.insert(QStringLiteral("TAVELUNE_DOSSIER"), variable);
    // With "en_GB", LANGUAGE becomes "en" while LANG and LC_ALL become "en_GB.UTF-8". LC_ALL is
    // set as well because it outranks LANG and the separate LC_ variables, any of which the
    // machine may define. Without `langue`, the machine's own settings pass through unchanged.
    if (!langue.isEmpty()) {
        env.insert(QStringLiteral("LANGUAGE"), langue.left(2));
        for (const char *variable : {"LANG", "LC_ALL"})
            env.insert(QString::fromLatin1(variable), langue + QStringLiteral(".UTF-8"));
    }
    // The environment and the working folder are read when the process starts, so both must be set
    // before start(). Relative names among the arguments, such as "classe.csv", then fall in
    // `dossier`.
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dossier);
    // The arguments go as a list, with no shell between: "Bilan CE1.pdf" arrives as one argument
    // without quotes.
    p.start(QStringLiteral(TAVELUNE_PROGRAMME), arguments);
    // waitForFinished() is false after two minutes, but also when the program could not start. A
    // crash is sorted out by exitStatus(), since the exit code means nothing then.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    // The two channels are kept apart so that a test can require an error to leave standard output
    // empty.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows of its
// namesake. The class has no fields: each test builds its files in a temporary folder of its own,
// so none relies on what another left.
class TestCommande : public QObject {
    Q_OBJECT
private slots:
    void commande_data();
    void commande();
    void bilanPdf();
    void bilanCsv();
    void ficheEleve();
    void inscrireUneClasse();
    void enAnglais();
    void dossierDeLaClasse_data();
    void dossierDeLaClasse();
};

// One row per command line. The codes follow one rule: 0 when the request is carried out, 2 when
// the command line itself is wrong (unknown option, missing name, options that do not go
// together), 1 when it is well formed but cannot be carried out (no class, unknown pupil,
// forbidden or missing place). A new row should keep to it.
void TestCommande::commande_data()
{
    // The values of each row are streamed in the order of these columns, and their types must
    // match those fetched in commande(). Qt Test stores a plain string literal as a QString, read
    // as UTF-8.
    QTest::addColumn<bool>("classe"); // the class's data folder is there
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");  // a part of standard output
    QTest::addColumn<QString>("erreurs"); // a part of standard error
    const QString aide = QStringLiteral("Utilisation : tavelune [options]");
    QTest::addRow("--help") << false << QStringList{"--help"} << 0 << aide << "";
    QTest::addRow("-h") << false << QStringList{"-h"} << 0 << aide << "";
    QTest::addRow("l'aide dit --bilan") << false << QStringList{"--help"} << 0
                                        << "--bilan FICHIER     Écrit le bilan de la classe dans FICHIER"
                                        << "";
    QTest::addRow("--version") << false << QStringList{"--version"} << 0
                               << QStringLiteral("Tavelune " TAVELUNE_VERSION "\n") << "";
    QTest::addRow("-v") << false << QStringList{"-v"} << 0 << QStringLiteral("Tavelune " TAVELUNE_VERSION "\n") << "";
    QTest::addRow("--bilan .csv") << true << QStringList{"--bilan", "classe.csv"} << 0
                                  << "Bilan de 8 élèves écrit dans «\u00A0classe.csv\u00A0»."
                                  << "";
    // The value joined by "=" must work like the value given as the next argument, as in the row
    // above.
    QTest::addRow("--bilan=.pdf") << true << QStringList{"--bilan=classe.pdf"} << 0 << "classe.pdf"
                                  << "";
    QTest::addRow("autre extension") << true << QStringList{"--bilan", "classe.txt"} << 2 << ""
                                     << "Le bilan s'écrit dans un fichier .pdf ou .csv, pas dans « classe.txt ».";
    QTest::addRow("fichier manquant") << true << QStringList{"--bilan"} << 2 << ""
                                      << "Il manque le nom du fichier après --bilan";
    QTest::addRow("option inconnue") << true << QStringList{"--bulletin"} << 2 << ""
                                     << "Option inconnue : bulletin.";
    QTest::addRow("argument en trop") << true << QStringList{"--bilan", "a.csv", "b.csv"} << 2 << ""
                                      << "Argument inattendu : « b.csv ».";
    // The option is right but there is no class to report on, hence 1 and not 2. commande() also
    // checks that the failed run did not create the folder.
    QTest::addRow("pas de dossier d'élèves") << false << QStringList{"--bilan", "classe.csv"} << 1 << ""
                                             << "Aucun dossier d'élèves ici";
    QTest::addRow("--eleve") << true << QStringList{"--bilan", "fiche.pdf", "--eleve", "Noé"} << 0
                             << "Fiche de Noé écrite dans «\u00A0fiche.pdf\u00A0»."
                             << "";
    QTest::addRow("--eleve sans --bilan") << true << QStringList{"--eleve", "Noé"} << 2 << ""
                                          << "--eleve va avec --bilan FICHIER.pdf";
    QTest::addRow("--eleve en CSV") << true << QStringList{"--bilan", "f.csv", "--eleve", "Noé"} << 2 << ""
                                    << "La fiche d'un élève s'écrit dans un fichier .pdf";
    QTest::addRow("--eleve sans nom") << true << QStringList{"--bilan", "f.pdf", "--eleve"} << 2 << ""
                                      << "Il manque le nom de l'élève après --eleve.";
    QTest::addRow("élève inconnu") << true << QStringList{"--bilan", "f.pdf", "--eleve", "Personne"} << 1 << ""
                                   << "Aucun élève nommé «\u00A0Personne\u00A0» dans";
    // The pupils are the files of this folder, so a report must not land among them. If it did,
    // commande() would count 9 files there instead of 8.
    QTest::addRow("dans le dossier des élèves") << true << QStringList{"--bilan", "Eleves/MIRVO/bilan.csv"} << 1 << ""
                                                << "Le bilan ne peut pas s'écrire dans le dossier des élèves";
    // The same refusal must hold for a single pupil's page, even for a pupil who exists and with a
    // valid extension.
    QTest::addRow("sur un élève") << true << QStringList{"--bilan", "Eleves/MIRVO/Noé.pdf", "--eleve", "Noé"} << 1 << ""
                                  << "Le bilan ne peut pas s'écrire dans le dossier des élèves";
    // --dossier names the pupils' folder itself, not the one that holds Eleves/MIRVO, and may end
    // with a slash.
    QTest::addRow("--dossier avant --bilan")
        << true << QStringList{"--dossier", "Eleves/MIRVO/", "--bilan", "classe.csv"} << 0 << "Bilan de 8 élèves"
        << "";
    // A class does exist in the current folder here: a wrong --dossier must be an error, not a
    // silent return to that class.
    QTest::addRow("--dossier vers un dossier absent")
        << true << QStringList{"--dossier=ailleurs", "--bilan", "c.csv"} << 1 << ""
        << "Aucun dossier d'élèves ici";
    QTest::addRow("--inscrire sans liste") << false << QStringList{"--inscrire"} << 2 << ""
                                           << "Il manque le nom de la liste de classe après --inscrire.";
    QTest::addRow("--inscrire, liste absente") << false << QStringList{"--inscrire", "ce1.csv"} << 1 << ""
                                               << "La liste «\u00A0ce1.csv\u00A0» n'existe pas.";
    // Neither a class nor l.csv exists in this row. The expected 2, where an absent list gives 1,
    // shows that the clash of options is reported before any file is looked for.
    QTest::addRow("--inscrire et --bilan") << false << QStringList{"--bilan", "a.csv", "--inscrire", "l.csv"} << 2 << ""
                                           << "Une seule chose à la fois : --bilan ou --inscrire.";
    QTest::addRow("--dossier sans nom") << false << QStringList{"--dossier"} << 2 << ""
                                        << "Il manque le nom du dossier des élèves après --dossier.";
    QTest::addRow("l'aide dit --enseignant")
        << false << QStringList{"--help"} << 0 << "--enseignant        Lève les verrous"
        << "";
    // The report's parent folder is not created on demand: a path through a missing folder is an
    // error.
    QTest::addRow("dossier du fichier absent") << true << QStringList{"--bilan", "absent/classe.pdf"} << 1 << ""
                                               << "Impossible d'enregistrer le fichier « absent/classe.pdf »";
}

// Runs one row in a fresh folder, holding a copy of the class only if the row asks for one. The
// texts are compared before the code, so that a failure prints what the program really said.
void TestCommande::commande()
{
    QFETCH(bool, classe);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);
    QTemporaryDir tmp;
    if (classe)
        QVERIFY(copierLaClasse(tmp.path() + QStringLiteral("/Eleves/MIRVO")));
    const Resultat r = lancer(tmp.path(), arguments);
    QVERIFY2(r.sortie.contains(sortie), qPrintable(r.sortie));
    QVERIFY2(r.erreurs.contains(erreurs), qPrintable(r.erreurs));
    QCOMPARE(r.code, code);
    // An error speaks on standard error alone: nothing that looks like a result may reach standard
    // output.
    if (code != 0)
        QVERIFY(r.sortie.isEmpty());
    // Nothing but the report is ever written: no data folder made, no
    // file other than the one asked for.
    if (!classe)
        QVERIFY(!QFileInfo::exists(tmp.path() + QStringLiteral("/Eleves")));
    else
        QCOMPARE(QDir(tmp.path() + QStringLiteral("/Eleves/MIRVO")).entryList(QDir::Files).size(), 8);
}

void TestCommande::bilanPdf()
{
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(tmp.path() + QStringLiteral("/Eleves/MIRVO")));
    const Resultat r = lancer(tmp.path(), {QStringLiteral("--bilan"), QStringLiteral("Bilan CE1.pdf")});
    QCOMPARE(r.code, 0);
    const QString pdf = tmp.path() + QStringLiteral("/Bilan CE1.pdf");
    // The page count comes first: it shows that a PDF of the expected length was written before
    // its text is searched.
    QCOMPARE(pagesDuPdf(pdf), 3);
    const QString texte = texteDuPdf(pdf);
    // The eight names of the copied class, among them one that looks like a formula, one in lower
    // case and some with accents. The name is also the failure message, to tell which pupil is
    // missing.
    for (const char *nom : {"=2+3", "adam", "Léa Martin", "Max", "Noé", "Tom", "vide", "Zoé"})
        QVERIFY2(texte.contains(QString::fromUtf8(nom)), nom);
    // The report states which folder it was made from, as a full path, although the command line
    // gave none.
    QVERIFY(texte.contains(QDir(tmp.path() + QStringLiteral("/Eleves/MIRVO")).absolutePath()));
}

void TestCommande::bilanCsv()
{
    // The same bytes as the window's export, and an old report replaced
    // whole.
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(tmp.path() + QStringLiteral("/Eleves/MIRVO")));
    const QString csv = tmp.path() + QStringLiteral("/classe.csv");
    QFile ancien(csv);
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    // The filler is long on purpose: had the program written over the old file without emptying
    // it, leftover "x" bytes would follow a shorter report and break the comparison.
    ancien.write(QByteArray(100000, 'x'));
    // Closed before the program starts, so that the old bytes are really on disk and the file is
    // not held open while it is replaced.
    ancien.close();
    QCOMPARE(lancer(tmp.path(), {QStringLiteral("--bilan"), QStringLiteral("classe.csv")}).code, 0);
    QFile lu(csv);
    QVERIFY(lu.open(QIODevice::ReadOnly));
    QCOMPARE(lu.readAll(), csvDeLaClasse());
}

void TestCommande::ficheEleve()
{
    // One pupil's page for the parents: that pupil, no other, the name typed
    // in the other Unicode form ("e" and an accent) found all the same.
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(tmp.path() + QStringLiteral("/Eleves/MIRVO")));
    // "e" followed by the combining accent U+0301, two characters where "é" is one. The two forms
    // look alike but are unequal as plain strings, so the program has to normalise names to find
    // the pupil.
    const QString decompose = QStringLiteral("Le\u0301a Martin");
    const Resultat r = lancer(
        tmp.path(), {QStringLiteral("--bilan"), QStringLiteral("Léa.pdf"), QStringLiteral("--eleve"), decompose});
    QCOMPARE(r.code, 0);
    const QString pdf = tmp.path() + QStringLiteral("/Léa.pdf");
    QCOMPARE(pagesDuPdf(pdf), 1);
    const QString texte = texteDuPdf(pdf);
    // The page shows the name in its composed form, not as it was typed.
    QVERIFY(texte.contains(QStringLiteral("Léa Martin")));
    QVERIFY(texte.contains(QStringLiteral("Niveau actuel : 4")));
    // The class's seven other names: a parent must not read anything about another child.
    for (const char *autre : {"=2+3", "adam", "Max", "Noé", "Tom", "vide", "Zoé"})
        QVERIFY2(!texte.contains(QString::fromUtf8(autre)), autre);
}

namespace {

// Creates the missing parent folders and replaces any earlier content. The file is closed on
// return, so a program launched next reads all the bytes. A failed QVERIFY here marks the test as
// failed but by default leaves only this helper, not its caller.
void ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// the same to the caller.
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestCommande::inscrireUneClasse()
{
    // A class of 25 from the school register's export (Windows-1252,
    // semicolons, names in capitals), then the same list again: nothing is
    // overwritten, a pupil's games stay.
    QTemporaryDir tmp;
    QByteArray csv = "Nom d'usage;Pr\xe9nom;Date de naissance\r\n";
    // 24 pupils who share a first name and differ only by the number in the surname; the line
    // added after the loop makes 25.
    for (int i = 1; i <= 24; ++i)
        csv += "ELEVE" + QByteArray::number(i) + ";Zo\xe9;01/01/2018\r\n";
    // \x8c is "Œ" in Windows-1252 but a control character in Latin-1, so this name tells the two
    // encodings apart. The literal is cut after \xef because the "a" that follows is a hexadecimal
    // digit and would be read as part of the escape.
    csv += "L\x8cUVRE;Ma\xef"
           "a;02/02/2018\r\n";
    ecrireFichier(tmp.filePath(QStringLiteral("ce1.csv")), csv);
    Resultat r = lancer(tmp.path(), {QStringLiteral("--inscrire"), QStringLiteral("ce1.csv")});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.sortie.contains(QStringLiteral("25 élèves inscrits.")), qPrintable(r.sortie));
    const QString eleves = tmp.filePath(QStringLiteral("Eleves/MIRVO/"));
    // QDir::Files leaves out the Param subfolder, so this counts the pupils alone. Each must also
    // have one file in Param.
    QCOMPARE(QDir(eleves).entryList(QDir::Files).size(), 25);
    QCOMPARE(QDir(eleves + QStringLiteral("Param")).entryList(QDir::Files).size(), 25);
    // "LŒUVRE;Maïa" has become "Maïa Lœuvre": first name in front, capitals lowered, "œ" included.
    // The content is UTF-8 with CRLF line ends, whatever the encoding of the list.
    QCOMPARE(lire(eleves + QStringLiteral("Maïa Lœuvre")), QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n"));
    QCOMPARE(lire(eleves + QStringLiteral("Param/Maïa Lœuvre.param")),
             lire(eleves + QStringLiteral("Param/Zoé Eleve1.param")));

    // Differs from a new pupil's file by its second line and its score, so that any rewriting by
    // the second registration would show.
    const QByteArray joue = "*_*\r\n2\r\nTes r\xc3\xa9sultats :\r\nNiveau 1 : 22 points.\r\n";
    ecrireFichier(eleves + QStringLiteral("Zoé Eleve7"), joue);
    // Three lines, three outcomes: Zoé Eleve7 is already registered and kept, ZOÉ ELEVE8 differs
    // from a registered pupil only by its capitals and is refused, Lou is new. This list is UTF-8
    // with one full name per line, unlike the first.
    ecrireFichier(tmp.filePath(QStringLiteral("encore.txt")), "Zo\xc3\xa9 Eleve7\nZO\xc3\x89 ELEVE8\nLou\n");
    r = lancer(tmp.path(), {QStringLiteral("--inscrire"), QStringLiteral("encore.txt")});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.sortie.contains(QStringLiteral("1 élève inscrit.\n1 élève déjà inscrit, gardé tel quel.\n"
                                              "1 élève non inscrit\u00A0:\n  ZOÉ ELEVE8\u00A0: le même nom qu'")),
             qPrintable(r.sortie));
    QCOMPARE(lire(eleves + QStringLiteral("Zoé Eleve7")), joue);
    // 25 pupils and Lou: neither the kept pupil nor the refused one added a file.
    QCOMPARE(QDir(eleves).entryList(QDir::Files).size(), 26);
}

void TestCommande::enAnglais()
{
    // On an English system the help and the messages are English; the
    // options' and the files' names stay as they are.
    QTemporaryDir tmp;
    Resultat r = lancer(tmp.path(), {QStringLiteral("--help")}, {}, {}, QStringLiteral("en_GB"));
    QCOMPARE(r.code, 0);
    // The words as wrapped for the terminal, read on one line.
    const QString aide = r.sortie.simplified();
    for (const char *attendu :
         {"Usage: tavelune [options]", "--inscrire LISTE", "Registers the pupils of the class list",
          "else in Eleves/MIRVO under TAVELUNE_DOSSIER", "Options: -h, --help"})
        QVERIFY2(aide.contains(QString::fromUtf8(attendu)), qPrintable(r.sortie));
    // Looks for a French word in the raw output, which catches a passage left untranslated that
    // the phrases above would not reveal.
    QVERIFY2(!r.sortie.contains(QStringLiteral("élève")), qPrintable(r.sortie));
    // The first Tom is registered and the second refused as a duplicate, which gives 2 registered
    // and 1 not. Both the plural and the singular of the English messages are thus exercised.
    ecrireFichier(tmp.filePath(QStringLiteral("ce1.txt")), "Tom\nLou\nTom\n");
    r = lancer(tmp.path(), {QStringLiteral("--inscrire"), QStringLiteral("ce1.txt")}, {}, {}, QStringLiteral("en_GB"));
    QCOMPARE(r.code, 0);
    QVERIFY2(r.sortie.endsWith(
                 QStringLiteral("\n2 pupils registered.\n1 pupil not registered:\n  Tom: twice in the list\n")),
             qPrintable(r.sortie));
    // The start and the end of the output are checked apart because the temporary folder's path,
    // printed between them, changes with each run.
    QVERIFY2(r.sortie.startsWith(QStringLiteral("Class folder: ")), qPrintable(r.sortie));
    // Errors are translated too, while the exit code stays the 2 of the French run.
    r = lancer(tmp.path(), {QStringLiteral("--inscrire")}, {}, {}, QStringLiteral("en_GB"));
    QCOMPARE(r.code, 2);
    QVERIFY2(r.erreurs.startsWith(QStringLiteral("The name of the class list is missing after --inscrire.")),
             qPrintable(r.erreurs));
}

// The rows set out an order of precedence: TAVELUNE_DOSSIER first, then the current folder if it
// holds a class, then the personal folder if it holds one, and the current folder again when there
// is no class anywhere.
void TestCommande::dossierDeLaClasse_data()
{
    // Where the program works, whichever way it starts: the menu's launcher
    // in ~/Tavelune, or a terminal anywhere.
    QTest::addColumn<bool>("classePersonnelle"); // ~/Tavelune holds a class
    QTest::addColumn<bool>("classeCourante");    // the current folder holds one
    QTest::addColumn<bool>("variable");          // TAVELUNE_DOSSIER points at "partage"
    QTest::addColumn<QString>("attendu");        // the folder that holds Eleves/MIRVO then
    QTest::addRow("terminal dans un dossier vide") << false << false << false << "courant";
    QTest::addRow("terminal, la classe du menu") << true << false << false << "personnel";
    QTest::addRow("terminal dans une autre classe") << true << true << false << "courant";
    // Both other places hold a class, and "partage" does not exist before the run: the variable
    // wins all the same, and the program has to create the folders.
    QTest::addRow("TAVELUNE_DOSSIER d'abord") << true << true << true << "partage";
}

void TestCommande::dossierDeLaClasse()
{
    QFETCH(bool, classePersonnelle);
    QFETCH(bool, classeCourante);
    QFETCH(bool, variable);
    QFETCH(QString, attendu);
    QTemporaryDir tmp;
    const QString maison = tmp.filePath(QStringLiteral("maison"));
    const QString courant = tmp.filePath(QStringLiteral("courant"));
    // The current folder must exist even without a class, since the program is started in it.
    QVERIFY(QDir().mkpath(courant));
#ifdef Q_OS_WIN
    // Windows finds the user's Documents folder from the user's profile, not
    // from HOME: the menu's class is then the test user's own, made for this
    // test alone and removed after it.
    const QString personnel = classe::dossierPersonnel();
    // This check must stay ahead of the guard below: once the guard is set, leaving the test
    // deletes the folder, which here would be the user's own class.
    if (classePersonnelle && QFileInfo::exists(personnel))
        QSKIP("Le dossier Tavelune de l'utilisateur existe déjà : il n'est pas celui d'un test.");
    // A guard rather than a last line, because a failed QVERIFY returns at once and would skip the
    // cleaning. Without classePersonnelle the folder was not made by this test and is left alone.
    const auto menage = qScopeGuard([&] {
        if (classePersonnelle)
            QDir(personnel).removeRecursively();
    });
#else
    const QString personnel = maison + QStringLiteral("/Tavelune");
#endif
    // An empty Eleves/MIRVO is enough for a place to count as holding a class.
    if (classePersonnelle)
        QVERIFY(QDir().mkpath(personnel + QStringLiteral("/Eleves/MIRVO")));
    if (classeCourante)
        QVERIFY(QDir().mkpath(courant + QStringLiteral("/Eleves/MIRVO")));
    ecrireFichier(tmp.filePath(QStringLiteral("liste.txt")), "Inaya Diallo\n");
    // The list is given by its full path because it lies beside the current folder, not in it.
    const Resultat r = lancer(courant, {QStringLiteral("--inscrire"), tmp.filePath(QStringLiteral("liste.txt"))},
                              maison, variable ? tmp.filePath(QStringLiteral("partage")) : QString());
    QCOMPARE(r.code, 0);
    // "courant" and "partage" are folder names under the temporary folder; "personnel" is only a
    // label, as its real place depends on the platform.
    const QString classe = attendu == QLatin1String("personnel") ? personnel : tmp.filePath(attendu);
    QVERIFY(QFileInfo(classe + QStringLiteral("/Eleves/MIRVO/Inaya Diallo")).isFile());
    // --bilan then reads the very same class.
    const Resultat bilan = lancer(courant, {QStringLiteral("--bilan"), tmp.filePath(QStringLiteral("b.csv"))}, maison,
                                  variable ? tmp.filePath(QStringLiteral("partage")) : QString());
    QCOMPARE(bilan.code, 0);
    // The pupil just registered appears in the report, which proves that --inscrire and --bilan
    // settled on the same folder from the same surroundings.
    QVERIFY(lire(tmp.filePath(QStringLiteral("b.csv"))).contains("Inaya Diallo;1;"));
}

// Supplies main(). The .moc file included after it is needed because a class with Q_OBJECT is
// defined in this .cpp and not in a header.
QTEST_MAIN(TestCommande)
#include "test_commande.moc"
