// SPDX-License-Identifier: GPL-3.0-or-later
// The layer under the pupils' files, without any window: reading and writing
// lines, the save that never leaves half a file, the lock files' rule, and
// which names may reach the file system. The faults are played through the
// system layer's interface (system/systeme.h), so these tests run the same
// on every system.
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/noms.h"
#include "system/fichiers.h"
#include "system/partage.h"
#include "system/verrou.h"
#include "tests/outils/systeme_essai.h"
#include "tests/outils_eleves.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

namespace {

// Every entry of a folder, hidden ones included, sorted.
QStringList entrees(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A process of this computer that has ended.
qint64 processusFini()
{
    QProcess p;
#ifdef Q_OS_WIN
    p.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    p.start(QStringLiteral("true"), {});
#endif
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace

class TestFichiers : public QObject {
    Q_OBJECT
private slots:
    void lireLignes_data();
    void lireLignes();
    void ecrireLignes();
    void enregistrerRemplaceEnEntier_data();
    void enregistrerRemplaceEnEntier();
    void enregistrerEchoue_data();
    void enregistrerEchoue();
    void interruptionAuMilieu();
    void erreurDuDisque_data();
    void erreurDuDisque();
    void nettoyerRestes();
    void systemesDeFichiers_data();
    void systemesDeFichiers();
    void creerExclusif();
    void nomsEtCheminsLongs();
    void renommageRepete();
    void regleDesVerrous_data();
    void regleDesVerrous();
    void verrouRepris();
    void nomDeFichierSur_data();
    void nomDeFichierSur();
    void refusInscription_data();
    void refusInscription();
    void trierEleves_data();
    void trierEleves();
};

void TestFichiers::lireLignes_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("vide") << QByteArray() << QStringList{};
    QTest::addRow("CR LF") << QByteArray("*_*\r\n3\r\nTes résultats :\r\n") << QStringList{"*_*", "3", "Tes résultats :"};
    QTest::addRow("LF seul") << QByteArray("*_*\n3\nTes résultats :\n") << QStringList{"*_*", "3", "Tes résultats :"};
    QTest::addRow("CR seul") << QByteArray("*_*\r3\rTes résultats :\r") << QStringList{"*_*", "3", "Tes résultats :"};
    QTest::addRow("mélangés") << QByteArray("a\r\nb\nc\rd\r\n") << QStringList{"a", "b", "c", "d"};
    QTest::addRow("dernière ligne sans fin") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::addRow("ligne vide gardée") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::addRow("une seule ligne vide") << QByteArray("\r\n") << QStringList{""};
    QTest::addRow("LF puis CR: deux fins") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::addRow("CR CR LF: deux fins") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::addRow("vides en fin") << QByteArray("a\n\n\n") << QStringList{"a", "", ""};
    QTest::addRow("UTF-8 et espace insécable") << QByteArray("Zoé\xc2\xa0:\r\nÈve") << QStringList{"Zoé\u00a0:", "Ève"};
    // clang-format on
}

void TestFichiers::lireLignes()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, lignes);
    QCOMPARE(fichiers::lireLignes(contenu), lignes);
}

void TestFichiers::ecrireLignes()
{
    QCOMPARE(fichiers::ecrireLignes({}), QByteArray());
    QCOMPARE(fichiers::ecrireLignes({"*_*", "1", "Tes résultats :"}), QByteArray("*_*\r\n1\r\nTes résultats :\r\n"));
    // Empty lines, first, inner and last, all come back as written.
    const QStringList lignes{"", "Zoé", "", "Niveau 3 : 21 points.", ""};
    const QByteArray contenu = fichiers::ecrireLignes(lignes);
    QCOMPARE(contenu, QByteArray("\r\nZoé\r\n\r\nNiveau 3 : 21 points.\r\n\r\n"));
    QCOMPARE(fichiers::lireLignes(contenu), lignes);
}

void TestFichiers::enregistrerRemplaceEnEntier_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addRow("nom court") << QStringLiteral("Zoé");
    QTest::addRow("nom de 248 octets") << nomDe(248);
    // From 249 bytes on, the temporary name "name.XXXXXX" no longer fits
    // the 255 bytes of a file name.
    QTest::addRow("nom de 249 octets") << nomDe(249);
    QTest::addRow("nom.param de 255 octets") << nomDe(249) + QStringLiteral(".param");
    QTest::addRow("nom de 255 octets") << nomDe(255);
    // clang-format on
}

void TestFichiers::enregistrerRemplaceEnEntier()
{
    QFETCH(QString, nom);
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QLatin1Char('/') + nom;

    fichiers::enregistrerAtomique(chemin, "*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 4 points.\r\n");
    QCOMPARE(lireTout(chemin), QByteArray("*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 4 points.\r\n"));
    // A shorter content replaces the longer one whole: nothing of the old
    // file is left at its end.
    fichiers::enregistrerAtomique(chemin, "*_*\r\n2\r\n");
    QCOMPARE(lireTout(chemin), QByteArray("*_*\r\n2\r\n"));
    fichiers::enregistrerAtomique(chemin, QByteArray());
    QCOMPARE(QFileInfo(chemin).size(), 0);
    // No temporary file is left beside it, nor the working folder.
    QCOMPARE(entrees(tmp.path()), QStringList{nom});
    QCOMPARE(fichiers::lireFichier(chemin), QByteArray());
}

