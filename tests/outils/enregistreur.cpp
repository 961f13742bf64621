// SPDX-License-Identifier: GPL-3.0-or-later
// A child process for the fault tests: saves a pupil's file through the
// program's own save, as the program would, so that a test can kill it at
// any moment or run it under a size limit, a read-only folder or a folder
// gone.
//   enregistreur boucle FICHIER [sans-nom|avec-nom]
//     saves two contents in turn, forever; prints "pret" after the first.
//   enregistreur une-fois FICHIER TAILLE
//     saves TAILLE bytes once; prints the French message and exits 1 when
//     the save fails.
//   enregistreur fuite
//     loses a block of memory on purpose: the sanitizer build must report
//     it, whatever the suppressions for system libraries.
//   enregistreur partage FICHIER NUMERO GRAINE JOURNAL
//     one copy of the program on a shared class folder, forever: games
//     (a results line "Niveau L : P points." with P unique to this copy)
//     and level menus (a level unique to this copy), in random order, each
//     through the program's merged save, the pupil's file loaded again
//     after each as the welcome screen does. Each operation is written to
//     JOURNAL when it starts and when it ends, with the time in ms.
//   enregistreur sauvegardes FICHIER NOMBRE [sans-nom|avec-nom]
//     NOMBRE merged saves of one game each; prints "echecs E" and the
//     messages of the failed ones.
//   enregistreur demarrage DOSSIER
//     what a start-up does to the class folder (leftovers removed, games
//     kept aside written in), then exits.
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"
#include "system/fichiers.h"
#include "system/partage.h"
#include "tests/outils/contenus.h"
#include "tests/outils/systeme_essai.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace {

// The pupil's file as the welcome screen loads it, outside the lock: on a
// file system whose rename is not atomic it may be missing or cut short for
// a moment, and is then taken as never loaded.
std::optional<fusion::Etat> charger(const QString &chemin)
{
    try {
        if (!fichiers::estFichier(chemin))
            return std::nullopt;
        resultats::Fichier lu = resultats::lire(fichiers::lireFichier(chemin), chemin);
        return fusion::Etat{lu.niveau, lu.corps};
    } catch (const toolkit::Erreur &) {
        return std::nullopt;
    }
}

// Appends one line, at once, unbuffered: the system keeps it when the
// process is killed right after.
void noter(std::FILE *journal, const QByteArray &quoi, qint64 valeur)
{
    const QByteArray ligne =
        quoi + ' ' + QByteArray::number(valeur) + ' ' + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n';
    if (std::fwrite(ligne.constData(), 1, size_t(ligne.size()), journal) != size_t(ligne.size()))
        std::abort();
}

// A failed save ends the copy with its message: the test counts it.
void enregistrerOuFinir(const QString &chemin, const partage::Enregistrement &e)
{
    try {
        partage::enregistrer(chemin, e);
    } catch (const toolkit::Erreur &erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
        std::exit(4);
    }
}

int jouerEnPartage(const QString &chemin, int numero, quint32 graine, const QString &journalNom)
{
    std::FILE *journal = std::fopen(QFile::encodeName(journalNom).constData(), "ab");
    if (!journal || std::setvbuf(journal, nullptr, _IONBF, 0) != 0)
        return 3;
    QRandomGenerator hasard(graine);
    std::optional<fusion::Etat> base = charger(chemin);
    std::puts("pret");
    std::fflush(stdout);
    for (qint64 n = 0;; ++n) {
        const qint64 unique = qint64(numero) * 1000000 + n;
        partage::Enregistrement e;
        e.base = base;
        if (base)
            e.corpsLocal = base->corps;
        const int niveau = base ? base->niveau : 1;
        if (hasard.bounded(4) == 0) {
            // A teacher's level menu.
            e.niveau = {int(unique), std::nullopt, true};
            noter(journal, "debut-menu", unique);
            enregistrerOuFinir(chemin, e);
            noter(journal, "fin-menu", unique);
        } else {
            // A game at the level loaded, that does not pass it.
            e.nouvelles = {resultats::ecrireLigne(niveau, int(unique)).toUtf8()};
            e.niveau = {niveau, std::nullopt, false};
            noter(journal, "debut-partie", unique);
            enregistrerOuFinir(chemin, e);
            noter(journal, "fin-partie", unique);
        }
        // Sometimes the welcome screen is not shown again before the next
        // game: the copy plays on from an older load.
        if (hasard.bounded(3) != 0)
            base = charger(chemin);
        QThread::usleep(hasard.bounded(3000));
    }
}

int sauvegardes(const QString &chemin, int nombre)
{
    int echecs = 0;
    for (int n = 0; n < nombre; ++n) {
        partage::Enregistrement e;
        e.nouvelles = {resultats::ecrireLigne(1, n).toUtf8()};
        e.niveau = {1, std::nullopt, false};
        try {
            partage::enregistrer(chemin, e);
        } catch (const toolkit::Erreur &erreur) {
            ++echecs;
            std::printf("%s\n", erreur.what());
        }
    }
    std::printf("echecs %d\n", echecs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    // "avec-nom": a file system with no unnamed files (network shares).
    SystemeEssai essai;
    if (args.size() >= 3 && args[1] == QLatin1String("boucle")) {
        if (args.value(3) == QLatin1String("avec-nom"))
            essai.sansNom = false;
        for (long n = 0;; ++n) {
            fichiers::enregistrerAtomique(args[2], contenuBoucle(int(n % 2)));
            if (n == 0) {
                std::puts("pret");
                std::fflush(stdout);
            }
        }
    }
    if (args.size() == 4 && args[1] == QLatin1String("une-fois")) {
        try {
            fichiers::enregistrerAtomique(args[2], QByteArray(args[3].toInt(), 'x'));
        } catch (const toolkit::Erreur &e) {
            std::fputs(e.what(), stdout);
            return 1;
        }
        return 0;
    }
    if (args.size() == 6 && args[1] == QLatin1String("partage"))
        return jouerEnPartage(args[2], args[3].toInt(), args[4].toUInt(), args[5]);
    if (args.size() >= 4 && args[1] == QLatin1String("sauvegardes")) {
        if (args.value(4) == QLatin1String("avec-nom"))
            essai.sansNom = false;
        return sauvegardes(args[2], args[3].toInt());
    }
    if (args.size() == 3 && args[1] == QLatin1String("demarrage")) {
        fichiers::nettoyerRestes(args[2]);
        return 0;
    }
    if (args.size() == 2 && args[1] == QLatin1String("fuite")) {
        static volatile char *perdu = nullptr;
        perdu = new char[4096];
        perdu[0] = 'x';
        perdu = nullptr;
        return 0;
    }
    std::fputs("usage : enregistreur boucle FICHIER [sans-nom|avec-nom] | une-fois FICHIER TAILLE | partage FICHIER "
               "NUMERO GRAINE JOURNAL | sauvegardes FICHIER NOMBRE [sans-nom|avec-nom] | demarrage DOSSIER\n",
               stderr);
    return 2;
}
