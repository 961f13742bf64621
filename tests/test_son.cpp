// SPDX-License-Identifier: GPL-3.0-or-later
// The PulseAudio player against a real sound server: the private test server
// of tools/pulse-test-server.sh, whose null sink is recorded through its
// monitor to hear what was really played.
#include "system/son.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

class TestSon : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void jouerJusquAuBout_data();
    void jouerJusquAuBout();
    void lectureDuFichier_data();
    void lectureDuFichier();
    void sansServeur_data();
    void sansServeur();
    void connexionGardee();
    void serveurRedemarre();
};

namespace {

QByteArray son(const char *nom)
{
    QFile f(QStringLiteral(":/media/sons/%1.wav").arg(QLatin1String(nom)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void poser32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
void poser16(QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }

// Records the test server's default sink through its monitor, into a file so
// that a long sound never fills a pipe nobody reads while the player blocks.
class Ecoute {
public:
    Ecoute()
    {
        chemin_ = dossier_.filePath(QStringLiteral("moniteur.raw"));
        parec_.setStandardOutputFile(chemin_);
        parec_.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                     {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                      QStringLiteral("--latency-msec=20")});
    }
    ~Ecoute()
    {
        parec_.kill();
        parec_.waitForFinished();
    }

    // The sink runs all the time (a silent stream keeps it busy), so the
    // first bytes in the file tell that the recording has begun.
    bool enMarche()
    {
        return parec_.waitForStarted() && QTest::qWaitFor([&] { return QFileInfo(chemin_).size() > 0; }, 5000);
    }

    // Stops a little after the player returned, so the end is recorded too,
    // and gives the loudest sample heard.
    int crete()
    {
        QTest::qWait(300);
        parec_.terminate();
        parec_.waitForFinished();
        QFile f(chemin_);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray brut = f.readAll();
        int max = 0;
        for (qsizetype i = 0; i + 1 < brut.size(); i += 2)
            max = std::max(max, std::abs(int(qFromLittleEndian<qint16>(brut.constData() + i))));
        return max;
    }

private:
    QTemporaryDir dossier_;
    QString chemin_;
    QProcess parec_;
};

// Sets environment variables for one test and puts the old values back.
class Environnement {
public:
    ~Environnement()
    {
        for (auto it = anciens_.cbegin(); it != anciens_.cend(); ++it) {
            if (it.value())
                qputenv(it.key(), *it.value());
            else
                qunsetenv(it.key());
        }
    }
    void poser(const char *nom, const QByteArray &valeur)
    {
        garder(nom);
        qputenv(nom, valeur);
    }
    void enlever(const char *nom)
    {
        garder(nom);
        qunsetenv(nom);
    }

private:
    void garder(const char *nom)
    {
        if (!anciens_.contains(nom))
            anciens_.insert(nom, qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt);
    }
    QHash<QByteArray, std::optional<QByteArray>> anciens_;
};

QSet<QString> processusPulseaudio()
{
    QSet<QString> pids;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "pulseaudio")
            pids.insert(pid);
    }
    return pids;
}

// Whether libpulse is mapped in this process: it must not be before the
// first sound, which opens it.
bool libpulseChargee()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse.so");
}

// The server's clients whose application is "Tavelune", by index.
QStringList clientsTavelune()
{
    QProcess pactl;
    pactl.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                {QStringLiteral("list"), QStringLiteral("clients")});
    pactl.waitForFinished();
    QStringList indices;
    QString client;
    for (const QByteArray &ligne : pactl.readAllStandardOutput().split('\n')) {
        if (ligne.startsWith("Client #"))
            client = QString::fromLatin1(ligne.mid(8).trimmed());
        else if (ligne.trimmed() == "application.name = \"Tavelune\"")
            indices << client;
    }
    return indices;
}

// A sound server of the test's own, started and stopped with the script the
// test command uses, in a folder of its own.
class ServeurPrive {
public:
    ServeurPrive() : dossier_(tmp_.filePath(QStringLiteral("serveur"))) {}
    ~ServeurPrive() { arreter(); }
    QByteArray adresse() const { return "unix:" + QFile::encodeName(dossier_) + "/native"; }
    bool demarrer() { return lancer({}); }
    bool arreter() { return lancer({QStringLiteral("stop")}); }

private:
    bool lancer(const QStringList &arguments)
    {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVELUNE_PULSE_DIR"), dossier_);
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("bash"), QStringList{QString::fromUtf8(TAVELUNE_SCRIPT_PULSE)} + arguments);
        return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    }
    QTemporaryDir tmp_;
    QString dossier_;
};

// A socket file that no server listens on: connecting to it is refused.
bool socketAbandonne(const QString &chemin)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(chemin);
    if (nom.size() >= qsizetype(sizeof adresse.sun_path))
        return false;
    qstrcpy(adresse.sun_path, nom.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool lie = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0;
    if (fd >= 0)
        ::close(fd);
    return lie;
}

} // namespace