void TestFichiers::enregistrerEchoue_data()
{
    // clang-format off
    QTest::addColumn<QString>("cas");
    QTest::addRow("un dossier à la place du fichier") << QStringLiteral("dossier");
    QTest::addRow("dossier absent") << QStringLiteral("absent");
    QTest::addRow("nom trop long") << QStringLiteral("long");
    // clang-format on
}

void TestFichiers::enregistrerEchoue()
{
    // Failures that hold for root too: permission bits stop no write there.
    QFETCH(QString, cas);
    QTemporaryDir tmp;
    QString chemin = tmp.path() + QStringLiteral("/Zoé");
    if (cas == QLatin1String("dossier"))
        QVERIFY(QDir().mkpath(chemin + QStringLiteral("/dedans")));
    else if (cas == QLatin1String("absent"))
        chemin = tmp.path() + QStringLiteral("/absent/Zoé");
    else
        chemin = tmp.path() + QLatin1Char('/') + nomDe(256);
    const QStringList avant = entrees(tmp.path());

    bool leve = false;
    try {
        fichiers::enregistrerAtomique(chemin, "*_*\r\n1\r\n");
    } catch (const toolkit::Erreur &e) {
        leve = true;
        QVERIFY2(e.texte().contains(chemin), qPrintable(e.texte()));
    }
    QVERIFY(leve);
    QCOMPARE(entrees(tmp.path()), avant);
    if (cas == QLatin1String("dossier"))
        QCOMPARE(entrees(chemin), QStringList{"dedans"});

    leve = false;
    try {
        fichiers::lireFichier(tmp.path() + QStringLiteral("/personne"));
    } catch (const toolkit::Erreur &e) {
        leve = true;
        QVERIFY(e.texte().contains(QStringLiteral("personne")));
    }
    QVERIFY(leve);
}

void TestFichiers::interruptionAuMilieu()
{
    // A crash in the middle of a save: at that moment the file on disk must
    // still be the old one, whole; and when the save is abandoned there, the
    // old file stays and nothing else is left in the folder.
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/Zoé");
    const QByteArray ancien("*_*\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\n");
    QByteArray nouveau("*_*\r\n4\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\n");
    for (int i = 0; i < 2000; ++i)
        nouveau += "Niveau 3 : 21 points.\r\n";
    ecrireFichier(chemin, ancien);

    QByteArray surLeDisque;
    int appels = 0;
    SystemeEssai essai;
    essai.auMilieu = [&] {
        ++appels;
        surLeDisque = lireTout(chemin);
        throw toolkit::Erreur(QStringLiteral("panne simulée"));
    };
    bool leve = false;
    try {
        fichiers::enregistrerAtomique(chemin, nouveau);
    } catch (const toolkit::Erreur &e) {
        leve = e.texte() == QStringLiteral("panne simulée");
    }
    essai.auMilieu = nullptr;
    QVERIFY(leve);
    QCOMPARE(appels, 1);
    QCOMPARE(surLeDisque, ancien);
    QCOMPARE(lireTout(chemin), ancien);
    QCOMPARE(entrees(tmp.path()), QStringList{"Zoé"});

    // The same save, not interrupted, writes the new content whole.
    essai.auMilieu = [&] { surLeDisque = lireTout(chemin); };
    fichiers::enregistrerAtomique(chemin, nouveau);
    essai.auMilieu = nullptr;
    QCOMPARE(surLeDisque, ancien);
    QCOMPARE(lireTout(chemin), nouveau);
    QCOMPARE(entrees(tmp.path()), QStringList{"Zoé"});
}

void TestFichiers::erreurDuDisque_data()
{
    // The disk refuses a write after so many bytes, with this error: every
    // write is checked, whatever its place in the save.
    QTest::addColumn<int>("octetsAcceptes");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("message");
    QTest::addRow("plein dès le début") << 0 << ENOSPC << QStringLiteral("Le disque est plein");
    QTest::addRow("plein au milieu") << 30000 << ENOSPC << QStringLiteral("Le disque est plein");
    QTest::addRow("plein au dernier octet") << 60054 << ENOSPC << QStringLiteral("Le disque est plein");
    QTest::addRow("écriture de 0 octet") << 100 << 0 << QStringLiteral("Le disque est plein");
#ifdef EDQUOT
    QTest::addRow("quota dépassé") << 100 << EDQUOT << QStringLiteral("Le disque est plein");
#endif
    QTest::addRow("limite de taille") << 8192 << EFBIG << QStringLiteral("dépasse la taille permise");
    QTest::addRow("erreur d'entrée-sortie") << 100 << EIO << QStringLiteral("Impossible d'enregistrer");
}

