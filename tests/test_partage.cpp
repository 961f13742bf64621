// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder shared by several copies of the program, with real
// processes on real files: a copy killed at random moments in the middle of
// its saves, on a file system with unnamed temporary files and on one
// without, leaves the pupil's file old or new, whole; two copies play the
// same pupil, games and level
// menus in random order, killed at random moments and started again; and
// saves going on while other copies start up again and again. Nothing is
// lost: every game line once, every teacher's level change kept, no save
// failed.
#include "rules/players/fichierresultats.h"
#include "rules/players/noms.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "system/partage.h"
#include "tests/outils/contenus.h"
#include "tests/outils_eleves.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QByteArray T = "Tes résultats :";

int reglage(const char *variable, int defaut)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(variable, &ok);
    return ok && n > 0 ? n : defaut;
}

// One operation of a copy, from its journal.
struct Operation {
    bool menu = false;
    qint64 valeur = 0;
    qint64 debut = 0;
    qint64 fin = -1; // -1 when the copy was killed first
};

// A running copy: its process, its journal, when it was killed.
struct Copie {
    std::unique_ptr<QProcess> processus;
    QString journal;
    qint64 tuee = -1;
};

// A FAT volume of 16 MiB mounted through FUSE (the kernel here has no FAT
// driver), as a USB key: no rights, no hard links, no unnamed files, short
// ASCII names. `erreur` says why it is not mounted; `absent` when FUSE
// itself is missing, the one case where its rows are skipped.
struct VolumeFat {
    QTemporaryDir tmp;
    QString point;
    bool monte = false;
    bool absent = false;
    QString erreur;
    VolumeFat()
    {
        const QFileInfo fuse(QStringLiteral("/dev/fuse"));
        if (!fuse.isReadable() || !fuse.isWritable()) {
            absent = true;
            erreur = QStringLiteral("/dev/fuse inaccessible : pas de FUSE ici, la clé FAT n'est pas essayée");
            return;
        }
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
        if (mkfs.isEmpty() || fusefat.isEmpty()) {
            erreur = QStringLiteral("fusefat ou mkfs.vfat introuvable : installez les paquets fusefat, fuse3 et "
                                    "dosfstools (tools/paquets.txt)");
            return;
        }
        const QString image = tmp.filePath(QStringLiteral("cle.img"));
        point = tmp.filePath(QStringLiteral("cle"));
        QDir().mkpath(point);
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(16 << 20)) {
            erreur = QStringLiteral("image de la clé impossible à créer");
            return;
        }
        f.close();
        if (QProcess::execute(mkfs, {image}) != 0
            || QProcess::execute(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, point}) != 0) {
            erreur = QStringLiteral("mkfs.vfat ou fusefat a échoué");
            return;
        }
        monte = true;
    }
    ~VolumeFat()
    {
        if (monte && QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), point}) != 0)
            qWarning("fusermount3 -u %s a échoué", qPrintable(point));
    }
};

// The folder where a row's class folder is made: a fresh local folder, or
// one on the FAT key, mounted for the row. Skips the row where FUSE is
// missing, fails it where the FAT tools are.
#define RACINE(ou, local, fat, base)                                                                                   \
    QString base = (local).path();                                                                                     \
    if ((ou) == QLatin1String("fat")) {                                                                                \
        (fat) = std::make_unique<VolumeFat>();                                                                         \
        if ((fat)->absent)                                                                                             \
            QSKIP(qPrintable((fat)->erreur));                                                                          \
        QVERIFY2((fat)->monte, qPrintable((fat)->erreur));                                                             \
        base = (fat)->point;                                                                                           \
    }

} // namespace

class TestPartage : public QObject {
    Q_OBJECT
private slots:
    void coupures_data();
    void coupures();
    void deuxCopies_data();
    void deuxCopies();
    void cleFat();
    void demarragesPendantLesEnregistrements_data();
    void demarragesPendantLesEnregistrements();
};

void TestPartage::coupures_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addRow("fichiers temporaires sans nom") << QStringLiteral("sans-nom");
    // FAT keys and many network shares have none: the temporary file has a
    // name from the start.
    QTest::addRow("fichiers temporaires nommés") << QStringLiteral("avec-nom");
}

