// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder shared by several copies of the program, with real
// processes on real files: two copies play the same pupil, games and level
// menus in random order, killed at random moments and started again; and
// saves going on while other copies start up again and again. Nothing is
// lost: every game line once, every teacher's level change kept, no save
// failed.
#include "players/fichierresultats.h"
#include "players/fichiers.h"
#include "players/noms.h"
#include "tests/outils_eleves.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>
#include <unistd.h>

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

} // namespace

class TestPartage : public QObject {
    Q_OBJECT
private slots:
    void deuxCopies();
    void demarragesPendantLesEnregistrements_data();
    void demarragesPendantLesEnregistrements();
};

void TestPartage::deuxCopies()
{
    const int tours = reglage("TAVELUNE_TOURS", 12);
    const int dureeTour = 1500; // ms
    QRandomGenerator hasard(QRandomGenerator::global()->generate());
    int operations = 0, parties = 0, menus = 0, coupures = 0, numero = 0;
    for (int tour = 0; tour < tours; ++tour) {
        QTemporaryDir tmp;
        const QString dossier = tmp.path() + QStringLiteral("/MIRVO");
        const QString chemin = dossier + QStringLiteral("/Léa");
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
            ::kill(pid_t(c.processus->processId()), SIGKILL);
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
            ++coupures;
            demarrer(c);
            if (QTest::currentTestFailed())
                return;
        }
        for (Copie &c : copies)
            tuer(c);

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
        QCOMPARE(noms::listerInscrits(dossier), QStringList{QStringLiteral("Léa")});

        for (const Operation &op : ops) {
            ++operations;
            if (op.fin >= 0)
                ++(op.menu ? menus : parties);
        }
    }
    qInfo("deux copies sur un dossier : %d tours, %d opérations commencées, %d parties et %d menus enregistrés, "
          "%d coupures, 0 échec, 0 ligne perdue, 0 ligne en double, 0 changement de niveau défait",
          tours, operations, parties, menus, coupures);
    QVERIFY(parties > 0 && menus > 0);
}

void TestPartage::demarragesPendantLesEnregistrements_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addRow("fichiers temporaires sans nom") << QStringLiteral("sans-nom");
    // FAT keys and network shares: the temporary file has a name all along.
    QTest::addRow("fichiers temporaires nommés") << QStringLiteral("avec-nom");
}

void TestPartage::demarragesPendantLesEnregistrements()
{
    QFETCH(QString, mode);
    // Another copy starting up cleans the class folder; it must never
    // touch what a save under way is using.
    QTemporaryDir tmp;
    const QString dossier = tmp.path() + QStringLiteral("/MIRVO");
    const QString chemin = dossier + QStringLiteral("/Léa");
    ecrireFichier(chemin, crlf({"*_*", "1", QString::fromUtf8(T)}));
    const int nombre = reglage("TAVELUNE_SAUVEGARDES", 400);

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
    const QString sortie = QString::fromUtf8(sauveur.readAllStandardOutput());
    QVERIFY2(sortie.endsWith(QStringLiteral("echecs 0\n")), qPrintable(sortie));
    QVERIFY(demarrages > 1);
    const resultats::Fichier lu = resultats::lire(lireTout(chemin), chemin);
    QCOMPARE(lu.corps.size(), nombre + 1);
    qInfo("%s : %d enregistrements pendant %d démarrages d'une autre copie : 0 échec", qPrintable(mode), nombre,
          demarrages);
}

QTEST_GUILESS_MAIN(TestPartage)
#include "test_partage.moc"
