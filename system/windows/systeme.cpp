// SPDX-License-Identifier: GPL-3.0-or-later
// The real system layer on Windows, and what the Windows files share.
#include "system/systeme.h"
#include "system/windows/windows.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <shellapi.h>

namespace windows {

std::error_code erreur(DWORD code)
{
    int e = EIO;
    switch (code) {
    case ERROR_SUCCESS: return {};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST: e = ENOENT; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED: e = EACCES; break;
    case ERROR_PRIVILEGE_NOT_HELD: e = EPERM; break;
    case ERROR_WRITE_PROTECT: e = EROFS; break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: e = EEXIST; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: e = ENOSPC; break;
    case ERROR_FILE_TOO_LARGE: e = EFBIG; break;
    // Another program has the file open without sharing it (an antivirus,
    // an indexer, a copy reading it): it will be free again in a moment.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY: e = EBUSY; break;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_SEM_TIMEOUT:
    case ERROR_NETWORK_BUSY: e = ETIMEDOUT; break;
    case ERROR_FILENAME_EXCED_RANGE: e = ENAMETOOLONG; break;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER: e = EINVAL; break;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED: e = ENOTSUP; break;
    case ERROR_DIRECTORY: e = ENOTDIR; break;
    case ERROR_DIR_NOT_EMPTY: e = ENOTEMPTY; break;
    case ERROR_NOT_SAME_DEVICE: e = EXDEV; break;
    case ERROR_TOO_MANY_LINKS: e = EMLINK; break;
    case ERROR_CANT_RESOLVE_FILENAME: e = ELOOP; break;
    default: e = EIO;
    }
    return {e, std::generic_category()};
}

std::wstring large(const QString &chemin)
{
    QString natif = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()));
    // Past MAX_PATH, only the "\\?\" form reaches the file; it takes
    // neither '/' nor "..", both gone above.
    if (natif.size() >= MAX_PATH - 12 && !natif.startsWith(QLatin1String("\\\\?\\"))) {
        if (natif.startsWith(QLatin1String("\\\\")))
            natif = QLatin1String("\\\\?\\UNC\\") + natif.mid(2);
        else
            natif = QLatin1String("\\\\?\\") + natif;
    }
    return natif.toStdWString();
}

std::wstring large(const QByteArray &chemin) { return large(QString::fromUtf8(chemin)); }

QByteArray utf8(const wchar_t *nom) { return QString::fromWCharArray(nom).toUtf8(); }

qint64 millisecondes(const FILETIME &t)
{
    // 100 ns since 1601: 11644473600 s before 1970.
    const qint64 centaines = qint64((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    return centaines / 10000 - 11644473600000LL;
}

} // namespace windows

namespace systeme {

QStringList argumentsDuProgramme(int argc, char *argv[])
{
    QStringList arguments;
    int n = 0;
    if (LPWSTR *larges = ::CommandLineToArgvW(::GetCommandLineW(), &n)) {
        for (int i = 0; i < n; ++i)
            arguments << QString::fromWCharArray(larges[i]);
        ::LocalFree(larges);
        return arguments;
    }
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void ecrireSortie(Sortie sortie, const QString &texte)
{
    const DWORD quelle = sortie == Sortie::Erreurs ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE h = ::GetStdHandle(quelle);
    // A window program typed in a console has no output of its own: it
    // writes to the console it was started from, if any.
    if ((h == nullptr || h == INVALID_HANDLE_VALUE)
        && (::AttachConsole(ATTACH_PARENT_PROCESS) || ::GetLastError() == ERROR_ACCESS_DENIED)) {
        static HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr);
        h = console;
    }
    if (h == nullptr || h == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    if (::GetConsoleMode(h, &mode)) {
        const std::wstring large = texte.toStdWString();
        DWORD ecrits = 0;
        ::WriteConsoleW(h, large.data(), DWORD(large.size()), &ecrits, nullptr);
        return;
    }
    const QByteArray octets = texte.toUtf8();
    qsizetype fait = 0;
    while (fait < octets.size()) {
        DWORD ecrits = 0;
        if (!::WriteFile(h, octets.constData() + fait, DWORD(octets.size() - fait), &ecrits, nullptr) || ecrits == 0)
            return;
        fait += ecrits;
    }
}

qint64 Systeme::processus() const { return qint64(::GetCurrentProcessId()); }

bool Systeme::processusVivant(qint64 pid) const
{
    if (pid <= 0 || pid > qint64(MAXDWORD))
        return false;
    if (DWORD(pid) == ::GetCurrentProcessId())
        return true;
    const windows::Poignee p(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid)));
    if (!p.valide())
        // Another user's process: it exists. A number no process has: gone.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    return ::GetExitCodeProcess(p.h, &code) && code == STILL_ACTIVE;
}

qint64 Systeme::ecrire(Descripteur f, const char *octets, qint64 taille, std::error_code &erreur)
{
    DWORD ecrit = 0;
    const DWORD morceau = DWORD(std::min<qint64>(taille, 1 << 30));
    if (!::WriteFile(reinterpret_cast<HANDLE>(f), octets, morceau, &ecrit, nullptr)) {
        erreur = windows::derniere();
        return -1;
    }
    return qint64(ecrit);
}

std::error_code Systeme::synchroniser(Descripteur f)
{
    return ::FlushFileBuffers(reinterpret_cast<HANDLE>(f)) ? std::error_code() : windows::derniere();
}

// A rename reaches the disk with the rename itself (MOVEFILE_WRITE_THROUGH):
// a folder has nothing more to sync.
std::error_code Systeme::synchroniserDossier(const QByteArray &) { return {}; }

// The rights are the folder's (inherited access lists), not the file's.
std::error_code Systeme::changerDroits(Descripteur, int) { return std::make_error_code(std::errc::not_supported); }

std::error_code Systeme::renommer(const QByteArray &source, const QByteArray &cible)
{
    return ::MoveFileExW(windows::large(source).c_str(), windows::large(cible).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : windows::derniere();
}

bool Systeme::fichiersSansNom() const { return false; }

} // namespace systeme
