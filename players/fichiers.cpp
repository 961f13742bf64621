// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/fichiers.h"
#include "toolkit/erreurs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace fichiers {

std::function<void()> auMilieuDeLEcriture;

namespace {

// The longest file name the file systems we run on take, in bytes.
constexpr qsizetype octetsMaxNomFichier = 255;
// QSaveFile names its temporary file "name.XXXXXX", beside the target.
constexpr qsizetype suffixeDeQSaveFile = 7;

[[noreturn]] void echecEcriture(const QString &chemin)
{
    throw toolkit::Erreur(QStringLiteral("Impossible d'enregistrer le fichier « %1 ». "
                                         "Vérifiez que le dossier existe, qu'on peut y écrire et qu'il reste de la place.")
                              .arg(chemin));
}

// Writes the content in two halves with the test hook in between: a test
// can stop a save there as a crash would.
bool ecrireEnDeuxMoities(QFileDevice &fichier, const QByteArray &contenu)
{
    const qsizetype moitie = contenu.size() / 2;
    if (fichier.write(contenu.constData(), moitie) != moitie)
        return false;
    if (auMilieuDeLEcriture)
        auMilieuDeLEcriture(); // may throw: the unfinished temporary file is then discarded
    return fichier.write(contenu.constData() + moitie, contenu.size() - moitie) == contenu.size() - moitie;
}

void enregistrerParQSaveFile(const QString &chemin, const QByteArray &contenu)
{
    QSaveFile fichier(chemin);
    // Never write in place: a folder standing where the file goes, or a full
    // disk, must leave the old file as it was.
    fichier.setDirectWriteFallback(false);
    if (!fichier.open(QIODevice::WriteOnly))
        echecEcriture(chemin);
    if (!ecrireEnDeuxMoities(fichier, contenu)) {
        fichier.cancelWriting();
        echecEcriture(chemin);
    }
    if (!fichier.commit()) // flushes to disk, then renames over the old file
        echecEcriture(chemin);
}

// For a name so long that QSaveFile's "name.XXXXXX" would not fit in a file
// name: the same steps, through a temporary file with a short name of its
// own in the same folder (a rename never crosses file systems).
void enregistrerParNomCourt(const QString &chemin, const QByteArray &contenu)
{
    const QFileInfo cible(chemin);
    QTemporaryFile temporaire(cible.absolutePath() + QStringLiteral("/.enregistrement-XXXXXX"));
    if (!temporaire.open())
        echecEcriture(chemin);
    if (!ecrireEnDeuxMoities(temporaire, contenu) || !temporaire.flush())
        echecEcriture(chemin);
#ifdef Q_OS_UNIX
    if (::fsync(temporaire.handle()) != 0)
        echecEcriture(chemin);
#endif
    // The new file keeps the rights of the one it replaces; a first file
    // gets the usual ones, not the temporary file's owner-only rights.
    temporaire.setPermissions(cible.exists() ? QFile::permissions(chemin)
                                             : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                                   | QFile::ReadGroup | QFile::ReadOther);
    std::error_code erreur;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temporaire.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(chemin).toStdString()), erreur);
    if (erreur)
        echecEcriture(chemin); // the temporary file is removed with `temporaire`
    temporaire.setAutoRemove(false);
}

} // namespace

QStringList lireLignes(const QByteArray &contenu)
{
    const QString texte = QString::fromUtf8(contenu);
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == u'\n' || c == u'\r') {
            lignes.append(texte.mid(debut, i - debut));
            if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

QByteArray ecrireLignes(const QStringList &lignes)
{
    QByteArray contenu;
    for (const QString &ligne : lignes) {
        contenu += ligne.toUtf8();
        contenu += "\r\n";
    }
    return contenu;
}

void enregistrerAtomique(const QString &chemin, const QByteArray &contenu)
{
    if (QFileInfo(chemin).fileName().toUtf8().size() + suffixeDeQSaveFile <= octetsMaxNomFichier)
        enregistrerParQSaveFile(chemin, contenu);
    else
        enregistrerParNomCourt(chemin, contenu);
}

QByteArray lireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw toolkit::Erreur(QStringLiteral("Impossible de lire le fichier « %1 ».").arg(chemin));
    return fichier.readAll();
}

bool estFichier(const QString &chemin)
{
    // Only a regular file (or a link to one): a pipe or a device would make
    // the read wait or never end.
    return QFileInfo(chemin).isFile();
}

} // namespace fichiers
