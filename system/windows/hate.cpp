// SPDX-License-Identifier: GPL-3.0-or-later
// The request to hurry a game, on Windows: an event named after the process,
// "Local\tavelune-hate-PID", set by a test scenario.
#include "system/horloge.h"
#include "system/windows/windows.h"

namespace {

HANDLE evenement = nullptr;

std::wstring nomDeLEvenement(DWORD pid) { return L"Local\\tavelune-hate-" + std::to_wstring(pid); }

} // namespace

namespace horloge {

void ecouterLaHate()
{
    if (evenement)
        return;
    evenement = ::CreateEventW(nullptr, TRUE, FALSE, nomDeLEvenement(::GetCurrentProcessId()).c_str());
}

bool hateDemandee() { return evenement && ::WaitForSingleObject(evenement, 0) == WAIT_OBJECT_0; }

void oublierLaHate()
{
    if (evenement)
        ::ResetEvent(evenement);
}

bool demanderLaHate(qint64 pid)
{
    if (pid <= 0 || pid > qint64(MAXDWORD))
        return false;
    const windows::Poignee e(::OpenEventW(EVENT_MODIFY_STATE, FALSE, nomDeLEvenement(DWORD(pid)).c_str()));
    return e.valide() && ::SetEvent(e.h);
}

} // namespace horloge