void TestSon::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
             "PULSE_SERVER is not set: these tests need a running sound server, "
             "start one with: eval \"$(tools/pulse-test-server.sh)\"");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty(),
             "parec is missing (package pulseaudio-utils)");
    QVERIFY2(!libpulseChargee(), "libpulse is mapped before any sound played: is it linked?");
}

void TestSon::jouerJusquAuBout_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("wav");
    // The sounds share one layout (test_media checks each file): the longest
    // one shows a player that cuts a long sound short. Under the sanitizers
    // the same code plays the shortest, as the file-reading rows below do.
#ifdef TAVELUNE_SANITIZE
    QTest::addRow("bien") << son("bien");
#else
    QTest::addRow("consigne2") << son("consigne2");
#endif
    // clang-format on
}

// The program waits on the sound: a player that returned before the end
// would let the pupil's next click in during the sound.
void TestSon::jouerJusquAuBout()
{
    QFETCH(QByteArray, wav);
    QVERIFY(wav.size() > 44);
    const qint64 dureeMs = (wav.size() - 44) / 2 * 1000 / 44100;

    Ecoute ecoute;
    QVERIFY2(ecoute.enMarche(), "the monitor of the test sink does not record");
    const auto lecteur = media::creerLecteurSysteme();
    QElapsedTimer chrono;
    chrono.start();
    lecteur->jouer(wav);
    const qint64 ecouleMs = chrono.elapsed();
    qInfo("sound of %lld ms played in %lld ms", dureeMs, ecouleMs);

    QCOMPARE_GE(ecouleMs, dureeMs);
    QCOMPARE_GT(ecoute.crete(), 8000);
    QVERIFY(libpulseChargee());
}

void TestSon::lectureDuFichier_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<bool>("entendu");

    const QByteArray bien = son("bien");
    const QByteArray echantillons = bien.mid(44);
    // Header and chunk helpers over the real sound "bien" (44,100 Hz mono 16-bit).
    auto morceau = [](const char *id, const QByteArray &corps) {
        QByteArray m(id, 4);
        m.append(4, '\0');
        poser32(m, 4, quint32(corps.size()));
        m += corps;
        if (corps.size() % 2)
            m += '\0';
        return m;
    };
    auto riff = [](const QByteArray &morceaux) {
        QByteArray r = QByteArray("RIFF....WAVE") + morceaux;
        poser32(r, 4, quint32(r.size() - 8));
        return r;
    };
    auto format = [](quint16 codage, quint16 canaux, quint32 frequence, quint16 bits, int taille = 16) {
        QByteArray f(taille, '\0');
        poser16(f, 0, codage);
        poser16(f, 2, canaux);
        poser32(f, 4, frequence);
        poser32(f, 8, frequence * canaux * bits / 8);
        poser16(f, 12, quint16(canaux * bits / 8));
        poser16(f, 14, bits);
        return f;
    };

    QTest::addRow("as made") << bien << true;
    // The same sound laid out as other tools write it: a longer format chunk
    // and a chunk of odd length (so padded) before the samples. It must play
    // like the plain file, not be refused.
    QTest::addRow("extra chunk before the samples")
        << riff(morceau("fmt ", format(1, 1, 44100, 16, 18)) + morceau("LIST", "INFOx")
                + morceau("data", echantillons))
        << true;
    // The same speech as 22,050 Hz stereo 8-bit: one second still. A player
    // that assumed the 44,100 Hz mono 16-bit layout would play it in half the
    // time, which the duration check below would see.
    {
        QByteArray stereo;
        for (qsizetype i = 0; i + 3 < echantillons.size(); i += 4) {
            const char octet = char((qFromLittleEndian<qint16>(echantillons.constData() + i) >> 8) + 128);
            stereo += octet;
            stereo += octet;
        }
        QTest::addRow("stereo 22050 Hz 8-bit")
            << riff(morceau("fmt ", format(1, 2, 22050, 8)) + morceau("data", stereo)) << true;
    }

    // Broken files are ignored: nothing plays, nothing crashes.
    QTest::addRow("empty") << QByteArray() << false;
    QTest::addRow("cut inside the header") << bien.left(30) << false;
    QTest::addRow("not RIFF") << QByteArray("RIFX") + bien.mid(4) << false;
    QTest::addRow("no format chunk") << riff(morceau("data", echantillons)) << false;
    {
        QByteArray trop = bien;
        poser32(trop, 40, quint32(echantillons.size() + 1000));
        QTest::addRow("data longer than the file") << trop << false;
    }
    QTest::addRow("compressed coding")
        << riff(morceau("fmt ", format(2, 1, 44100, 16)) + morceau("data", echantillons)) << false;
    QTest::addRow("12-bit samples")
        << riff(morceau("fmt ", format(1, 1, 44100, 12)) + morceau("data", echantillons)) << false;
    QTest::addRow("no channel")
        << riff(morceau("fmt ", format(1, 0, 44100, 16)) + morceau("data", echantillons)) << false;
    QTest::addRow("format chunk too short")
        << riff(morceau("fmt ", format(1, 1, 44100, 16).left(14)) + morceau("data", echantillons)) << false;
    // clang-format on
}

