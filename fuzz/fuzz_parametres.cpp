// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a parameters file (or any other text file of a pupil): its
// lines read as text and as bytes agree, and a file written from the lines
// reads back to the same lines. (The save itself syncs the disk at every
// call, too slow for a fuzzer: the crash and full-disk tests cover it.)
#include "players/fichiers.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QStringList lignes = fichiers::lireLignes(contenu);
    const QList<QByteArray> octets = fichiers::lireLignesOctets(contenu);
    if (lignes.size() != octets.size())
        std::abort();
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (QString::fromUtf8(octets[i]) != lignes[i])
            std::abort();
    }
    const QByteArray ecrit = fichiers::ecrireLignes(lignes);
    if (fichiers::lireLignes(ecrit) != lignes)
        std::abort();
    if (fichiers::ecrireLignes(fichiers::lireLignes(ecrit)) != ecrit)
        std::abort();
    return 0;
}
