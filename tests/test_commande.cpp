// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a teacher runs it: --help, --version
// and --bilan, with no display at all.
#include "rules/bilan/donnees.h"
#include "tests/outils_bilan.h"
#include "window/bilan/export.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Resultat {
    int code = -1;
    QString sortie;
    QString erreurs;
};

// Runs the program in `dossier` with neither a display nor a chosen
// platform: what needs no window must not need a screen.
Resultat lancer(const QString &dossier, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(variable));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dossier);
    p.start(QStringLiteral(TAVELUNE_PROGRAMME), arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestCommande : public QObject {
    Q_OBJECT
private slots:
    void commande_data();
    void commande();
    void bilanPdf();
    void bilanCsv();
    void ficheEleve();
};

void TestCommande::commande_data()
{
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
    QTest::addRow("dans le dossier des élèves") << true << QStringList{"--bilan", "Eleves/MIRVO/bilan.csv"} << 1 << ""
                                                << "Le bilan ne peut pas s'écrire dans le dossier des élèves";
    QTest::addRow("sur un élève") << true << QStringList{"--bilan", "Eleves/MIRVO/Noé.pdf", "--eleve", "Noé"} << 1 << ""
                                  << "Le bilan ne peut pas s'écrire dans le dossier des élèves";
    QTest::addRow("--dossier avant --bilan")
        << true << QStringList{"--dossier", "Eleves/MIRVO/", "--bilan", "classe.csv"} << 0 << "Bilan de 8 élèves"
        << "";
    QTest::addRow("--dossier vers un dossier absent")
        << true << QStringList{"--dossier=ailleurs", "--bilan", "c.csv"} << 1 << ""
        << "Aucun dossier d'élèves ici";
    QTest::addRow("--dossier sans nom") << false << QStringList{"--dossier"} << 2 << ""
                                        << "Il manque le nom du dossier des élèves après --dossier.";
    QTest::addRow("l'aide dit --enseignant")
        << false << QStringList{"--help"} << 0 << "--enseignant        Lève les verrous"
        << "";
    QTest::addRow("dossier du fichier absent") << true << QStringList{"--bilan", "absent/classe.pdf"} << 1 << ""
                                               << "Impossible d'enregistrer le fichier « absent/classe.pdf »";
}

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
    QCOMPARE(pagesDuPdf(pdf), 3);
    const QString texte = texteDuPdf(pdf);
    for (const char *nom : {"=2+3", "adam", "Léa Martin", "Max", "Noé", "Tom", "vide", "Zoé"})
        QVERIFY2(texte.contains(QString::fromUtf8(nom)), nom);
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
    ancien.write(QByteArray(100000, 'x'));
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
    const QString decompose = QStringLiteral("Le\u0301a Martin");
    const Resultat r = lancer(
        tmp.path(), {QStringLiteral("--bilan"), QStringLiteral("Léa.pdf"), QStringLiteral("--eleve"), decompose});
    QCOMPARE(r.code, 0);
    const QString pdf = tmp.path() + QStringLiteral("/Léa.pdf");
    QCOMPARE(pagesDuPdf(pdf), 1);
    const QString texte = texteDuPdf(pdf);
    QVERIFY(texte.contains(QStringLiteral("Léa Martin")));
    QVERIFY(texte.contains(QStringLiteral("Niveau actuel : 4")));
    for (const char *autre : {"=2+3", "adam", "Max", "Noé", "Tom", "vide", "Zoé"})
        QVERIFY2(!texte.contains(QString::fromUtf8(autre)), autre);
}

QTEST_MAIN(TestCommande)
#include "test_commande.moc"
