// SPDX-License-Identifier: GPL-3.0-or-later
// Saves under the faults of a Linux system: a full disk; a read-only
// folder, a folder gone and a file-size limit. After each, the pupil's file
// is the old content or the new one, whole, and the register shows no pupil
// that was not there. (A program killed in the middle of its saves:
// test_partage, on every system.)
#include "rules/erreur.h"
#include "rules/players/noms.h"
#include "system/fichiers.h"
#include "tests/outils_eleves.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// A small tmpfs mounted for the test, removed with it. Needs root (CI runs
// the tests as root); `monte` stays false otherwise.
struct PetitDisque {
    QTemporaryDir point;
    bool monte = false;
    QString erreur;
    explicit PetitDisque(const char *taille)
    {
        if (::geteuid() != 0) {
            erreur = QStringLiteral("il faut être root pour monter un petit système de fichiers");
            return;
        }
        const QByteArray options = QByteArray("size=") + taille + ",mode=0755";
        monte = ::mount("tmpfs", QFile::encodeName(point.path()).constData(), "tmpfs", 0, options.constData()) == 0;
        if (!monte)
            erreur = QStringLiteral("mount tmpfs : ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~PetitDisque()
    {
        if (monte)
            ::umount2(QFile::encodeName(point.path()).constData(), MNT_DETACH);
    }
    // Fills the disk up to the last byte; the filler file is returned.
    QString remplir() const
    {
        const QString chemin = point.path() + QStringLiteral("/remplissage");
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray bloc(4096, 'r');
        while (f.write(bloc) == bloc.size()) {
        }
        while (f.write("r", 1) == 1) {
        }
        return chemin;
    }
};

} // namespace

class TestPannes : public QObject {
    Q_OBJECT
private slots:
    void environnement_data();
    void environnement();
    void disquePlein();
    void fuiteSignalee();
};

void TestPannes::environnement_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("message");
    QTest::addRow("dossier en lecture seule")
        << QStringLiteral("lecture seule") << QStringLiteral("on ne peut pas écrire");
    QTest::addRow("dossier disparu (clé retirée)")
        << QStringLiteral("disparu") << QStringLiteral("n'existe pas ou plus");
    // Under `ulimit -f` the system kills a program that writes past the
    // limit, unless it ignores SIGXFSZ.
    QTest::addRow("limite de taille de fichier")
        << QStringLiteral("limite") << QStringLiteral("dépasse la taille permise");
}

