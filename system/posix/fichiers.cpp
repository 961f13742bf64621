// SPDX-License-Identifier: GPL-3.0-or-later
// The files of system/fichiers.h with the POSIX calls (Linux's O_TMPFILE and
// renameat2 where there are, a plain rename or link elsewhere).
#include "system/fichiers.h"
#include "rules/players/noms.h"
#include "system/fichiers_internes.h"
#include "system/posix/posix.h"
#include "system/systeme.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fichiers {

namespace {

[[noreturn]] void echec(const QString &chemin, int erreur, const char *etape)
{
    echecEcriture(chemin, posix::erreur(erreur), etape);
}

// The file system has no such operation: the save goes on without it.
bool sansObjet(int erreur) { return erreur == ENOSYS || erreur == EINVAL || erreur == ENOTSUP || erreur == EOPNOTSUPP; }

// A failure that may well not happen again a moment later: another copy
// removed the empty working folder, a network share was busy.
bool passagere(int erreur)
{
    return erreur == ENOENT || erreur == EINTR || erreur == EAGAIN || erreur == EBUSY || erreur == ESTALE
           || erreur == ETIMEDOUT || erreur == EEXIST;
}
using internes::essaisMax;
using internes::patienter;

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

// Writes every byte, retrying after a short write; the error when the disk
// refuses one (a write of 0 bytes counts as a full disk).
int toutEcrire(int fd, const char *octets, size_t taille)
{
    systeme::Systeme &s = systeme::systeme();
    while (taille > 0) {
        std::error_code erreur;
        const qint64 n = s.ecrire(fd, octets, qint64(taille), erreur);
        if (n < 0) {
            if (erreur == std::errc::interrupted)
                continue;
            return erreur ? erreur.value() : EIO;
        }
        if (n == 0)
            return ENOSPC;
        octets += n;
        taille -= size_t(n);
    }
    return 0;
}

// fsync, or nothing where the file system cannot sync: the error, or 0.
int synchroniserSiPossible(int fd)
{
    const std::error_code erreur = systeme::systeme().synchroniser(fd);
    return !erreur || sansObjet(erreur.value()) ? 0 : erreur.value();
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
    systeme::Systeme &s = systeme::systeme();
    bool sansNom = s.fichiersSansNom();
    temporaire.travail = travail;
    for (int essai = 0; temporaire.fd < 0; ++essai) {
        // Another copy may remove the empty working folder at any moment:
        // then it is made again.
        if (::mkdir(travail.constData(), 0755) != 0 && errno != EEXIST)
            echec(chemin, errno, "dossier de travail");
        if (sansNom) {
            temporaire.fd = ::open(travail.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (temporaire.fd >= 0)
                break;
            if (errno == ENOENT && essai < essaisMax)
                continue;
            sansNom = false; // no unnamed files here: a named one
        }
        temporaire.nom = internes::nomTemporaire(travail);
        temporaire.fd = ::open(temporaire.nom.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (temporaire.fd >= 0)
            break;
        const int erreur = errno;
        temporaire.nom.clear();
        if (!passagere(erreur) || essai >= essaisMax)
            echec(chemin, erreur, "fichier temporaire");
        patienter(essai);
    }

    const size_t moitie = size_t(contenu.size()) / 2;
    if (const int erreur = toutEcrire(temporaire.fd, contenu.constData(), moitie))
        echec(chemin, erreur, "écriture");
    s.auMilieuDeLEcriture(); // may throw: the unfinished temporary file is then discarded
    if (const int erreur = toutEcrire(temporaire.fd, contenu.constData() + moitie, size_t(contenu.size()) - moitie))
        echec(chemin, erreur, "écriture");
    // A FAT key has no rights to set.
    if (const std::error_code erreur = s.changerDroits(temporaire.fd, int(droits));
        erreur && !sansObjet(erreur.value()) && erreur.value() != EPERM)
        echec(chemin, erreur.value(), "droits");
    // The content must be on the disk before the name points to it.
    if (const int erreur = synchroniserSiPossible(temporaire.fd))
        echec(chemin, erreur, "synchronisation");

    if (temporaire.nom.isEmpty()) {
        // Give the complete unnamed file a name in the working folder; only
        // then can it replace the old file.
        const QByteArray source = "/proc/self/fd/" + QByteArray::number(temporaire.fd);
        for (int essai = 0;; ++essai) {
            temporaire.nom = internes::nomTemporaire(travail);
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, temporaire.nom.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            const int erreur = errno;
            temporaire.nom.clear();
            if (!passagere(erreur) || essai >= essaisMax)
                echec(chemin, erreur, "nommage");
            if (erreur == ENOENT)
                ::mkdir(travail.constData(), 0755);
        }
    }
    const int fd = temporaire.fd;
    temporaire.fd = -1;
    if (::close(fd) != 0) // a network share may report a failed write only here
        echec(chemin, errno, "fermeture");
}

// The rename must reach the disk, or a power cut could bring the old file
// back. A file system that cannot sync a folder still has the save; a disk
// that reports an error does not.
void synchroniserDossier(const QString &chemin, const QByteArray &dossier)
{
    const std::error_code erreur = systeme::systeme().synchroniserDossier(dossier);
    if (!erreur)
        return;
    if (erreur.value() == EIO || erreur.value() == ENOSPC || erreur.value() == EDQUOT)
        throw NonSynchronise(
            QCoreApplication::translate(
                "fichiers", "Le fichier « %1 » a été écrit, mais le disque signale une erreur : il pourrait ne pas "
                            "être gardé. Vérifiez la clé USB ou le disque.")
                .arg(chemin));
    qCWarning(lcFichiers) << "synchronisation du dossier de" << chemin << ":" << erreur.message().c_str();
}

struct Cible {
    QByteArray cible;
    QByteArray dossier;
    QByteArray travail;
    mode_t droits = 0644;
};

Cible examinerCible(const QString &chemin)
{
    posix::ignorerLimiteDeTaille();
    const QFileInfo info(chemin);
    Cible c;
    c.cible = QFile::encodeName(chemin);
    c.dossier = QFile::encodeName(info.absolutePath());
    c.travail = c.dossier + '/' + QFile::encodeName(QString::fromUtf16(dossierDeTravail));
    // A name the file system cannot hold fails before anything is made.
    if (QFile::encodeName(info.fileName()).size() > NAME_MAX)
        echec(chemin, ENAMETOOLONG, "nom");
    struct stat etatCible {};
    const bool existe = ::stat(c.cible.constData(), &etatCible) == 0;
    if (existe && S_ISDIR(etatCible.st_mode))
        echec(chemin, EISDIR, "cible");
    // The new file keeps the rights of the one it replaces; a first file
    // gets the usual ones.
    c.droits = existe ? (etatCible.st_mode & 07777) : 0644;
    return c;
}

[[noreturn]] void dejaInscrit(const QString &chemin)
{
    throw DejaInscrit(noms::messageInscritAilleurs(QFileInfo(chemin).fileName()));
}

QDateTime dateDe(const struct stat &etat)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(etat.st_mtim.tv_sec) * 1000 + etat.st_mtim.tv_nsec / 1000000);
}

std::error_code derniere() { return posix::erreur(errno); }

// Where the file's last whole line ends (just after its '\n'), reading back
// from `taille` a block at a time; 0 when no line ends.
off_t finDeLaDerniereLigne(int fd, off_t taille)
{
    char bloc[4096];
    off_t fin = taille;
    while (fin > 0) {
        const off_t debut = std::max<off_t>(0, fin - off_t(sizeof bloc));
        const ssize_t lu = ::pread(fd, bloc, size_t(fin - debut), debut);
        if (lu != fin - debut)
            return taille; // unreadable: left as it is
        for (ssize_t i = lu; i > 0; --i) {
            if (bloc[i - 1] == '\n')
                return debut + i;
        }
        fin = debut;
    }
    return 0;
}

} // namespace

