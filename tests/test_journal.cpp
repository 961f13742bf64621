// SPDX-License-Identifier: GPL-3.0-or-later
// The answer journal: its lines written and read back, the lines that are
// no answer left aside, an append that a full disk or a kill cuts short,
// two programs appending for one pupil, and the journal kept under its size.
// The append and its lock go through the system layer's interfaces
// (system/journalfichier.h, system/systeme.h): a full disk and the lock's
// waits are played there, so these tests run the same on every system.
#include "rules/players/journal.h"
#include "system/journalfichier.h"
#include "system/verrou.h"
#include "tests/outils/systeme_essai.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

journal::Ligne exemple(int nombre = 407)
{
    journal::Ligne l;
    l.date = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7), Qt::OffsetFromUTC, 3600);
    l.partie = QDateTime(QDate(2026, 12, 16), QTime(9, 4, 0), Qt::OffsetFromUTC, 3600);
    l.niveau = 19;
    l.exercice = QStringLiteral("placer");
    l.nombre = nombre;
    l.reponse = QStringLiteral("47");
    l.boules = QStringLiteral("0/0 0/4 1/2");
    l.temps = 6;
    l.aide = false;
    l.erreurs = QStringList{QStringLiteral("le zéro des dizaines oublié")};
    l.resultat = journal::Resultat::Faux;
    return l;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Every line ending with LF is an answer or the header.
void toutesEntieres(const QByteArray &contenu)
{
    const QList<QByteArray> lignes = contenu.split('\n');
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
        const QString l = QString::fromUtf8(lignes[i]).chopped(lignes[i].endsWith('\r') ? 1 : 0);
        QVERIFY2(l == journal::entete() || journal::lireLigne(l),
                 qPrintable(QStringLiteral("ligne %1 : %2").arg(i).arg(l)));
    }
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void ligne();
    void lignesRefusees_data();
    void lignesRefusees();
    void ajoutEtFragment();
    void disquePlein();
    void taillBornee();
    void verrous();
    void coupures();
    void deuxProgrammes();
};

void TestJournal::ligne()
{
    const journal::Ligne l = exemple();
    const QByteArray octets = journal::ecrireLigne(l);
    QCOMPARE(
        octets,
        QByteArray("2026-12-16T09:05:07+01:00\t2026-12-16T09:04:00+01:00\t19\tplacer\t407\t47\t0/0 0/4 1/2\t6\tnon\t"
                   "le zéro des dizaines oublié\tfaux\r\n"));
    QCOMPARE(journal::lireLigne(QString::fromUtf8(octets.chopped(2))), l);

    // A right answer of a reading level, several errors, the help used; a
    // tab typed in a text cannot add a field.
    journal::Ligne m = exemple();
    m.exercice = QStringLiteral("lire");
    m.reponse = QStringLiteral("4\t7");
    m.boules.clear();
    m.aide = true;
    m.erreurs =
        QStringList{QStringLiteral("une boule de moins aux unités"), QStringLiteral("une boule de trop aux dizaines")};
    m.resultat = journal::Resultat::Montree;
    const auto relue = journal::lireLigne(QString::fromUtf8(journal::ecrireLigne(m).chopped(2)));
    QVERIFY(relue);
    QCOMPARE(relue->reponse, QStringLiteral("4 7"));
    QCOMPARE(relue->erreurs, m.erreurs);
    QVERIFY(relue->aide);
    QCOMPARE(relue->resultat, journal::Resultat::Montree);
}

void TestJournal::lignesRefusees_data()
{
    QTest::addColumn<QString>("texte");
    const QString bonne = QString::fromUtf8(journal::ecrireLigne(exemple()).chopped(2));
    QTest::addRow("en-tête") << journal::entete();
    QTest::addRow("vide") << QString();
    QTest::addRow("coupée dans le résultat") << bonne.chopped(2);
    QTest::addRow("coupée avant le résultat") << bonne.left(bonne.lastIndexOf(u'\t'));
    QTest::addRow("champ en trop") << bonne + QStringLiteral("\tx");
    QTest::addRow("date") << QString(bonne).replace(QStringLiteral("2026-12-16T"), QStringLiteral("16/12/2026 "));
    QTest::addRow("niveau") << QString(bonne).replace(QStringLiteral("\t19\t"), QStringLiteral("\tdix-neuf\t"));
    QTest::addRow("aide") << QString(bonne).replace(QStringLiteral("\tnon\t"), QStringLiteral("\tpeut-être\t"));
}

void TestJournal::lignesRefusees()
{
    QFETCH(QString, texte);
    QVERIFY(!journal::lireLigne(texte));
}

