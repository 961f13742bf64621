// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/fichiers.h"
#include "players/format.h"
#include "toolkit/erreurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFichiers, "tavelune.fichiers")

namespace fichiers {

std::function<void()> auMilieuDeLEcriture;
std::function<ssize_t(int, const char *, size_t)> ecrireSurLeDisque = [](int fd, const char *octets, size_t taille) {
    return ::write(fd, octets, taille);
};
bool fichiersSansNom = true;

namespace {

const QString prefixeTemporaire = QStringLiteral("enregistrement-");

// The French sentence for a failed save, from the system's error number.
[[noreturn]] void echecEcriture(const QString &chemin, int erreur, const char *etape)
{
    qCWarning(lcFichiers) << "enregistrement de" << chemin << "impossible à l'étape" << etape << ":"
                          << std::strerror(erreur);
    QString texte;
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
        texte = QStringLiteral("Le disque est plein : impossible d'enregistrer le fichier « %1 ». "
                               "Le fichier précédent est gardé tel quel. Libérez de la place puis recommencez.");
        break;
    case EFBIG:
        texte = QStringLiteral("Le fichier « %1 » dépasse la taille permise : il n'a pas été enregistré "
                               "et le fichier précédent est gardé tel quel.");
        break;
    case EROFS:
    case EACCES:
    case EPERM:
        texte = QStringLiteral("Impossible d'enregistrer le fichier « %1 » : on ne peut pas écrire dans ce dossier.");
        break;
    case ENOENT:
        texte = QStringLiteral("Impossible d'enregistrer le fichier « %1 » : le dossier n'existe pas ou plus "
                               "(une clé USB retirée ?).");
        break;
    default:
        texte = QStringLiteral("Impossible d'enregistrer le fichier « %1 ». "
                               "Vérifiez que le dossier existe, qu'on peut y écrire et qu'il reste de la place.");
    }
    throw toolkit::Erreur(texte.arg(chemin));
}

// A file over the size limit (ulimit -f) would kill the program in the
// middle of a save; ignored, the write fails with EFBIG like any other.
void ignorerLimiteDeTaille()
{
    static const bool fait = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)fait;
}

// The temporary file of one save: closed, and removed unless it was renamed,
// whatever way the save ends; then the working folder goes too, when no
// other save is using it, so the pupils' folder looks as it did.
struct Temporaire {
    QByteArray travail;
    int fd = -1;
    QByteArray nom; // empty while the file has no name
    bool renomme = false;
    ~Temporaire()
    {
        if (fd >= 0)
            ::close(fd);
        if (!nom.isEmpty() && !renomme)
            ::unlink(nom.constData());
        ::rmdir(travail.constData()); // fails, harmlessly, while not empty
    }
};

QByteArray nomAuHasard(const QByteArray &travail)
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray nom = travail + '/' + prefixeTemporaire.toLatin1();
    for (int i = 0; i < 6; ++i)
        nom += lettres[QRandomGenerator::global()->bounded(int(sizeof lettres - 1))];
    return nom;
}

// Writes every byte, retrying after a short write; false with errno set when
// the disk refuses one (a short write of 0 bytes counts as a full disk).
bool toutEcrire(int fd, const char *octets, size_t taille)
{
    while (taille > 0) {
        const ssize_t n = ecrireSurLeDisque(fd, octets, taille);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        octets += n;
        taille -= size_t(n);
    }
    return true;
}

} // namespace