void TestPartage::coupures()
{
    QFETCH(QString, mode);
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + QStringLiteral("/Eleves/MIRVO");
    const QString chemin = dossier + QStringLiteral("/Léa");
    const QByteArray ancien = contenuBoucle(0);
    const QByteArray nouveau = contenuBoucle(1);
    ecrireFichier(chemin, ancien);

    const int coupures = reglage("TAVELUNE_COUPURES", 250);
    int vuAncien = 0, vuNouveau = 0, avecRestes = 0;
    for (int i = 0; i < coupures; ++i) {
        QProcess enfant;
        // Under Wine on a loaded machine, one start in many hundreds fails
        // ("internal error"): tried again, it starts.
        for (int essai = 0; essai < 3; ++essai) {
            enfant.start(QStringLiteral(ENREGISTREUR), {QStringLiteral("boucle"), chemin, mode});
            if (enfant.waitForStarted(10000))
                break;
        }
        QVERIFY2(enfant.waitForReadyRead(10000), qPrintable(enfant.errorString() + enfant.readAllStandardError()));
        // A random moment among the next saves (a few milliseconds each).
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        enfant.kill();
        QVERIFY(enfant.waitForFinished(10000));
        QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);

        const QByteArray surLeDisque = lireTout(chemin);
        if (surLeDisque == ancien)
            ++vuAncien;
        else if (surLeDisque == nouveau)
            ++vuNouveau;
        else
            QFAIL(qPrintable(QStringLiteral("coupure %1 : le fichier n'est ni l'ancien ni le nouveau (%2 octets)")
                                 .arg(i)
                                 .arg(surLeDisque.size())));
        // The register shows the one pupil, whatever the kill left behind.
        QCOMPARE(noms::listerInscrits(dossier), QStringList{QStringLiteral("Léa")});
        if (!restesDeTravail(dossier).isEmpty()) {
            ++avecRestes;
            // The next start removes them.
            fichiers::nettoyerRestes(dossier);
            QCOMPARE(restesDeTravail(dossier), QStringList{});
        }
    }
    qInfo("%s : %d coupures, ancien contenu %d, nouveau contenu %d, autre 0, élève en trop 0, "
          "restes dans le dossier de travail %d (effacés au démarrage)",
          qPrintable(mode), coupures, vuAncien, vuNouveau, avecRestes);
    QCOMPARE(vuAncien + vuNouveau, coupures);
}

void TestPartage::deuxCopies_data()
{
    QTest::addColumn<QString>("ou");
    QTest::addColumn<QString>("eleve");
    QTest::addColumn<int>("tours");
    QTest::addRow("disque local") << QStringLiteral("local") << QStringLiteral("Léa") << reglage("TAVELUNE_TOURS", 12);
#ifndef Q_OS_WIN
    QTest::addRow("clé FAT (FUSE)") << QStringLiteral("fat") << QStringLiteral("Lea")
                                    << std::max(2, reglage("TAVELUNE_TOURS", 12) / 4);
#endif
}

