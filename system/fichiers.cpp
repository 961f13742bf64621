// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/fichiers.h"
#include "rules/players/format.h"
#include "rules/players/noms.h"
#include "rules/erreur.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFichiers, "tavelune.fichiers")

namespace fichiers {

std::function<void()> auMilieuDeLEcriture;
std::function<ssize_t(int, const char *, size_t)> ecrireSurLeDisque = [](int fd, const char *octets, size_t taille) {
    return ::write(fd, octets, taille);
};
bool fichiersSansNom = true;
QByteArray racineProc = "/proc";
std::function<int(int)> synchroniser = [](int fd) { return ::fsync(fd); };
std::function<int(int, mode_t)> changerDroits = [](int fd, mode_t droits) { return ::fchmod(fd, droits); };
std::function<int(const char *, const char *)> renommer = [](const char *source, const char *cible) {
    return ::rename(source, cible);
};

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
    case EIO:
        texte = QStringLiteral("Impossible d'enregistrer le fichier « %1 » : le disque signale une erreur "
                               "d'écriture. Vérifiez la clé USB ou le disque.");
        break;
    default:
        texte = QStringLiteral("Impossible d'enregistrer le fichier « %1 ». "
                               "Vérifiez que le dossier existe, qu'on peut y écrire et qu'il reste de la place.");
    }
    throw toolkit::Erreur(texte.arg(chemin));
}

QByteArray hote()
{
    static const QByteArray nom = [] {
        char brut[256] = {};
        if (::gethostname(brut, sizeof brut - 1) != 0)
            return QByteArray("inconnu");
        QByteArray propre;
        for (const char *c = brut; *c && propre.size() < 32; ++c) {
            const bool garde = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')
                               || *c == '-' || *c == '.';
            propre += garde ? *c : '_';
        }
        return propre.isEmpty() ? QByteArray("inconnu") : propre;
    }();
    return nom;
}

bool processusVivant(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

const QString prefixeTemporaire = QStringLiteral("enregistrement-");

// The file system has no such operation: the save goes on without it.
bool sansObjet(int erreur) { return erreur == ENOSYS || erreur == EINVAL || erreur == ENOTSUP || erreur == EOPNOTSUPP; }

// A failure that may well not happen again a moment later: another copy
// removed the empty working folder, a network share was busy.
bool passagere(int erreur)
{
    return erreur == ENOENT || erreur == EINTR || erreur == EAGAIN || erreur == EBUSY || erreur == ESTALE
           || erreur == ETIMEDOUT || erreur == EEXIST;
}
constexpr int essaisMax = 20;

void patienter(int essai)
{
    ::usleep(useconds_t(1000 * std::min(essai + 1, 10) + QRandomGenerator::global()->bounded(1000)));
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
        if (!travail.isEmpty())
            ::rmdir(travail.constData()); // fails, harmlessly, while not empty
    }
};

// "enregistrement-HOST-PID-XXXXXX": a copy's start-up knows its own
// computer's files from another's, and the running ones from the dead.
QByteArray nomAuHasard(const QByteArray &travail)
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray nom = travail + '/' + prefixeTemporaire.toLatin1() + hote() + '-' + QByteArray::number(::getpid()) + '-';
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

// fsync, or nothing where the file system cannot sync.
bool synchroniserSiPossible(int fd)
{
    if (synchroniser(fd) == 0)
        return true;
    return sansObjet(errno);
}

bool memeContenu(const QByteArray &chemin, const QByteArray &contenu)
{
    QFile f(QFile::decodeName(chemin));
    return f.open(QIODevice::ReadOnly) && f.readAll() == contenu;
}