void TestPannes::environnement()
{
    QFETCH(QString, cas);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QFile::setPermissions(tmp.path(), QFile::permissions(tmp.path()) | QFile::ExeOther | QFile::ReadOther);
    const QString dossier = tmp.path() + QStringLiteral("/MIRVO");
    const QString chemin = dossier + QStringLiteral("/Léa");
    const QByteArray ancien = crlf({"*_*", "3", "Tes résultats :", "Niveau 3 : 12 points."});
    ecrireFichier(chemin, ancien);

    QString programme = QStringLiteral(ENREGISTREUR);
    QStringList arguments{QStringLiteral("une-fois"), chemin, QStringLiteral("20000")};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir outils;
    if (cas == QLatin1String("lecture seule")) {
        QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                   | QFile::ReadOther | QFile::ExeOther));
        // Root writes anywhere: the program runs as a user without rights,
        // as a pupil's session would. That user may not enter the build
        // folder (a checkout in root's home): it runs a copy of the program,
        // with a copy of the leak suppressions the sanitizer build reads.
        if (::geteuid() == 0) {
            QVERIFY(QFile::setPermissions(outils.path(), QFile::permissions(outils.path()) | QFile::ExeOther
                                                             | QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup));
            const QString copie = outils.filePath(QStringLiteral("enregistreur"));
            const QString suppressions = outils.filePath(QStringLiteral("lsan.supp"));
            QVERIFY(QFile::copy(programme, copie));
            QVERIFY(QFile::copy(QStringLiteral(LSAN_SUPPRESSIONS), suppressions));
            env.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=%1:print_suppressions=0").arg(suppressions));
            programme = copie;
            arguments.prepend(programme);
            arguments = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} + arguments;
            programme = QStringLiteral("runuser");
        }
    } else if (cas == QLatin1String("disparu")) {
        QVERIFY(QDir(dossier).removeRecursively());
    } else {
        arguments = QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -f 8 && exec \"$0\" \"$@\""), programme}
                    + arguments;
        programme = QStringLiteral("bash");
    }
    const auto avant = contenuDe(tmp.path());

    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.start(programme, arguments);
    QVERIFY2(enfant.waitForFinished(30000), qPrintable(enfant.errorString()));
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit, "le programme a été tué pendant l'enregistrement");
    QVERIFY2(enfant.exitCode() == 1, qPrintable(sortie + QString::fromUtf8(enfant.readAllStandardError())));
    QVERIFY2(sortie.contains(message) && sortie.contains(chemin), qPrintable(sortie));
    // The old file whole, and nothing new.
    QCOMPARE(contenuDe(tmp.path()), avant);
    if (cas != QLatin1String("disparu"))
        QCOMPARE(lireTout(chemin), ancien);
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestPannes::disquePlein()
{
    PetitDisque disque("256k");
    if (!disque.monte)
        QSKIP(qPrintable(QStringLiteral("disque plein réel non essayé : ") + disque.erreur));
    const QString racine = disque.point.path();
    const QByteArray historique =
        crlf({"*_*", "3", "Tes résultats :", "Niveau 2 : 25 points.", "Niveau 3 : 12 points."});
    ecrireFichier(racine + QStringLiteral("/MIRVO/Léa"), historique);

    Banc b([&] { QVERIFY(QFile::link(racine, QStringLiteral("Eleves"))); });
    inscrire(b, QStringLiteral("Zoé")); // room left: a normal registration
    QVERIFY(b.boites.erreurs.isEmpty());
    const QString remplissage = disque.remplir();

    // A save on the full disk: the French message, the old file whole,
    // nothing left behind.
    const QString lea = b.fichierEleve(QStringLiteral("Léa"));
    const QByteArray apresPartie = historique + "Niveau 3 : 14 points.\r\n";
    bool leve = false;
    try {
        fichiers::enregistrerAtomique(lea, apresPartie);
    } catch (const toolkit::Erreur &e) {
        leve = true;
        QVERIFY2(e.texte().contains(QStringLiteral("Le disque est plein")), qPrintable(e.texte()));
    }
    QVERIFY(leve);
    QCOMPARE(lireTout(lea), historique);
    QCOMPARE(restesDeTravail(racine + QStringLiteral("/MIRVO")), QStringList{});

    // Registration through the window on the full disk: the message, and
    // both files or neither.
    inscrire(b, QStringLiteral("Noé"));
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY2(b.boites.erreurs[0].contains(QStringLiteral("Le disque est plein")), qPrintable(b.boites.erreurs[0]));
    QVERIFY(!QFileInfo::exists(b.fichierEleve(QStringLiteral("Noé"))));
    QVERIFY(!QFileInfo::exists(b.fichierParam(QStringLiteral("Noé"))));

    // Space freed: the save goes through and the history is all there.
    QVERIFY(QFile::remove(remplissage));
    fichiers::enregistrerAtomique(lea, apresPartie);
    QCOMPARE(lireTout(lea), apresPartie);
    inscrire(b, QStringLiteral("Noé"));
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY(QFileInfo::exists(b.fichierParam(QStringLiteral("Noé"))));
    qInfo("disque plein (tmpfs de 256 Kio) : enregistrement refusé, fichier gardé ; inscription : aucun des deux "
          "fichiers");
}

void TestPannes::fuiteSignalee()
{
#ifdef TAVELUNE_SANITIZE
    // The suppressions silence system libraries only: memory lost by our
    // own code still fails the sanitizer build.
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"));
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" LSAN_SUPPRESSIONS));
    enfant.setProcessEnvironment(env);
    enfant.start(QStringLiteral(ENREGISTREUR), {QStringLiteral("fuite")});
    QVERIFY(enfant.waitForFinished(30000));
    QVERIFY2(enfant.exitCode() != 0, "la fuite n'a pas été signalée");
    QVERIFY(enfant.readAllStandardError().contains("LeakSanitizer"));
#else
    QSKIP("build without the sanitizers: no leak detector to check");
#endif
}

QTEST_MAIN(TestPannes)
#include "test_pannes.moc"
