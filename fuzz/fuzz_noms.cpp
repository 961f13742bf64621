// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a typed pupil name. What registration accepts must name one
// file of at most 255 bytes in the data folder, with its parameters file
// too, show no white space at either end and no invisible character, and be
// stored in a form that registration then refuses as taken.
#include "rules/players/noms.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    // The bytes as UTF-16, so that lone surrogates are tried too.
    const QString nom = QString::fromUtf16(reinterpret_cast<const char16_t *>(donnees), qsizetype(taille / 2));
    const bool sur = noms::nomDeFichierSur(nom);
    const noms::Refus refus = noms::refusInscription(nom, false);
    if (refus == noms::Refus::Accepte) {
        if (!sur)
            std::abort();
        const QString forme = noms::formeInscrite(nom);
        const QByteArray fichier = QFile::encodeName(forme);
        if (fichier.size() > 255 || QFile::encodeName(forme + QStringLiteral(".param")).size() > 255)
            std::abort();
        if (fichier.contains('/') || fichier.contains('\0') || fichier == "." || fichier == "..")
            std::abort();
        if (QFile::decodeName(fichier) != forme) // the file's name reads back as the name
            std::abort();
        if (nom.front().isSpace() || nom.back().isSpace())
            std::abort();
        if (noms::refusInscription(nom, false, {forme}) == noms::Refus::Accepte)
            std::abort();
        // The same name in other capitals is never a second pupil: a USB key
        // would keep one file for both.
        for (const QString &autre : {nom.toUpper(), nom.toLower()}) {
            if (autre != nom && noms::cleSansCasse(autre) == noms::cleSansCasse(nom)
                && noms::refusInscription(autre, false, {forme}) == noms::Refus::Accepte)
                std::abort();
        }
    }
    // What a refusal says, to the child and in the log, whatever the name.
    if (noms::messageRefus(refus, nom, {nom.toLower()}).isNull() && refus == noms::Refus::NonPortable)
        std::abort();
    (void)noms::raisonRefus(refus, nom);
    if (noms::messageRefus(refus).isEmpty()
        != (refus != noms::Refus::EspacesAutour && refus != noms::Refus::Invisible && refus != noms::Refus::Sosie
            && refus != noms::Refus::NonPortable))
        std::abort();
    // The list's order is total: the file names in any order give the same
    // list; the raw bytes stand for a name that is not UTF-8.
    const QList<QByteArray> fichiers{
        QFile::encodeName(nom), QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille)),
        QByteArray("Zo\xc3\xa9"), QFile::encodeName(nom.toCaseFolded()), QFile::encodeName(noms::formeInscrite(nom))};
    const QList<noms::FichierEleve> liste = noms::fichiersEleves(fichiers);
    const QList<noms::FichierEleve> encore = noms::fichiersEleves({fichiers.rbegin(), fichiers.rend()});
    if (liste.size() != encore.size())
        std::abort();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].octets != encore[i].octets)
            std::abort();
    }
    return 0;
}
