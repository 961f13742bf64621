// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Windows implementation's files share; included by them only.
#include <QByteArray>
#include <QString>

#include <string>
#include <system_error>

#include <windows.h>

namespace windows {

// The error of the system's code `code` (GetLastError()), in the generic
// category the layer's interfaces use: a file not found is
// no_such_file_or_directory on every system.
std::error_code erreur(DWORD code);
inline std::error_code derniere() { return erreur(::GetLastError()); }

// The UTF-16 name the calls take for a path of the layer (UTF-8 bytes, '/'
// or '\\' between folders): absolute, with the "\\?\" prefix when long, so
// that a class folder deep in a school server's tree is reachable too.
std::wstring large(const QByteArray &chemin);
std::wstring large(const QString &chemin);

// A name of the system (UTF-16) in the layer's bytes, UTF-8.
QByteArray utf8(const wchar_t *nom);

// Milliseconds since 1970 UTC of a file time.
qint64 millisecondes(const FILETIME &t);

// A handle closed when it goes out of scope.
struct Poignee {
    HANDLE h = INVALID_HANDLE_VALUE;
    Poignee() = default;
    explicit Poignee(HANDLE p) : h(p) {}
    ~Poignee() { fermer(); }
    Poignee(const Poignee &) = delete;
    Poignee &operator=(const Poignee &) = delete;
    bool valide() const { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    // Closes it now: false when the close reported an error (a network
    // share may report a failed write only then).
    bool fermer()
    {
        if (!valide())
            return true;
        const bool fait = ::CloseHandle(h) != 0;
        h = INVALID_HANDLE_VALUE;
        return fait;
    }
};

} // namespace windows