void TestFichiers::erreurDuDisque()
{
    QFETCH(int, octetsAcceptes);
    QFETCH(int, erreur);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/Zoé");
    const QByteArray ancien("*_*\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\n");
    const QByteArray nouveau(60055, 'n');
    ecrireFichier(chemin, ancien);

    qsizetype ecrits = 0;
    SystemeEssai essai;
    // Writes in small pieces, as a real disk may, until the limit.
    essai.ecriture = [&](systeme::Descripteur fd, const char *octets, qint64 taille, std::error_code &e) -> qint64 {
        const qsizetype reste = octetsAcceptes - ecrits;
        if (reste <= 0) {
            if (erreur == 0)
                return 0;
            e = std::error_code(erreur, std::generic_category());
            return -1;
        }
        const qint64 n = essai.systeme::Systeme::ecrire(fd, octets, std::min<qint64>({taille, reste, 4096}), e);
        ecrits += n;
        return n;
    };
    bool leve = false;
    try {
        fichiers::enregistrerAtomique(chemin, nouveau);
    } catch (const toolkit::Erreur &e) {
        leve = true;
        QVERIFY2(e.texte().contains(message) && e.texte().contains(chemin), qPrintable(e.texte()));
    }
    essai.ecriture = nullptr;
    QVERIFY(leve);
    QCOMPARE(lireTout(chemin), ancien);
    QCOMPARE(entrees(tmp.path()), QStringList{"Zoé"});

    // Room again: the same save goes through, in pieces too.
    octetsAcceptes = 1 << 30;
    essai.ecriture = [&](systeme::Descripteur fd, const char *octets, qint64 taille, std::error_code &e) {
        return essai.systeme::Systeme::ecrire(fd, octets, std::min<qint64>(taille, 4096), e);
    };
    fichiers::enregistrerAtomique(chemin, nouveau);
    QCOMPARE(lireTout(chemin), nouveau);
}

void TestFichiers::nettoyerRestes()
{
    // What killed saves leave: files in the working folder, and the old
    // short-name temporary files beside the pupils'. A start-up removes its
    // own computer's whose copy is gone, and anyone's left for hours; what
    // a running copy, here or on another computer, is writing stays.
    // Pupils whose names look alike stay.
    const qint64 fini = processusFini();
    QVERIFY(fini > 0);
    const QString ici = QString::fromLatin1(systeme::systeme().hote());
    const QString mort = QStringLiteral(".enregistrement/enregistrement-%1-%2-Qw3rTy").arg(ici).arg(fini);
    const QString vivant =
        QStringLiteral(".enregistrement/enregistrement-%1-%2-Qw3rTz").arg(ici).arg(QCoreApplication::applicationPid());
    QTemporaryDir tmp;
    const QString d = tmp.path();
    const QStringList recents{"Zoé",
                              ".enregistrement-a1B2c3",
                              "Léa.AbCdEf",
                              ".enregistrement-court",
                              "enregistrement-x",
                              mort,
                              vivant,
                              ".enregistrement/enregistrement-ailleurs-1-zzzzzz",
                              ".enregistrement/enregistrement-zzzzzz"};
    const QStringList anciens{".enregistrement-b1B2c3", ".enregistrement/enregistrement-ailleurs-1-yyyyyy",
                              ".enregistrement/enregistrement-yyyyyy"};
    for (const QString &nom : recents + anciens)
        ecrireFichier(d + QLatin1Char('/') + nom, "*_*\r\n1\r\n");
    for (const QString &nom : anciens) {
        QFile f(d + QLatin1Char('/') + nom);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-verrou::regleRestes.ageMax / 1000 - 60),
                              QFileDevice::FileModificationTime));
    }
    fichiers::nettoyerRestes(d);
    QCOMPARE(entrees(d), (QStringList{".enregistrement", ".enregistrement-a1B2c3", ".enregistrement-court",
                                      "Léa.AbCdEf", "Zoé", "enregistrement-x"}));
    QStringList gardes{"enregistrement-ailleurs-1-zzzzzz", vivant.mid(16), "enregistrement-zzzzzz"};
    gardes.sort();
    QStringList restes = entrees(d + QStringLiteral("/.enregistrement"));
    restes.sort();
    QCOMPARE(restes, gardes);
    // A folder with no working folder, or none at all: nothing to do.
    fichiers::nettoyerRestes(d + QStringLiteral("/absent"));
}