void TestJournal::ajoutEtFragment()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Léa.journal"));
    QVERIFY(journal::ajouter(chemin, exemple(1)));
    QVERIFY(journal::ajouter(chemin, exemple(2)));
    QCOMPARE(lire(chemin),
             journal::entete().toUtf8() + "\r\n" + journal::ecrireLigne(exemple(1)) + journal::ecrireLigne(exemple(2)));
    QVERIFY(!QFile::exists(chemin + QStringLiteral(".verrou")));

    // A line cut short by a crash: the reader leaves it aside, the next
    // append ends it first, so its own line stands whole.
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::Append));
    f.write(journal::ecrireLigne(exemple(3)).left(30));
    f.close();
    QCOMPARE(journal::lire(lire(chemin)).size(), 2);
    QVERIFY(journal::ajouter(chemin, exemple(4)));
    const QList<journal::Ligne> lignes = journal::lire(lire(chemin));
    QCOMPARE(lignes.size(), 3);
    QCOMPARE(lignes.last(), exemple(4));

    // Its folders missing (a pupil's file copied alone into a class folder):
    // made, every one; a file standing where a folder should be: refused,
    // with the reason.
    const QString profond = tmp.filePath(QStringLiteral("Eleves/MIRVO/Param/Léa.journal"));
    QVERIFY(journal::ajouter(profond, exemple(5)));
    QCOMPARE(journal::lire(lire(profond)), QList<journal::Ligne>{exemple(5)});
    ecrire(tmp.filePath(QStringLiteral("Fichier")), "x");
    QString raison;
    QVERIFY(!journal::ajouter(tmp.filePath(QStringLiteral("Fichier/Param/Léa.journal")), exemple(6), &raison));
    QVERIFY2(raison.contains(QStringLiteral("ne peut pas être créé")), qPrintable(raison));
}

void TestJournal::disquePlein()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Léa.journal"));
    QVERIFY(journal::ajouter(chemin, exemple(1)));
    // The disk takes half the line, then nothing.
    SystemeEssai essai;
    essai.ecriture = [&](systeme::Descripteur f, const char *o, qint64 t, std::error_code &e) {
        return essai.systeme::Systeme::ecrire(f, o, t / 2, e);
    };
    QVERIFY(!journal::ajouter(chemin, exemple(2)));
    essai.ecriture = [](systeme::Descripteur, const char *, qint64, std::error_code &e) -> qint64 {
        e = std::make_error_code(std::errc::no_space_on_device);
        return -1;
    };
    QVERIFY(!journal::ajouter(chemin, exemple(3)));
    essai.ecriture = nullptr;
    // Room again: the lost lines stay lost, nothing else is.
    QVERIFY(journal::ajouter(chemin, exemple(4)));
    // The half line is gone, not kept as a line of its own.
    toutesEntieres(lire(chemin));
    const QList<journal::Ligne> lignes = journal::lire(lire(chemin));
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes[0].nombre, 1);
    QCOMPARE(lignes[1].nombre, 4);
}

void TestJournal::taillBornee()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Léa.journal"));
    const qint64 tailleLigne = journal::ecrireLigne(exemple(1)).size();
    QByteArray plein = journal::entete().toUtf8() + "\r\n";
    int n = 0;
    while (plein.size() + tailleLigne <= journal::tailleMax)
        plein += journal::ecrireLigne(exemple(++n));
    plein += "fragment\r\n"; // ended by an append, no answer: dropped
    ecrire(chemin, plein);
    QVERIFY(journal::ajouter(chemin, exemple(++n)));
    const QByteArray apres = lire(chemin);
    QVERIFY2(apres.size() <= journal::tailleGardee, qPrintable(QString::number(apres.size())));
    QVERIFY(apres.startsWith(journal::entete().toUtf8() + "\r\n"));
    QVERIFY(!apres.contains("fragment"));
    const QList<journal::Ligne> lignes = journal::lire(apres);
    // The newest lines, in order, up to the last one added.
    QCOMPARE(lignes.last().nombre, n);
    for (qsizetype i = 1; i < lignes.size(); ++i)
        QCOMPARE(lignes[i].nombre, lignes[i - 1].nombre + 1);
    QVERIFY(apres.size() + 2 * tailleLigne > journal::tailleGardee); // not more dropped than needed
}

