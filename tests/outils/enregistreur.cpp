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
#include "players/fichiers.h"
#include "tests/outils/contenus.h"
#include "toolkit/erreurs.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("boucle")) {
        fichiers::fichiersSansNom = args.value(3) != QLatin1String("avec-nom");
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
    if (args.size() == 2 && args[1] == QLatin1String("fuite")) {
        static volatile char *perdu = nullptr;
        perdu = new char[4096];
        perdu[0] = 'x';
        perdu = nullptr;
        return 0;
    }
    std::fputs("usage : enregistreur boucle FICHIER [sans-nom|avec-nom] | une-fois FICHIER TAILLE\n", stderr);
    return 2;
}