void TestFichiers::systemesDeFichiers_data()
{
    // What a file system lacks, played through the system layer: the call
    // that fails (setting the rights, the sync of the file, of the folder,
    // none) and its error; whether a temporary file can be made without a
    // name (Linux with /proc mounted). The save goes through where the file
    // system merely lacks the operation, and fails on a disk error.
    QTest::addColumn<QString>("appel");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<bool>("proc");
    QTest::addColumn<QString>("message"); // empty: saved
    // clang-format off
#ifdef Q_OS_UNIX
    // Linux alone sets the rights, syncs a folder and makes unnamed files;
    // a save on Windows does none of these.
    QTest::addRow("FAT par FUSE : pas de droits (ENOSYS)") << "droits" << ENOSYS << true << QString();
    QTest::addRow("droits refusés (EPERM)") << "droits" << EPERM << true << QString();
    QTest::addRow("pas de synchronisation (EINVAL)") << "fichier" << EINVAL << true << QString();
    QTest::addRow("pas de synchronisation (ENOTSUP)") << "fichier" << ENOTSUP << true << QString();
    QTest::addRow("dossier non synchronisable (EINVAL)") << "dossier" << EINVAL << true << QString();
    QTest::addRow("erreur du disque, dossier") << "dossier" << EIO << true << "a été écrit, mais le disque signale une erreur";
    QTest::addRow("sans /proc") << "aucun" << 0 << false << QString();
    QTest::addRow("sans /proc ni droits") << "droits" << ENOSYS << false << QString();
#endif
    QTest::addRow("erreur du disque à la synchronisation") << "fichier" << EIO << true << "le disque signale une erreur";
    // clang-format on
}

void TestFichiers::systemesDeFichiers()
{
    QFETCH(QString, appel);
    QFETCH(int, erreur);
    QFETCH(bool, proc);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/Zoé");
    const QByteArray ancien = "*_*\r\n3\r\nTes résultats :\r\n";
    const QByteArray nouveau = ancien + "Niveau 3 : 12 points.\r\n";
    ecrireFichier(chemin, ancien);
    SystemeEssai essai;
    const std::error_code panne(erreur, std::generic_category());
    if (appel == QLatin1String("droits"))
        essai.droits = [&](systeme::Descripteur, int) { return panne; };
    if (appel == QLatin1String("fichier"))
        essai.synchronisation = [&](systeme::Descripteur) { return panne; };
    if (appel == QLatin1String("dossier"))
        essai.synchronisationDossier = [&](const QByteArray &) { return panne; };
    if (!proc)
        essai.sansNom = false;
    QString leve;
    try {
        fichiers::enregistrerAtomique(chemin, nouveau);
    } catch (const toolkit::Erreur &e) {
        leve = e.texte();
    }
    if (message.isEmpty()) {
        QVERIFY2(leve.isEmpty(), qPrintable(leve));
        QCOMPARE(lireTout(chemin), nouveau);
    } else {
        QVERIFY2(leve.contains(message) && leve.contains(chemin), qPrintable(leve));
        // A failed sync of the file leaves the old one; of the folder, the
        // new one is there already, and said so.
        QCOMPARE(lireTout(chemin), appel == QLatin1String("dossier") ? nouveau : ancien);
    }
    QCOMPARE(entrees(tmp.path()), QStringList{"Zoé"});
}

void TestFichiers::creerExclusif()
{
    // Registration on a shared folder: a name taken meanwhile, even at the
    // last moment, is refused and its file left as it was.
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/Zoé");
    const QByteArray nouveau = "*_*\r\n1\r\nTes résultats :\r\n";
    fichiers::creerExclusif(chemin, nouveau);
    QCOMPARE(lireTout(chemin), nouveau);
    const QByteArray autre = "*_*\r\n4\r\nTes résultats :\r\nNiveau 3 : 25 points.\r\n";
    ecrireFichier(chemin, autre);
    SystemeEssai essai;
    for (bool auDernierMoment : {false, true}) {
        const QString nom = tmp.path() + (auDernierMoment ? QStringLiteral("/Noé") : QStringLiteral("/Zoé"));
        if (auDernierMoment)
            essai.auMilieu = [&] { ecrireFichier(nom, autre); };
        bool refuse = false;
        try {
            fichiers::creerExclusif(nom, nouveau);
        } catch (const fichiers::DejaInscrit &e) {
            refuse = true;
            QVERIFY2(e.texte().contains(QStringLiteral("déjà inscrit")), qPrintable(e.texte()));
        }
        essai.auMilieu = nullptr;
        QVERIFY(refuse);
        QCOMPARE(lireTout(nom), autre);
    }
    QCOMPARE(entrees(tmp.path()), (QStringList{"Noé", "Zoé"}));
}