QList<QByteArray> lireLignesOctets(const QByteArray &contenu)
{
    QList<QByteArray> lignes;
    qsizetype debut = 0;
    const qsizetype n = contenu.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = contenu[i];
        if (c == '\n' || c == '\r') {
            lignes.append(contenu.mid(debut, i - debut));
            if (c == '\r' && i + 1 < n && contenu[i + 1] == '\n')
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(contenu.mid(debut));
    return lignes;
}

QStringList lireLignes(const QByteArray &contenu)
{
    // CR and LF never stand inside a UTF-8 sequence: the byte lines decoded
    // one by one are the text's lines.
    QStringList lignes;
    for (const QByteArray &ligne : lireLignesOctets(contenu))
        lignes.append(QString::fromUtf8(ligne));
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
    ignorerLimiteDeTaille();
    const QFileInfo info(chemin);
    const QByteArray cible = QFile::encodeName(chemin);
    const QByteArray dossier = QFile::encodeName(info.absolutePath());
    const QByteArray travail = dossier + '/' + QFile::encodeName(QString::fromUtf16(dossierDeTravail));

    // A name the file system cannot hold fails before anything is made.
    if (QFile::encodeName(info.fileName()).size() > NAME_MAX)
        echecEcriture(chemin, ENAMETOOLONG, "nom");
    struct stat etatCible {};
    const bool existe = ::stat(cible.constData(), &etatCible) == 0;
    if (existe && S_ISDIR(etatCible.st_mode))
        echecEcriture(chemin, EISDIR, "cible");
    // The new file keeps the rights of the one it replaces; a first file
    // gets the usual ones.
    const mode_t droits = existe ? (etatCible.st_mode & 07777) : 0644;

    Temporaire temporaire;
    // Another save may remove the working folder between our mkdir and our
    // open: then once more.
    for (int essai = 0; essai < 2 && temporaire.fd < 0; ++essai) {
        if (::mkdir(travail.constData(), 0755) != 0 && errno != EEXIST)
            echecEcriture(chemin, errno, "dossier de travail");
        temporaire.travail = travail;
        if (fichiersSansNom)
            temporaire.fd = ::open(travail.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (temporaire.fd < 0 && errno == ENOENT)
            continue;
        break;
    }
    if (temporaire.fd < 0) {
        // No unnamed files here: a named one in the working folder.
        for (int essai = 0; essai < 100 && temporaire.fd < 0; ++essai) {
            temporaire.nom = nomAuHasard(travail);
            temporaire.fd = ::open(temporaire.nom.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (temporaire.fd < 0 && errno != EEXIST)
                break;
        }
        if (temporaire.fd < 0) {
            const int erreur = errno;
            temporaire.nom.clear();
            echecEcriture(chemin, erreur, "fichier temporaire");
        }
    }

    const size_t moitie = size_t(contenu.size()) / 2;
    if (!toutEcrire(temporaire.fd, contenu.constData(), moitie))
        echecEcriture(chemin, errno, "écriture");
    if (auMilieuDeLEcriture)
        auMilieuDeLEcriture(); // may throw: the unfinished temporary file is then discarded
    if (!toutEcrire(temporaire.fd, contenu.constData() + moitie, size_t(contenu.size()) - moitie))
        echecEcriture(chemin, errno, "écriture");
    if (::fchmod(temporaire.fd, droits) != 0)
        echecEcriture(chemin, errno, "droits");
    // The content must be on the disk before the name points to it.
    if (::fsync(temporaire.fd) != 0)
        echecEcriture(chemin, errno, "synchronisation");

    if (temporaire.nom.isEmpty()) {
        // Give the complete unnamed file a name in the working folder; only
        // then can it replace the old file.
        const QByteArray source = "/proc/self/fd/" + QByteArray::number(temporaire.fd);
        int essai = 0;
        for (;;) {
            temporaire.nom = nomAuHasard(travail);
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, temporaire.nom.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            const int erreur = errno;
            temporaire.nom.clear();
            if (erreur != EEXIST || ++essai == 100)
                echecEcriture(chemin, erreur, "nommage");
        }
    }
    const int fd = temporaire.fd;
    temporaire.fd = -1;
    if (::close(fd) != 0) // a network share may report a failed write only here
        echecEcriture(chemin, errno, "fermeture");
    if (::rename(temporaire.nom.constData(), cible.constData()) != 0)
        echecEcriture(chemin, errno, "renommage");
    temporaire.renomme = true;

    // The rename itself must reach the disk, or a power cut could bring the
    // old file back. A file system that cannot sync a folder still has the
    // save.
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        if (::fsync(fdDossier) != 0)
            qCWarning(lcFichiers) << "synchronisation du dossier" << info.absolutePath() << ":" << std::strerror(errno);
        ::close(fdDossier);
    }
}

void nettoyerRestes(const QString &dossier)
{
    const QDir travail(dossier + QLatin1Char('/') + QString::fromUtf16(dossierDeTravail));
    const auto restes = travail.entryInfoList({prefixeTemporaire + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &reste : restes) {
        if (!QFile::remove(reste.filePath()))
            qCWarning(lcFichiers) << "reste d'enregistrement impossible à effacer :" << reste.filePath();
    }
    QDir(dossier).rmdir(QString::fromUtf16(dossierDeTravail));
    // Older versions wrote their temporary file beside the pupil's.
    static const QRegularExpression ancienNom(QStringLiteral("^\\.enregistrement-[A-Za-z0-9]{6}$"));
    const auto anciens = QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &ancien : anciens) {
        if (ancienNom.match(ancien.fileName()).hasMatch() && !QFile::remove(ancien.filePath()))
            qCWarning(lcFichiers) << "reste d'enregistrement impossible à effacer :" << ancien.filePath();
    }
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
