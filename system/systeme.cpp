// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/systeme.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>

namespace systeme {

namespace {
Systeme *installe = nullptr;
} // namespace

// The clock and the waits are Qt's on every system; the rest of the real
// implementation is each system's own (system/posix/systeme.cpp).
qint64 Systeme::maintenantMs() const { return QDateTime::currentMSecsSinceEpoch(); }

void Systeme::patienter(int millisecondes) { QThread::msleep(ulong(std::max(millisecondes, 0))); }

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