void enregistrerAtomique(const QString &chemin, const QByteArray &contenu)
{
    const Cible c = examinerCible(chemin);
    Temporaire temporaire;
    preparer(temporaire, chemin, c.travail, contenu, c.droits);
    for (int essai = 0;; ++essai) {
        const std::error_code renomme = systeme::systeme().renommer(temporaire.nom, c.cible);
        if (!renomme)
            break;
        const int erreur = renomme.value();
        // Retried by a network share after a lost reply, the rename may fail
        // when the first one did the work: the file is then ours already.
        struct stat etat {};
        if (::stat(temporaire.nom.constData(), &etat) != 0 && errno == ENOENT && memeContenu(c.cible, contenu))
            break;
        if (erreur == ENOENT || !passagere(erreur) || essai >= essaisMax)
            echec(chemin, erreur, "renommage");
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
        echec(chemin, errno, "inscription");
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
        echec(chemin, errno, "inscription");
    const int fd = ::open(c.cible.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, c.droits);
    if (fd < 0) {
        if (errno == EEXIST)
            dejaInscrit(chemin);
        echec(chemin, errno, "inscription");
    }
    int erreur = toutEcrire(fd, contenu.constData(), size_t(contenu.size()));
    if (erreur == 0)
        erreur = synchroniserSiPossible(fd);
    if (::close(fd) != 0 && erreur == 0)
        erreur = errno;
    if (erreur != 0) {
        ::unlink(c.cible.constData());
        echec(chemin, erreur, "inscription");
    }
    synchroniserDossier(chemin, c.dossier);
}

QByteArray octetsDuChemin(const QString &chemin) { return QFile::encodeName(chemin); }

QString cheminDesOctets(const QByteArray &octets) { return QFile::decodeName(octets); }

Lecture lireBorne(const QByteArray &chemin, qint64 tailleMax, const std::function<void(QByteArrayView)> &morceau)
{
    Lecture lecture;
    // The date even of a file that cannot be read.
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) == 0)
        lecture.modification = dateDe(etat);
    // Never waits (a pipe put in the file's place), never follows a link.
    const int fd = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        lecture.erreur = errno;
        switch (lecture.erreur) {
        case ENOENT: lecture.etat = Lecture::Absent; break;
        case ELOOP: lecture.etat = Lecture::Lien; break;
        case EACCES:
        case EPERM: lecture.etat = Lecture::Refuse; break;
        default: lecture.etat = Lecture::Erreur;
        }
        return lecture;
    }
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    if (::fstat(fd, &etat) != 0) {
        lecture.erreur = errno;
        return lecture;
    }
    lecture.modification = dateDe(etat);
    lecture.taille = etat.st_size;
    if (!S_ISREG(etat.st_mode)) {
        lecture.etat = Lecture::PasOrdinaire;
        return lecture;
    }
    if (etat.st_size > tailleMax) {
        lecture.etat = Lecture::TropGros;
        return lecture;
    }
    // What the file holds now, a piece at a time.
    char bloc[1 << 16];
    qint64 reste = etat.st_size;
    while (reste > 0) {
        const ssize_t lu = ::read(fd, bloc, std::size_t(std::min<qint64>(reste, sizeof bloc)));
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0) {
            lecture.erreur = errno;
            return lecture;
        }
        if (lu == 0)
            break; // cut short meanwhile
        morceau(QByteArrayView(bloc, lu));
        reste -= lu;
    }
    lecture.etat = Lecture::Lu;
    return lecture;
}

