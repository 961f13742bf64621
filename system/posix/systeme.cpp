// SPDX-License-Identifier: GPL-3.0-or-later
// The real system layer on Linux and other POSIX systems.
#include "system/systeme.h"
#include "system/posix/posix.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace posix {

void ignorerLimiteDeTaille()
{
    // The initialiser of a static local runs once, even when several threads arrive together;
    // later calls find it done and leave the signal alone.
    static const bool fait = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)fait;
}

} // namespace posix

namespace systeme {

QStringList argumentsDuProgramme(int argc, char *argv[])
{
    QStringList arguments;
    // Starts at 0, so the program's own name stays first in the list.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void ecrireSortie(Sortie sortie, const QString &texte)
{
    std::FILE *flux = sortie == Sortie::Erreurs ? stderr : stdout;
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, std::size_t(octets.size()), flux);
    // Pushes the text out of stdio's buffer now, so it keeps its place among later output written
    // by other means.
    std::fflush(flux);
}

qint64 Systeme::processus() const { return qint64(::getpid()); }

bool Systeme::processusVivant(qint64 pid) const
{
    // To kill(), 0 and negative numbers mean process groups. The upper bound keeps the cast from
    // wrapping: with a 32-bit pid_t, 4294967297 would become 1.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // belongs to another user, so it counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

qint64 Systeme::ecrire(Descripteur f, const char *octets, qint64 taille, std::error_code &erreur)
{
    const ssize_t n = ::write(int(f), octets, size_t(taille));
    // A short write is no error: the smaller count is returned and `erreur` stays untouched.
    if (n < 0)
        erreur = posix::erreur(errno);
    return qint64(n);
}

std::error_code Systeme::synchroniser(Descripteur f)
{
    return ::fsync(int(f)) == 0 ? std::error_code() : posix::erreur(errno);
}

std::error_code Systeme::synchroniserDossier(const QByteArray &dossier)
{
    const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const bool fait = ::fsync(fd) == 0;
    // Saved before close(), which may overwrite errno.
    const int erreur = errno;
    ::close(fd);
    return fait ? std::error_code() : posix::erreur(erreur);
}

std::error_code Systeme::changerDroits(Descripteur f, int droits)
{
    return ::fchmod(int(f), mode_t(droits)) == 0 ? std::error_code() : posix::erreur(errno);
}

std::error_code Systeme::renommer(const QByteArray &source, const QByteArray &cible)
{
    return std::rename(source.constData(), cible.constData()) == 0 ? std::error_code() : posix::erreur(errno);
}

bool Systeme::fichiersSansNom() const
{
    // An unnamed file is named through /proc: none where it is not mounted.
    return ::access("/proc/self/fd", X_OK) == 0;
}

} // namespace systeme