void TestPartage::deuxCopies()
{
    QFETCH(QString, ou);
    QFETCH(QString, eleve);
    QFETCH(int, tours);
    QTemporaryDir local;
    std::unique_ptr<VolumeFat> fat;
    RACINE(ou, local, fat, base)
    const int dureeTour = 1500; // ms
    QRandomGenerator hasard(QRandomGenerator::global()->generate());
    int operations = 0, parties = 0, menus = 0, coupures = 0, numero = 0;
    for (int tour = 0; tour < tours; ++tour) {
        QTemporaryDir tmp; // the journals
        const QString dossier = base + QStringLiteral("/T%1/MIRVO").arg(tour);
        const QString chemin = dossier + QLatin1Char('/') + eleve;
        ecrireFichier(chemin, crlf({"*_*", "1", QString::fromUtf8(T)}));

        std::vector<Copie> finies;
        Copie copies[2];
        auto demarrer = [&](Copie &c) {
            c = Copie{};
            c.processus = std::make_unique<QProcess>();
            c.journal = tmp.filePath(QStringLiteral("journal-%1").arg(++numero));
            c.processus->start(QStringLiteral(ENREGISTREUR),
                               {QStringLiteral("partage"), chemin, QString::number(numero),
                                QString::number(hasard.generate()), c.journal});
            QVERIFY2(c.processus->waitForReadyRead(10000), qPrintable(c.processus->errorString()));
        };
        auto tuer = [&](Copie &c) {
            // A copy that ended by itself failed a save: its message says which.
            QVERIFY2(c.processus->state() == QProcess::Running && c.processus->processId() > 0,
                     qPrintable(QString::fromUtf8(c.processus->readAllStandardError())));
            c.processus->kill();
            QVERIFY(c.processus->waitForFinished(10000));
            c.tuee = QDateTime::currentMSecsSinceEpoch();
            // Killed, never ended by a failed save of its own.
            QVERIFY2(c.processus->exitStatus() == QProcess::CrashExit,
                     qPrintable(QString::fromUtf8(c.processus->readAllStandardError())));
            finies.push_back(std::move(c));
        };
        for (Copie &c : copies) {
            demarrer(c);
            if (QTest::currentTestFailed())
                return;
        }
        QElapsedTimer montre;
        montre.start();
        while (montre.elapsed() < dureeTour) {
            QTest::qWait(int(hasard.bounded(50, 400)));
            Copie &c = copies[hasard.bounded(2)];
            tuer(c);
            if (QTest::currentTestFailed())
                return;
            ++coupures;
            demarrer(c);
            if (QTest::currentTestFailed())
                return;
        }
        for (Copie &c : copies) {
            tuer(c);
            if (QTest::currentTestFailed())
                return;
        }

        // What each copy did, and what is on disk.
        std::vector<Operation> ops;
        for (const Copie &c : finies) {
            const QList<QByteArray> lignes = fichiers::lireLignesOctets(lireTout(c.journal));
            for (const QByteArray &ligne : lignes) {
                const QList<QByteArray> champs = ligne.split(' ');
                QCOMPARE(champs.size(), 3);
                const bool debut = champs[0].startsWith("debut-");
                if (debut) {
                    ops.push_back({champs[0].endsWith("menu"), champs[1].toLongLong(), champs[2].toLongLong(), -1});
                } else {
                    QVERIFY(!ops.empty() && ops.back().valeur == champs[1].toLongLong());
                    ops.back().fin = champs[2].toLongLong();
                }
            }
            if (!ops.empty() && ops.back().fin < 0)
                ops.back().fin = -c.tuee - 1; // killed during it: it may have written until then
        }
        const resultats::Fichier lu = resultats::lire(lireTout(chemin), chemin);

        // Every game line exactly once: each game ended is there once, one
        // cut short by a kill at most once, and nothing else.
        std::map<qint64, int> vues;
        QCOMPARE(lu.corps.value(0), T);
        for (qsizetype i = 1; i < lu.corps.size(); ++i) {
            const auto ligne = resultats::lireLigne(QString::fromUtf8(lu.corps[i]));
            QVERIFY2(ligne, lu.corps[i].constData());
            ++vues[ligne->points];
        }
        int perdues = 0;
        for (const Operation &op : ops) {
            if (op.menu)
                continue;
            const int n = vues.count(op.valeur) ? vues[op.valeur] : 0;
            QVERIFY2(n <= 1, qPrintable(QStringLiteral("partie %1 écrite %2 fois").arg(op.valeur).arg(n)));
            if (op.fin >= 0 && n == 0)
                ++perdues;
            vues.erase(op.valeur);
        }
        QVERIFY2(vues.empty(), "une ligne qu'aucune copie n'a écrite");
        QCOMPARE(perdues, 0);

        // Line 2 is the level of the last menu that ended, or of one still
        // under way when that one started: never one replaced before, nor
        // the first level once a menu ended.
        const Operation *dernier = nullptr;
        for (const Operation &op : ops) {
            if (op.menu && op.fin >= 0 && (!dernier || op.fin > dernier->fin))
                dernier = &op;
        }
        if (dernier) {
            bool permis = lu.niveau == dernier->valeur;
            for (const Operation &op : ops) {
                const qint64 fin = op.fin >= 0 ? op.fin : -op.fin - 1;
                if (op.menu && op.valeur == lu.niveau && fin >= dernier->debut)
                    permis = true;
            }
            QVERIFY2(
                permis,
                qPrintable(
                    QStringLiteral("niveau %1 sur le disque, dernier menu %2").arg(lu.niveau).arg(dernier->valeur)));
        }
        // The next start removes what the kills left, and the register has
        // the one pupil.
        fichiers::nettoyerRestes(dossier);
        QCOMPARE(QDir(dossier + QStringLiteral("/.enregistrement"))
                     .entryList({QStringLiteral("enregistrement-*")}, QDir::Files | QDir::Hidden),
                 QStringList{});
        QCOMPARE(noms::listerInscrits(dossier), QStringList{eleve});

        for (const Operation &op : ops) {
            ++operations;
            if (op.fin >= 0)
                ++(op.menu ? menus : parties);
        }
    }
    qInfo("%s, deux copies sur un dossier : %d tours, %d opérations commencées, %d parties et %d menus enregistrés, "
          "%d coupures, 0 échec, 0 ligne perdue, 0 ligne en double, 0 changement de niveau défait",
          qPrintable(ou), tours, operations, parties, menus, coupures);
    QVERIFY(parties > 0 && menus > 0);
}

