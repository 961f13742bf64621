// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player on Windows: the multimedia service's PlaySoundW, given
// the whole WAVE file image held in memory, on the calling thread, returning
// once the sound has ended. With no sound device it returns at once, silent.
#include "system/son.h"
#include "system/wav.h"

#include <QLoggingCategory>

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

// Silent unless asked for (QT_LOGGING_RULES="tavelune.son=true"): a missing
// sound device is no fault for the pupil, only a clue for a maintainer.
Q_LOGGING_CATEGORY(lcSon, "tavelune.son", QtCriticalMsg)

namespace media {

namespace {

class LecteurWindows final : public LecteurSon {
public:
    void jouer(const QByteArray &wav) override
    {
        // A file the service cannot play is refused here, as on every
        // system, rather than handed to it.
        if (!lireWav(wav)) {
            qCWarning(lcSon) << "son illisible :" << wav.size() << "octets";
            return;
        }
        // SND_NODEFAULT: no system beep in place of a sound that fails.
        if (!::PlaySoundW(reinterpret_cast<LPCWSTR>(wav.constData()), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT))
            qCWarning(lcSon) << "son non joué (pas de périphérique de sortie ?)";
    }
};

} // namespace

std::unique_ptr<LecteurSon> creerLecteurSysteme() { return std::make_unique<LecteurWindows>(); }

} // namespace media
