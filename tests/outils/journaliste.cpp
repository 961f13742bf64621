// SPDX-License-Identifier: GPL-3.0-or-later
// A child process for the journal tests: appends answers to a journal
// through the program's own append, so that a test can kill it at any
// moment or run two of them at once on one pupil.
//   journaliste FICHIER ID N
//     appends N lines (forever when N is 0), the level set to ID and the
//     number asked counting from 1; prints "pret" after the first.
#include "system/journalfichier.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 4) {
        std::fputs("usage : journaliste FICHIER ID N\n", stderr);
        return 2;
    }
    const int id = args[2].toInt();
    const long n = args[3].toLong();
    journal::Ligne ligne;
    ligne.date = QDateTime::currentDateTime();
    ligne.partie = ligne.date;
    ligne.niveau = id;
    ligne.exercice = QStringLiteral("placer");
    ligne.reponse = QStringLiteral("74");
    ligne.boules = QStringLiteral("0/0 1/2 0/4");
    ligne.erreurs = QStringList{QStringLiteral("les dizaines et les unités inversées")};
    for (long i = 1; n == 0 || i <= n; ++i) {
        ligne.nombre = int(i);
        if (!journal::ajouter(args[1], ligne))
            return 1;
        if (i == 1) {
            std::puts("pret");
            std::fflush(stdout);
        }
    }
    return 0;
}