void TestPartage::demarragesPendantLesEnregistrements_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("ou");
    QTest::addRow("fichiers temporaires sans nom") << QStringLiteral("sans-nom") << QStringLiteral("local");
    // Network shares: the temporary file has a name all along.
    QTest::addRow("fichiers temporaires nommés") << QStringLiteral("avec-nom") << QStringLiteral("local");
#ifndef Q_OS_WIN
    // A FAT key has no unnamed files either.
    QTest::addRow("clé FAT (FUSE)") << QStringLiteral("sans-nom") << QStringLiteral("fat");
#endif
}

void TestPartage::demarragesPendantLesEnregistrements()
{
    QFETCH(QString, mode);
    QFETCH(QString, ou);
    // Another copy starting up cleans the class folder; it must never
    // touch what a save under way is using.
    QTemporaryDir tmp;
    std::unique_ptr<VolumeFat> fat;
    RACINE(ou, tmp, fat, base)
    const QString dossier = base + QStringLiteral("/MIRVO");
    const QString chemin = dossier + QStringLiteral("/Lea");
    ecrireFichier(chemin, crlf({"*_*", "1", QString::fromUtf8(T)}));
    const int nombre = reglage("TAVELUNE_SAUVEGARDES", 300);

    QProcess sauveur;
    sauveur.start(QStringLiteral(ENREGISTREUR), {QStringLiteral("sauvegardes"), chemin, QString::number(nombre), mode});
    QVERIFY(sauveur.waitForStarted(10000));
    int demarrages = 0;
    while (sauveur.state() != QProcess::NotRunning) {
        QProcess demarrage;
        demarrage.start(QStringLiteral(ENREGISTREUR), {QStringLiteral("demarrage"), dossier});
        QVERIFY(demarrage.waitForFinished(10000));
        QCOMPARE(demarrage.exitCode(), 0);
        ++demarrages;
        sauveur.waitForFinished(0);
    }
    QCOMPARE(sauveur.exitStatus(), QProcess::NormalExit);
    // Windows ends the lines of a program's output with CR LF.
    const QString sortie =
        QString::fromUtf8(sauveur.readAllStandardOutput()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QVERIFY2(sortie.endsWith(QStringLiteral("echecs 0\n")), qPrintable(sortie));
    QVERIFY(demarrages > 1);
    const resultats::Fichier lu = resultats::lire(lireTout(chemin), chemin);
    QCOMPARE(lu.corps.size(), nombre + 1);
    qInfo("%s, %s : %d enregistrements pendant %d démarrages d'une autre copie : 0 échec", qPrintable(ou),
          qPrintable(mode), nombre, demarrages);
}

void TestPartage::cleFat()
{
    // The save code on a FAT key, where fchmod is missing (ENOSYS), there
    // are no hard links and no unnamed files: registration, a save that
    // replaces the file, a merged save under the lock.
#ifdef Q_OS_WIN
    QSKIP("La clé FAT se monte par FUSE, sous Linux : sous Windows, elle passe par le même code que le disque local.");
#endif
    QTemporaryDir tmp;
    std::unique_ptr<VolumeFat> fat;
    RACINE(QStringLiteral("fat"), tmp, fat, base)
    const QString dossier = base + QStringLiteral("/MIRVO");
    QVERIFY(QDir().mkpath(dossier));
    const QString chemin = dossier + QStringLiteral("/Lea");
    const QByteArray inscrit = crlf({"*_*", "1", QString::fromUtf8(T)});
    fichiers::creerExclusif(chemin, inscrit);
    QCOMPARE(lireTout(chemin), inscrit);
    bool refuse = false;
    try {
        fichiers::creerExclusif(chemin, "autre");
    } catch (const fichiers::DejaInscrit &) {
        refuse = true;
    }
    QVERIFY(refuse);
    QCOMPARE(lireTout(chemin), inscrit);

    const QByteArray partie = crlf({"*_*", "2", QString::fromUtf8(T), "Niveau 1 : 21 points."});
    fichiers::enregistrerAtomique(chemin, partie);
    QCOMPARE(lireTout(chemin), partie);

    partage::Enregistrement e;
    e.nouvelles = {"Niveau 2 : 5 points."};
    e.niveau = {2, std::nullopt, false};
    partage::enregistrer(chemin, e);
    QCOMPARE(lireTout(chemin), partie + "Niveau 2 : 5 points.\r\n");
    // The lock and the working folder are gone; the register has Lea only.
    QVERIFY(!QFileInfo::exists(dossier + QStringLiteral("/.enregistrement")));
    QCOMPARE(noms::listerInscrits(dossier), QStringList{QStringLiteral("Lea")});
}

QTEST_GUILESS_MAIN(TestPartage)
#include "test_partage.moc"
