// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/son.h"

namespace media {

namespace {
LecteurSon *lecteurInstalle = nullptr;
} // namespace

LecteurSon &lecteurSon()
{
    if (lecteurInstalle)
        return *lecteurInstalle;
    static const std::unique_ptr<LecteurSon> systeme = creerLecteurSysteme();
    return *systeme;
}

void installerLecteurSon(LecteurSon *l) { lecteurInstalle = l; }

} // namespace media
