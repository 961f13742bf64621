// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/systeme.h"

#include <QDateTime>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

namespace systeme {

namespace {
Systeme *installe = nullptr;
} // namespace

// The clock, the waits and the computer's name are Qt's on every system;
// the rest of the real implementation is each system's own
// (system/posix/systeme.cpp, system/windows/systeme.cpp).
qint64 Systeme::maintenantMs() const { return QDateTime::currentMSecsSinceEpoch(); }

void Systeme::patienter(int millisecondes) { QThread::msleep(ulong(std::max(millisecondes, 0))); }

QByteArray Systeme::hote() const
{
    static const QByteArray nom = [] {
        const QByteArray brut = QSysInfo::machineHostName().toUtf8();
        QByteArray propre;
        for (const char c : brut) {
            if (propre.size() == 32)
                break;
            const bool garde =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
            propre += garde ? c : '_';
        }
        return propre.isEmpty() ? QByteArray("inconnu") : propre;
    }();
    return nom;
}

Systeme &systeme()
{
    if (installe)
        return *installe;
    static Systeme reel;
    return reel;
}

Remplacement::Remplacement(Systeme &remplacant) : precedent_(installe) { installe = &remplacant; }

Remplacement::~Remplacement() { installe = precedent_; }

} // namespace systeme