void TestFichiers::nomsEtCheminsLongs()
{
    // Names in any script, in a class folder deep in a school server's tree
    // (past the 260 characters of Windows' old limit): saved, listed as
    // their UTF-8 bytes, read back with the bounded read. A folder and a
    // missing file are told apart from a file.
    QTemporaryDir tmp;
    QString dossier = tmp.path();
    while (dossier.size() < 300)
        dossier += QStringLiteral("/Classe de CE1 – année 2026-2027");
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/Param")));
    const QStringList noms{QStringLiteral("Zoé"), QStringLiteral("Łukasz"), QStringLiteral("李雷"),
                           QStringLiteral("Ådne Ørsted")};
    for (const QString &nom : noms) {
        const QByteArray contenu = "*_*\r\n1\r\nTes résultats :\r\n" + nom.toUtf8() + "\r\n";
        fichiers::creerExclusif(dossier + QLatin1Char('/') + nom, contenu);
        fichiers::enregistrerAtomique(dossier + QLatin1Char('/') + nom, contenu + contenu);
        const std::optional<QByteArray> lu = fichiers::lireBorne(dossier + QLatin1Char('/') + nom, 1 << 16);
        QVERIFY2(lu, qPrintable(nom));
        QCOMPARE(*lu, contenu + contenu);
    }
    QList<QByteArray> listes = fichiers::listerFichiersOrdinaires(dossier);
    std::sort(listes.begin(), listes.end());
    QList<QByteArray> attendus;
    for (const QString &nom : noms)
        attendus.append(nom.toUtf8());
    std::sort(attendus.begin(), attendus.end());
    QCOMPARE(listes, attendus);
    QCOMPARE(entrees(dossier).size(), noms.size() + 1); // the pupils and Param: nothing left of the saves

    const auto etat = [&](const QString &nom) {
        return fichiers::lireBorne(fichiers::octetsDuChemin(dossier + QLatin1Char('/') + nom), 1 << 16,
                                   [](QByteArrayView) {})
            .etat;
    };
    QCOMPARE(etat(QStringLiteral("Zoé")), fichiers::Lecture::Lu);
    QCOMPARE(etat(QStringLiteral("Param")), fichiers::Lecture::PasOrdinaire);
    QCOMPARE(etat(QStringLiteral("Personne")), fichiers::Lecture::Absent);
    QCOMPARE(fichiers::lireBorne(fichiers::octetsDuChemin(dossier + QStringLiteral("/李雷")), 10, [](QByteArrayView) {})
                 .etat,
             fichiers::Lecture::TropGros);
}

void TestFichiers::renommageRepete()
{
    // A network share retries a rename whose reply was lost and reports the
    // retry's failure: the save is done all the same, and its game line is
    // in the file once, not again at the next save.
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/Zoé");
    ecrireFichier(chemin, "*_*\r\n3\r\nTes résultats :\r\n");
    SystemeEssai essai;
    int repetes = 0;
    essai.renommage = [&](const QByteArray &source, const QByteArray &cible) {
        if (const std::error_code e = essai.systeme::Systeme::renommer(source, cible))
            return e;
        ++repetes;
        return std::make_error_code(std::errc::no_such_file_or_directory);
    };
    QString leve;
    for (int points : {12, 7}) {
        partage::Enregistrement e;
        if (points == 7)
            e.base = fusion::Etat{3, {"Tes résultats :", "Niveau 3 : 12 points."}};
        e.corpsLocal = e.base ? e.base->corps : QList<QByteArray>{};
        e.nouvelles = {resultats::ecrireLigne(3, points).toUtf8()};
        e.niveau = {3, std::nullopt, false};
        try {
            partage::enregistrer(chemin, e);
        } catch (const toolkit::Erreur &erreur) {
            leve = erreur.texte();
        }
    }
    essai.renommage = nullptr;
    QVERIFY2(leve.isEmpty(), qPrintable(leve));
    QCOMPARE(repetes, 2);
    QCOMPARE(lireTout(chemin), crlf({"*_*", "3", "Tes résultats :", "Niveau 3 : 12 points.", "Niveau 3 : 7 points."}));
    QCOMPARE(entrees(tmp.path()), QStringList{"Zoé"});
}

