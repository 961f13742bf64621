// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a parameters file (or any other text file of a pupil): its
// lines read as text and as bytes agree, and a file written from the lines
// reads back to the same lines. The settings read from it are written back
// over it keeping its first six lines byte for byte, read back the same, and
// written again to the same bytes. (The save itself syncs the disk at every
// call, too slow for a fuzzer: the crash and full-disk tests cover it.)
#include "rules/players/lignes.h"
#include "rules/players/parametres.h"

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

    const parametrage::Lecture lu = parametrage::lire(contenu);
    const QByteArray reecrit = parametrage::ecrire(contenu, lu.reglages);
    const QList<QByteArray> lignesReecrites = fichiers::lireLignesOctets(reecrit);
    if (lignesReecrites.size() < parametrage::lignesFixes)
        std::abort();
    for (qsizetype i = 0; i < parametrage::lignesFixes && i < octets.size(); ++i) {
        if (lignesReecrites[i] != octets[i])
            std::abort();
    }
    if (parametrage::lire(reecrit).reglages != lu.reglages || parametrage::ecrire(reecrit, lu.reglages) != reecrit)
        std::abort();
    // Every choice of the dialog, written over this file, reads back as
    // chosen.
    for (const Rythme r : {Rythme::Normal, Rythme::PlusLent, Rythme::BeaucoupPlusLent, Rythme::SansChronometre}) {
        const parametrage::Reglages choisis{r, r != Rythme::Normal};
        if (parametrage::lire(parametrage::ecrire(contenu, choisis)).reglages != choisis)
            std::abort();
    }
    return 0;
}