// Makes the complete temporary file in the working folder, with its name,
// closed: all of a save but the last step.
void preparer(Temporaire &temporaire, const QString &chemin, const QByteArray &travail, const QByteArray &contenu,
              mode_t droits)
{
    // No unnamed files where the system's process files cannot name them.
    bool sansNom = fichiersSansNom && ::access((racineProc + "/self/fd").constData(), X_OK) == 0;
    temporaire.travail = travail;
    for (int essai = 0; temporaire.fd < 0; ++essai) {
        // Another copy may remove the empty working folder at any moment:
        // then it is made again.
        if (::mkdir(travail.constData(), 0755) != 0 && errno != EEXIST)
            echecEcriture(chemin, errno, "dossier de travail");
        if (sansNom) {
            temporaire.fd = ::open(travail.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (temporaire.fd >= 0)
                break;
            if (errno == ENOENT && essai < essaisMax)
                continue;
            sansNom = false; // no unnamed files here: a named one
        }
        temporaire.nom = nomAuHasard(travail);
        temporaire.fd = ::open(temporaire.nom.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (temporaire.fd >= 0)
            break;
        const int erreur = errno;
        temporaire.nom.clear();
        if (!passagere(erreur) || essai >= essaisMax)
            echecEcriture(chemin, erreur, "fichier temporaire");
        patienter(essai);
    }

    const size_t moitie = size_t(contenu.size()) / 2;
    if (!toutEcrire(temporaire.fd, contenu.constData(), moitie))
        echecEcriture(chemin, errno, "écriture");
    if (auMilieuDeLEcriture)
        auMilieuDeLEcriture(); // may throw: the unfinished temporary file is then discarded
    if (!toutEcrire(temporaire.fd, contenu.constData() + moitie, size_t(contenu.size()) - moitie))
        echecEcriture(chemin, errno, "écriture");
    // A FAT key has no rights to set.
    if (changerDroits(temporaire.fd, droits) != 0 && !sansObjet(errno) && errno != EPERM)
        echecEcriture(chemin, errno, "droits");
    // The content must be on the disk before the name points to it.
    if (!synchroniserSiPossible(temporaire.fd))
        echecEcriture(chemin, errno, "synchronisation");

    if (temporaire.nom.isEmpty()) {
        // Give the complete unnamed file a name in the working folder; only
        // then can it replace the old file.
        const QByteArray source = racineProc + "/self/fd/" + QByteArray::number(temporaire.fd);
        for (int essai = 0;; ++essai) {
            temporaire.nom = nomAuHasard(travail);
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, temporaire.nom.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            const int erreur = errno;
            temporaire.nom.clear();
            if (!passagere(erreur) || essai >= essaisMax)
                echecEcriture(chemin, erreur, "nommage");
            if (erreur == ENOENT)
                ::mkdir(travail.constData(), 0755);
        }
    }
    const int fd = temporaire.fd;
    temporaire.fd = -1;
    if (::close(fd) != 0) // a network share may report a failed write only here
        echecEcriture(chemin, errno, "fermeture");
}

// The rename must reach the disk, or a power cut could bring the old file
// back. A file system that cannot sync a folder still has the save; a disk
// that reports an error does not.
void synchroniserDossier(const QString &chemin, const QByteArray &dossier)
{
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier < 0)
        return;
    const bool fait = synchroniser(fdDossier) == 0;
    const int erreur = errno;
    ::close(fdDossier);
    if (fait)
        return;
    if (erreur == EIO || erreur == ENOSPC || erreur == EDQUOT)
        throw NonSynchronise(
            QStringLiteral("Le fichier « %1 » a été écrit, mais le disque signale une erreur : il pourrait ne pas "
                           "être gardé. Vérifiez la clé USB ou le disque.")
                .arg(chemin));
    qCWarning(lcFichiers) << "synchronisation du dossier de" << chemin << ":" << std::strerror(erreur);
}

struct Cible {
    QByteArray cible;
    QByteArray dossier;
    QByteArray travail;
    mode_t droits = 0644;
};

Cible examinerCible(const QString &chemin)
{
    ignorerLimiteDeTaille();
    const QFileInfo info(chemin);
    Cible c;
    c.cible = QFile::encodeName(chemin);
    c.dossier = QFile::encodeName(info.absolutePath());
    c.travail = c.dossier + '/' + QFile::encodeName(QString::fromUtf16(dossierDeTravail));
    // A name the file system cannot hold fails before anything is made.
    if (QFile::encodeName(info.fileName()).size() > NAME_MAX)
        echecEcriture(chemin, ENAMETOOLONG, "nom");
    struct stat etatCible {};
    const bool existe = ::stat(c.cible.constData(), &etatCible) == 0;
    if (existe && S_ISDIR(etatCible.st_mode))
        echecEcriture(chemin, EISDIR, "cible");
    // The new file keeps the rights of the one it replaces; a first file
    // gets the usual ones.
    c.droits = existe ? (etatCible.st_mode & 07777) : 0644;
    return c;
}

[[noreturn]] void dejaInscrit(const QString &chemin)
{
    throw DejaInscrit(noms::messageInscritAilleurs(QFileInfo(chemin).fileName()));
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
    const Cible c = examinerCible(chemin);
    Temporaire temporaire;
    preparer(temporaire, chemin, c.travail, contenu, c.droits);
    for (int essai = 0;; ++essai) {
        if (renommer(temporaire.nom.constData(), c.cible.constData()) == 0)
            break;
        const int erreur = errno;
        // Retried by a network share after a lost reply, the rename may fail
        // when the first one did the work: the file is then ours already.
        struct stat etat {};
        if (::stat(temporaire.nom.constData(), &etat) != 0 && errno == ENOENT && memeContenu(c.cible, contenu))
            break;
        if (erreur == ENOENT || !passagere(erreur) || essai >= essaisMax)
            echecEcriture(chemin, erreur, "renommage");
        patienter(essai);
    }
    temporaire.renomme = true;
    synchroniserDossier(chemin, c.dossier);
}

void creerExclusif(const QString &chemin, const QByteArray &contenu)
{
    const Cible c = examinerCible(chemin);
    if (::access(c.cible.constData(), F_OK) == 0)
        dejaInscrit(chemin);
    Temporaire temporaire;
    preparer(temporaire, chemin, c.travail, contenu, c.droits);
    // A rename that never replaces; where the file system has none, a hard
    // link, which fails on an existing name too; where neither exists (a FAT
    // key), the file made directly, exclusively.
    if (::renameat2(AT_FDCWD, temporaire.nom.constData(), AT_FDCWD, c.cible.constData(), RENAME_NOREPLACE) == 0) {
        temporaire.renomme = true;
        synchroniserDossier(chemin, c.dossier);
        return;
    }
    if (errno == EEXIST)
        dejaInscrit(chemin);
    if (!sansObjet(errno))
        echecEcriture(chemin, errno, "inscription");
    if (::link(temporaire.nom.constData(), c.cible.constData()) == 0) {
        synchroniserDossier(chemin, c.dossier);
        return;
    }
    if (errno == EEXIST) {
        // A lost reply on a network share: the link may be ours.
        struct stat etat {};
        if (::stat(temporaire.nom.constData(), &etat) == 0 && etat.st_nlink > 1)
            return;
        dejaInscrit(chemin);
    }
    if (!sansObjet(errno) && errno != EPERM && errno != EMLINK)
        echecEcriture(chemin, errno, "inscription");
    const int fd = ::open(c.cible.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, c.droits);
    if (fd < 0) {
        if (errno == EEXIST)
            dejaInscrit(chemin);
        echecEcriture(chemin, errno, "inscription");
    }
    const bool ecrit = toutEcrire(fd, contenu.constData(), size_t(contenu.size())) && synchroniserSiPossible(fd);
    const int erreur = errno;
    if (::close(fd) != 0 || !ecrit) {
        ::unlink(c.cible.constData());
        echecEcriture(chemin, ecrit ? errno : erreur, "inscription");
    }
    synchroniserDossier(chemin, c.dossier);
}

namespace {

// A leftover whose maker is certainly gone: this computer's dead copy, or
// anyone's after ageRestesAbandonnes.
bool abandonne(const QFileInfo &reste)
{
    static const QRegularExpression nom(QStringLiteral("^enregistrement-(.+)-([0-9]+)-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch m = nom.match(reste.fileName());
    if (m.hasMatch() && m.captured(1).toLatin1() == hote() && !processusVivant(m.captured(2).toLongLong()))
        return true;
    return reste.lastModified().secsTo(QDateTime::currentDateTime()) > ageRestesAbandonnes;
}

} // namespace

void nettoyerRestes(const QString &dossier)
{
    const QDir travail(dossier + QLatin1Char('/') + QString::fromUtf16(dossierDeTravail));
    const auto restes = travail.entryInfoList({prefixeTemporaire + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &reste : restes) {
        if (abandonne(reste) && !QFile::remove(reste.filePath()))
            qCWarning(lcFichiers) << "reste d'enregistrement impossible à effacer :" << reste.filePath();
    }
    // Only when empty: another copy making it again meanwhile tries again.
    QDir(dossier).rmdir(QString::fromUtf16(dossierDeTravail));
    // Older versions wrote their temporary file beside the pupil's.
    static const QRegularExpression ancienNom(QStringLiteral("^\\.enregistrement-[A-Za-z0-9]{6}$"));
    const auto anciens = QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &ancien : anciens) {
        if (ancienNom.match(ancien.fileName()).hasMatch() && abandonne(ancien) && !QFile::remove(ancien.filePath()))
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