void TestFichiers::regleDesVerrous_data()
{
    // The one rule of every lock and leftover: its owner gone on this
    // computer, or older (or dated further ahead) than the use's limit.
    QTest::addColumn<QString>("proprietaire"); // "fini", "vivant" (this computer), "ailleurs", "aucun"
    QTest::addColumn<qint64>("age");           // ms
    QTest::addColumn<QString>("usage");
    QTest::addColumn<bool>("abandonne");
    // clang-format off
    QTest::addRow("processus fini ici, tout récent") << "fini" << qint64(0) << "journal" << true;
    QTest::addRow("processus vivant ici, récent") << "vivant" << qint64(9'000) << "journal" << false;
    QTest::addRow("processus vivant ici, trop vieux") << "vivant" << qint64(10'001) << "journal" << true;
    QTest::addRow("autre ordinateur, récent") << "ailleurs" << qint64(9'000) << "journal" << false;
    QTest::addRow("autre ordinateur, trop vieux") << "ailleurs" << qint64(10'001) << "journal" << true;
    QTest::addRow("journal sans propriétaire, 2 s") << "aucun" << qint64(2'000) << "journal" << true;
    QTest::addRow("enregistrement sans propriétaire, 2 s") << "aucun" << qint64(2'000) << "enregistrement" << false;
    QTest::addRow("enregistrement, 19 s") << "ailleurs" << qint64(19'000) << "enregistrement" << false;
    QTest::addRow("enregistrement, 21 s") << "ailleurs" << qint64(21'000) << "enregistrement" << true;
    QTest::addRow("daté 19 s dans l'avenir") << "ailleurs" << qint64(-19'000) << "enregistrement" << false;
    QTest::addRow("daté 21 s dans l'avenir") << "ailleurs" << qint64(-21'000) << "enregistrement" << true;
    QTest::addRow("reste d'une heure moins une seconde") << "ailleurs" << qint64(3'599'000) << "restes" << false;
    QTest::addRow("reste d'une heure et une seconde") << "ailleurs" << qint64(3'601'000) << "restes" << true;
    QTest::addRow("reste d'un processus fini") << "fini" << qint64(1'000) << "restes" << true;
    // clang-format on
}

void TestFichiers::regleDesVerrous()
{
    QFETCH(QString, proprietaire);
    QFETCH(qint64, age);
    QFETCH(QString, usage);
    QFETCH(bool, abandonne);
    const QByteArray ici = systeme::systeme().hote();
    std::optional<verrou::Proprietaire> p;
    if (proprietaire == QLatin1String("fini"))
        p = verrou::Proprietaire{ici, processusFini()};
    else if (proprietaire == QLatin1String("vivant"))
        p = verrou::Proprietaire{ici, QCoreApplication::applicationPid()};
    else if (proprietaire == QLatin1String("ailleurs"))
        p = verrou::Proprietaire{ici + "-ailleurs", processusFini()};
    const verrou::Regle regle = usage == QLatin1String("journal")          ? verrou::regleJournal
                                : usage == QLatin1String("enregistrement") ? verrou::regleEnregistrement
                                                                           : verrou::regleRestes;
    QCOMPARE(verrou::abandonne(p, age, regle), abandonne);

    // Where the owner is read: a lock's content, older versions' included,
    // and a leftover's name, whose computer's name may hold dashes.
    const auto memes = [](const std::optional<verrou::Proprietaire> &a, const verrou::Proprietaire &b) {
        return a && a->hote == b.hote && a->pid == b.pid;
    };
    QVERIFY(memes(verrou::proprietaireDuContenu("pc-2 417 1765000000 99\n"), {"pc-2", 417}));
    QVERIFY(memes(verrou::proprietaireDuContenu("pc-2 417\n"), {"pc-2", 417}));
    QVERIFY(!verrou::proprietaireDuContenu("pc-2"));
    QVERIFY(!verrou::proprietaireDuContenu("pc-2 x"));
    QVERIFY(memes(verrou::proprietaireDuNom(u"enregistrement-pc-salle-3-417-Qw3rTy", u"enregistrement-"),
                  {"pc-salle-3", 417}));
    QVERIFY(!verrou::proprietaireDuNom(u"enregistrement-Qw3rTy", u"enregistrement-"));
    QVERIFY(!verrou::proprietaireDuNom(u"reprise-pc-417-", u"reprise-"));
}

void TestFichiers::verrouRepris()
{
    // A class folder's lock left by another computer: waited for while
    // younger than its rule's limit, then taken over (after its grace), on
    // a clock that the waits move on. The lock holds "HOST PID TIME TOKEN"
    // and is gone once released.
    QTemporaryDir tmp;
    const QString fichier = tmp.filePath(QStringLiteral("verrou"));
    const QByteArray autre = "ailleurs 12 1765000000 42\n";
    ecrireFichier(fichier, autre);
    SystemeEssai essai;
    essai.horloge = QFileInfo(fichier).lastModified().toMSecsSinceEpoch();
    {
        const verrou::Verrou v(fichier, verrou::attenteEnregistrement);
        QVERIFY(v.tenu());
        QVERIFY2(essai.attendu > verrou::regleEnregistrement.ageMax + verrou::attenteEnregistrement.grace
                     && essai.attendu < verrou::attenteEnregistrement.max,
                 qPrintable(QString::number(essai.attendu)));
        const QList<QByteArray> champs = lireTout(fichier).trimmed().split(' ');
        QCOMPARE(champs.size(), 4);
        QCOMPARE(champs[0], systeme::systeme().hote());
        QCOMPARE(champs[1].toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(champs[2].toLongLong(), (*essai.horloge - essai.attendu) / 1000);
    }
    QCOMPARE(entrees(tmp.path()), QStringList{});
}

void TestFichiers::nomDeFichierSur_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("sur");
    QTest::addRow("simple") << QStringLiteral("Zoé") << true;
    QTest::addRow("espaces et accents") << QStringLiteral("Jean-Éric  Ñúñez") << true;
    QTest::addRow("un espace") << QStringLiteral(" ") << true;
    QTest::addRow("point au milieu") << QStringLiteral("a.b") << true;
    QTest::addRow("trois points") << QStringLiteral("...") << true;
    QTest::addRow("commence par un point") << QStringLiteral(".cache") << true;
    QTest::addRow("249 octets") << nomDe(249) << true;
    QTest::addRow("255 octets") << nomDe(255) << true;
    QTest::addRow("vide") << QString() << false;
    QTest::addRow(".") << QStringLiteral(".") << false;
    QTest::addRow("..") << QStringLiteral("..") << false;
    QTest::addRow("barre") << QStringLiteral("a/b") << false;
    QTest::addRow("barre seule") << QStringLiteral("/") << false;
    QTest::addRow("contre-barre") << QStringLiteral("a\\b") << false;
    QTest::addRow("deux-points") << QStringLiteral("c:b") << false;
    QTest::addRow("remonte") << QStringLiteral("../Zoé") << false;
    QTest::addRow("tabulation") << QStringLiteral("a\tb") << false;
    QTest::addRow("retour à la ligne") << QStringLiteral("Zoé\n") << false;
    QTest::addRow("caractère nul") << QString(QChar(0)) << false;
    QTest::addRow("DEL") << QStringLiteral("a\x7f") << false;
    QTest::addRow("256 octets") << nomDe(256) << false;
    // A lone half of a surrogate pair names no file: it would be saved
    // under another name than the one loaded.
    QTest::addRow("demi-paire seule") << QStringLiteral("Zo") + QChar(0xd800) << false;
    QTest::addRow("paire entière") << QStringLiteral("Zoé 🦉") << true;
    // clang-format on
}

void TestFichiers::nomDeFichierSur()
{
    QFETCH(QString, nom);
    QFETCH(bool, sur);
    QCOMPARE(noms::nomDeFichierSur(nom), sur);
}

void TestFichiers::refusInscription_data()
{
    // clang-format off
    using noms::Refus;
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<Refus>("refus");
    QTest::addColumn<QStringList>("inscrits");
    QTest::addRow("accepté") << QStringLiteral("Zoé") << false << Refus::Accepte << QStringList{};
    QTest::addRow("espaces au milieu") << QStringLiteral("Jean  Éric") << false << Refus::Accepte << QStringList{};
    QTest::addRow("nom pas en NFC, libre") << QStringLiteral("Le\u0301a") << false << Refus::Accepte << QStringList{};
    QTest::addRow("null en majuscules") << QStringLiteral("Null") << false << Refus::Accepte << QStringList{};
    QTest::addRow("vide") << QString() << false << Refus::Vide << QStringList{};
    QTest::addRow("un espace") << QStringLiteral(" ") << false << Refus::UnEspace << QStringList{};
    QTest::addRow("invite") << QStringLiteral("Inscrire nouveau joueur ici.") << false << Refus::Invite << QStringList{};
    QTest::addRow("existe") << QStringLiteral("Zoé") << true << Refus::Existe << QStringList{};
    QTest::addRow("barre") << QStringLiteral("a/b") << false << Refus::NonSur << QStringList{};
    QTest::addRow("null") << QStringLiteral("null") << false << Refus::Reserve << QStringList{};
    // "name.param" must fit the 255 bytes of a file name too.
    QTest::addRow("249 octets") << nomDe(249) << false << Refus::Accepte << QStringList{};
    QTest::addRow("250 octets") << nomDe(250) << false << Refus::NonSur << QStringList{};
    // Names that would look like another pupil's in the list.
    QTest::addRow("deux espaces") << QStringLiteral("  ") << false << Refus::EspacesAutour << QStringList{};
    QTest::addRow("espace à la fin") << QStringLiteral("Lea ") << false << Refus::EspacesAutour << QStringList{};
    QTest::addRow("espace au début") << QStringLiteral(" Lea") << false << Refus::EspacesAutour << QStringList{};
    QTest::addRow("insécable à la fin") << QStringLiteral("Lea\u00a0") << false << Refus::EspacesAutour << QStringList{};
    QTest::addRow("espace idéographique") << QStringLiteral("\u3000Lea") << false << Refus::EspacesAutour << QStringList{};
    QTest::addRow("espace sans chasse") << QStringLiteral("Lea\u200b") << false << Refus::Invisible << QStringList{};
    QTest::addRow("espace sans chasse au milieu") << QStringLiteral("Le\u200ba") << false << Refus::Invisible << QStringList{};
    QTest::addRow("marque de direction") << QStringLiteral("\u200fLea") << false << Refus::Invisible << QStringList{};
    QTest::addRow("trait d'union conditionnel") << QStringLiteral("Le\u00ada") << false << Refus::Invisible << QStringList{};
    QTest::addRow("BOM") << QStringLiteral("\ufeffLea") << false << Refus::Invisible << QStringList{};
    QTest::addRow("séparateur de paragraphe") << QStringLiteral("Le\u2029a") << false << Refus::Invisible << QStringList{};
    QTest::addRow("non-caractère") << QStringLiteral("Le\ufdd0a") << false << Refus::Invisible << QStringList{};
    QTest::addRow("é composé, é précomposé inscrit")
        << QStringLiteral("Le\u0301a") << false << Refus::Sosie << QStringList{"Bob", "L\u00e9a"};
    QTest::addRow("é précomposé, é composé inscrit")
        << QStringLiteral("L\u00e9a") << false << Refus::Sosie << QStringList{"Le\u0301a"};
    QTest::addRow("même nom inscrit") << QStringLiteral("L\u00e9a") << true << Refus::Existe << QStringList{"L\u00e9a"};
    // A USB key or a Windows share would keep one file for both.
    QTest::addRow("casse différente") << QStringLiteral("lea") << false << Refus::Sosie << QStringList{"Lea"};
    QTest::addRow("casse différente, fichier trouvé")
        << QStringLiteral("zo\u00e9") << true << Refus::Sosie << QStringList{"Zo\u00e9"};
    QTest::addRow("casse et forme différentes")
        << QStringLiteral("ZOE\u0301") << false << Refus::Sosie << QStringList{"Bob", "zo\u00e9"};
    QTest::addRow("autre nom") << QStringLiteral("Zoe") << false << Refus::Accepte << QStringList{"Zo\u00e9"};
    // What a USB key (FAT) or a Windows share cannot store.
    for (const char *nom : {"a?b", "a\"b", "a*b", "a<b", "a>b", "a|b", "a:b", "Lea.", "CON", "prn", "Aux", "nul.txt",
                            "COM1", "com9.abc", "LPT1", "lpt9", "CON .txt"})
        QTest::addRow("non portable %s", nom) << QString::fromUtf8(nom) << false << Refus::NonPortable << QStringList{};
    for (const char *nom : {"COM0", "COM10", "CONSOLE", "Léa.b", "Nulle", "LPT"})
        QTest::addRow("portable %s", nom) << QString::fromUtf8(nom) << false << Refus::Accepte << QStringList{};
    // clang-format on
}

void TestFichiers::refusInscription()
{
    QFETCH(QString, nom);
    QFETCH(bool, existe);
    QFETCH(noms::Refus, refus);
    QFETCH(QStringList, inscrits);
    QCOMPARE(noms::refusInscription(nom, existe, inscrits), refus);
}

void TestFichiers::trierEleves_data()
{
    // The file names as the folder gives them, and the list's order: the
    // one sort of the welcome screen and the class overview.
    // clang-format off
    QTest::addColumn<QByteArrayList>("entree");
    QTest::addColumn<QByteArrayList>("attendu");
    QTest::addRow("casse et accents repliés, puis octets")
        << QByteArrayList{"zoé", "Ève", "Zoe", "emile", "Bob", "Émile", "bob", "Ada", "Zoë"}
        << QByteArrayList{"Ada", "Bob", "bob", "emile", "Émile", "Ève", "Zoe", "Zoë", "zoé"};
    QTest::addRow("préfixe avant suite") << QByteArrayList{"Léa Martin", "Lea", "Léa", "lea"}
                                          << QByteArrayList{"Lea", "Léa", "lea", "Léa Martin"};
    QTest::addRow("extensions et points") << QByteArrayList{"notes.txt", ".cache", "Noé", "Nathan"}
                                           << QByteArrayList{".cache", "Nathan", "Noé", "notes.txt"};
    // "é" typed precomposed or as "e" and a combining accent: same letters,
    // still a total order.
    QTest::addRow("formes de l'accent") << QByteArrayList{"Le\u0301a", "L\u00e9a", "Lea"}
                                         << QByteArrayList{"Lea", "Le\u0301a", "L\u00e9a"};
    // Names of an old archive in Latin-1 both show as "L?a": their bytes
    // still order them, after the UTF-8 names they fold after.
    QTest::addRow("noms pas en UTF-8") << QByteArrayList{"L\xe9" "a", "Léa", "L\xe8" "a", "Lea"}
                                        << QByteArrayList{"Lea", "Léa", "L\xe8" "a", "L\xe9" "a"};
    // clang-format on
}

void TestFichiers::trierEleves()
{
    QFETCH(QByteArrayList, entree);
    QFETCH(QByteArrayList, attendu);
    const auto octets = [](const QList<noms::FichierEleve> &eleves) {
        QByteArrayList liste;
        for (const noms::FichierEleve &f : eleves)
            liste << f.octets;
        return liste;
    };
    const QList<noms::FichierEleve> eleves = noms::fichiersEleves(entree);
    QCOMPARE(octets(eleves), attendu);
    // The order does not depend on where the names started.
    std::reverse(entree.begin(), entree.end());
    QCOMPARE(octets(noms::fichiersEleves(entree)), attendu);
    // And a list the program already holds sorts the same.
    QList<noms::FichierEleve> encore(eleves.rbegin(), eleves.rend());
    noms::trierEleves(encore);
    QCOMPARE(octets(encore), attendu);
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "test_fichiers.moc"