void TestSon::lectureDuFichier()
{
    QFETCH(QByteArray, wav);
    QFETCH(bool, entendu);

    Ecoute ecoute;
    QVERIFY2(ecoute.enMarche(), "the monitor of the test sink does not record");
    QElapsedTimer chrono;
    chrono.start();
    media::creerLecteurSysteme()->jouer(wav);
    const qint64 ecouleMs = chrono.elapsed();
    const int crete = ecoute.crete();
    if (entendu) {
        QCOMPARE_GE(ecouleMs, 1030);
        QCOMPARE_GT(crete, 8000);
    } else {
        QCOMPARE_LT(crete, 300);
    }
}

void TestSon::sansServeur_data()
{
    // clang-format off
    QTest::addColumn<bool>("socketDonne");
    QTest::addRow("PULSE_SERVER names a socket nobody listens on") << true;
    QTest::addRow("no server named, none running") << false;
    // clang-format on
}

// Where no server answers the program goes on silently and at once, and it
// never starts a sound daemon of its own. For the second case the client
// configuration asks for autospawn, with a stand-in daemon that leaves a mark
// if run. (libpulse never autospawns for root, so as root only the prompt
// return is at stake there; as another user the mark tells.)
void TestSon::sansServeur()
{
    QFETCH(bool, socketDonne);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString marque = dossier.filePath(QStringLiteral("daemon-started"));
    const QString faux = dossier.filePath(QStringLiteral("fake-pulseaudio"));
    {
        QFile script(faux);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch '" + QFile::encodeName(marque) + "'\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString conf = dossier.filePath(QStringLiteral("client.conf"));
    {
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("autospawn = yes\ndaemon-binary = " + QFile::encodeName(faux) + "\n");
    }
    QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("runtime")));
    const QByteArray runtime = QFile::encodeName(dossier.filePath(QStringLiteral("runtime")));

    Environnement env;
    env.poser("PULSE_CLIENTCONFIG", QFile::encodeName(conf));
    env.poser("XDG_RUNTIME_DIR", runtime);
    env.poser("PULSE_RUNTIME_PATH", runtime);
    env.poser("HOME", QFile::encodeName(dossier.path()));
    env.enlever("DISPLAY");
    if (socketDonne) {
        const QString socket = dossier.filePath(QStringLiteral("native"));
        QVERIFY(socketAbandonne(socket));
        env.poser("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    } else {
        env.enlever("PULSE_SERVER");
    }

    const QSet<QString> avant = processusPulseaudio();
    // Silent for the pupil, yet a maintainer who asks is told why.
    QLoggingCategory::setFilterRules(QStringLiteral("tavelune.son.warning=true"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^pas de serveur de son")));
    QElapsedTimer chrono;
    chrono.start();
    media::creerLecteurSysteme()->jouer(son("bien"));
    QLoggingCategory::setFilterRules(QString());
    // Only that it came back, not how fast: the bound is far above a refused
    // connection and far below a sound played or a hung connection.
    QCOMPARE_LT(chrono.elapsed(), 3000);
    QVERIFY2(!QFile::exists(marque), "the player started a sound daemon");
    QCOMPARE(processusPulseaudio() - avant, QSet<QString>());
}

// A player keeps its connection from one sound to the next: connecting
// anew would delay every spoken reply by the handshake with the server.
void TestSon::connexionGardee()
{
    const auto lecteur = media::creerLecteurSysteme();
    const QStringList avant = clientsTavelune();
    lecteur->jouer(son("bien"));
    const QStringList apres1 = clientsTavelune();
    QCOMPARE(apres1.size(), avant.size() + 1);
    lecteur->jouer(son("bien"));
    QCOMPARE(clientsTavelune(), apres1);
}

// The server goes away and comes back between two sounds (a restart of the
// session's sound service): meanwhile the player returns at once, silent;
// afterwards it connects again and plays the sound whole.
void TestSon::serveurRedemarre()
{
    ServeurPrive serveur;
    Environnement env;
    env.poser("PULSE_SERVER", serveur.adresse());
    QVERIFY2(serveur.demarrer(), "the private sound server did not start");
    const auto lecteur = media::creerLecteurSysteme();
    const QByteArray bien = son("bien");
    {
        Ecoute ecoute;
        QVERIFY(ecoute.enMarche());
        lecteur->jouer(bien);
        QCOMPARE_GT(ecoute.crete(), 8000);
    }

    QVERIFY(serveur.arreter());
    QElapsedTimer chrono;
    chrono.start();
    lecteur->jouer(bien);
    QCOMPARE_LT(chrono.elapsed(), 3000);

    QVERIFY2(serveur.demarrer(), "the private sound server did not start again");
    Ecoute ecoute;
    QVERIFY(ecoute.enMarche());
    chrono.restart();
    lecteur->jouer(bien);
    QCOMPARE_GE(chrono.elapsed(), (bien.size() - 44) / 2 * 1000 / 44100);
    QCOMPARE_GT(ecoute.crete(), 8000);
}

QTEST_GUILESS_MAIN(TestSon)
#include "test_son.moc"