void TestJournal::verrous()
{
    // The journal's lock (system/verrou.h) on a clock that its waits move
    // on at once.
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Léa.journal"));
    const QString verrou = chemin + QString::fromUtf16(journal::extensionVerrou);
    const QByteArray ici = systeme::systeme().hote();
    SystemeEssai essai;
    const auto horlogeAuVerrou = [&] {
        essai.horloge = QFileInfo(verrou).lastModified().toMSecsSinceEpoch();
        essai.attendu = 0;
    };
    // Left by a program of this computer that is gone, in the form older
    // versions wrote: taken over at once.
    QProcess mort;
    mort.start(QStringLiteral(JOURNALISTE), {});
    QVERIFY(mort.waitForStarted());
    const QByteArray pidMort = QByteArray::number(mort.processId());
    QVERIFY(mort.waitForFinished());
    ecrire(verrou, ici + ' ' + pidMort + '\n');
    horlogeAuVerrou();
    QVERIFY(journal::ajouter(chemin, exemple(1)));
    QCOMPARE(essai.attendu, 0);
    QVERIFY(!QFile::exists(verrou));
    // Held by a living program: the line waits its five seconds, then gives
    // up rather than write beside a rewrite; the lock stays.
    const QByteArray vivant = ici + ' ' + QByteArray::number(QCoreApplication::applicationPid()) + " 1765000000 7\n";
    ecrire(verrou, vivant);
    horlogeAuVerrou();
    QVERIFY(!journal::ajouter(chemin, exemple(2)));
    QVERIFY2(essai.attendu >= verrou::attenteJournal.max && essai.attendu < verrou::regleJournal.ageMax,
             qPrintable(QString::number(essai.attendu)));
    QCOMPARE(lire(verrou), vivant);
    QCOMPARE(journal::lire(lire(chemin)).size(), 1);
    // Left empty by a kill between its creation and its content: taken over
    // after a second.
    ecrire(verrou, QByteArray());
    horlogeAuVerrou();
    QVERIFY(journal::ajouter(chemin, exemple(3)));
    QVERIFY2(essai.attendu > verrou::regleJournal.ageMaxSansProprietaire && essai.attendu < 2000,
             qPrintable(QString::number(essai.attendu)));
    QVERIFY(!QFile::exists(verrou));
    QCOMPARE(journal::lire(lire(chemin)).size(), 2);
}

void TestJournal::coupures()
{
    // A program killed at random moments while it appends: every line that
    // ends is an answer, and no answer is there twice or out of order.
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Léa.journal"));
    for (int i = 1; i <= 15; ++i) {
        QProcess enfant;
        enfant.start(QStringLiteral(JOURNALISTE), {chemin, QString::number(i), QStringLiteral("0")});
        QVERIFY2(enfant.waitForReadyRead(10000), qPrintable(enfant.errorString() + enfant.readAllStandardError()));
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        enfant.kill();
        QVERIFY(enfant.waitForFinished(10000));
        QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);
        toutesEntieres(lire(chemin));
    }
    QVERIFY(journal::ajouter(chemin, exemple(1)));
    const QByteArray contenu = lire(chemin);
    QVERIFY(contenu.endsWith("\r\n"));
    toutesEntieres(contenu);
    int dernier = 0;
    int nombre = 0;
    for (const journal::Ligne &l : journal::lire(contenu)) {
        // A run's first lines may have gone with the oldest, when the
        // journal outgrew its size; none after them.
        if (l.niveau != dernier) {
            QVERIFY(l.niveau > dernier);
            nombre = l.nombre - 1;
        }
        QCOMPARE(l.nombre, nombre + 1);
        dernier = l.niveau;
        nombre = l.nombre;
    }
}

void TestJournal::deuxProgrammes()
{
    // Two programs, one pupil: every line of each, whole, once, in order.
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Léa.journal"));
    constexpr int n = 300;
    QProcess a;
    QProcess b;
    a.start(QStringLiteral(JOURNALISTE), {chemin, QStringLiteral("1"), QString::number(n)});
    b.start(QStringLiteral(JOURNALISTE), {chemin, QStringLiteral("2"), QString::number(n)});
    QVERIFY(a.waitForFinished(60000));
    QVERIFY(b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    const QByteArray contenu = lire(chemin);
    toutesEntieres(contenu);
    QCOMPARE(contenu.count(journal::entete().toUtf8()), 1);
    std::array<int, 3> vus{};
    for (const journal::Ligne &l : journal::lire(contenu)) {
        QCOMPARE(l.nombre, vus[std::size_t(l.niveau)] + 1);
        vus[std::size_t(l.niveau)] = l.nombre;
    }
    QCOMPARE(vus[1], n);
    QCOMPARE(vus[2], n);
}

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"