QList<QByteArray> listerFichiersOrdinaires(const QString &dossier)
{
    // Read with the system's own calls: Qt leaves out the names it cannot
    // decode, and would follow the links.
    QList<QByteArray> noms;
    DIR *d = ::opendir(QFile::encodeName(dossier).constData());
    if (!d)
        return noms;
    const int fd = ::dirfd(d);
    while (const dirent *entree = ::readdir(d)) {
        const QByteArray octets(entree->d_name);
        if (octets == "." || octets == "..")
            continue;
        // The type without following a link; asked of the file when the
        // folder's file system does not say.
        bool ordinaire = entree->d_type == DT_REG;
        if (entree->d_type == DT_UNKNOWN) {
            struct stat etat {};
            ordinaire = ::fstatat(fd, entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(etat.st_mode);
        }
        if (ordinaire)
            noms.append(octets);
    }
    ::closedir(d);
    return noms;
}

std::optional<qint64> ajouterLignes(const QString &chemin, const QByteArray &debut, const QByteArray &ligne)
{
    posix::ignorerLimiteDeTaille();
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        qCWarning(lcFichiers) << "ajout impossible, fichier fermé :" << chemin << derniere().message().c_str();
        return std::nullopt;
    }
    struct stat avant {};
    QByteArray octets;
    off_t taille = ::fstat(fd, &avant) == 0 ? avant.st_size : 0;
    // A fragment that a crash or a full disk left after the last whole line
    // is cut off: under the caller's lock no other program is writing it.
    if (const off_t entier = finDeLaDerniereLigne(fd, taille); entier < taille) {
        if (::ftruncate(fd, entier) == 0)
            taille = entier;
        else
            octets = "\r\n"; // cannot be cut: ended, and skipped by readers
    }
    if (taille == 0)
        octets = debut;
    octets += ligne;
    // One write: the line is whole or, on a full disk or a crash, cut, and
    // the fragment is cut off by the next append.
    std::error_code erreur;
    const qint64 n = systeme::systeme().ecrire(fd, octets.constData(), octets.size(), erreur);
    struct stat apres {};
    const bool mesure = ::fstat(fd, &apres) == 0;
    ::close(fd);
    if (n != octets.size()) {
        qCWarning(lcFichiers) << "lignes perdues :" << chemin << (n < 0 ? erreur.message().c_str() : "");
        return std::nullopt;
    }
    return mesure ? qint64(apres.st_size) : qint64(taille + octets.size());
}

std::error_code creerDossier(const QByteArray &dossier)
{
    return ::mkdir(dossier.constData(), 0755) == 0 || errno == EEXIST ? std::error_code() : derniere();
}

std::error_code creerAvecContenu(const QByteArray &chemin, const QByteArray &contenu)
{
    posix::ignorerLimiteDeTaille();
    const int fd = ::open(chemin.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return derniere();
    const bool ecrit = ::write(fd, contenu.constData(), size_t(contenu.size())) == contenu.size();
    const std::error_code erreur = ecrit ? std::error_code() : derniere();
    ::close(fd);
    if (ecrit)
        return {};
    ::unlink(chemin.constData());
    return erreur ? erreur : posix::erreur(ENOSPC);
}

std::error_code deplacer(const QByteArray &source, const QByteArray &cible)
{
    return std::rename(source.constData(), cible.constData()) == 0 ? std::error_code() : derniere();
}

std::error_code lier(const QByteArray &source, const QByteArray &cible)
{
    return ::link(source.constData(), cible.constData()) == 0 ? std::error_code() : derniere();
}

std::error_code supprimer(const QByteArray &chemin)
{
    return ::unlink(chemin.constData()) == 0 ? std::error_code() : derniere();
}

void supprimerDossierVide(const QByteArray &dossier) { ::rmdir(dossier.constData()); }

} // namespace fichiers
