#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program and measures the time until its first top-level window
is mapped on the X server, and its resident memory at that moment.

    mesurer_demarrage.py [--repos=SECONDS] PROGRAM [WORKING_FOLDER]

Prints one line: "<milliseconds> <VmRSS in kB> <shared libraries mapped>
<libpulse mapped: 0 or 1>", and with --repos a fifth field: the processor
time in milliseconds the program used while left alone on its first screen
for that many seconds (from one second after the window appeared). The
program is killed afterwards. The watch is a MapNotify event on the root window, taken from
the server itself, so no polling delay is added to the measure.
"""
import ctypes
import os
import select
import signal
import subprocess
import sys
import time

# The X bindings the end-to-end tests use.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import x11 as liaison_x  # noqa: E402

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19


def vmrss(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for ligne in status:
            if ligne.startswith("VmRSS:"):
                return int(ligne.split()[1])
    return -1


def bibliotheques(pid):
    """The shared libraries mapped in the process, by file name."""
    noms = set()
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        for ligne in maps:
            champs = ligne.split(None, 5)
            if len(champs) == 6 and ".so" in os.path.basename(champs[5]):
                noms.add(os.path.basename(champs[5].strip()))
    return noms


def temps_processeur_ms(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        champs = stat.read().rsplit(")", 1)[1].split()
    # utime and stime, fields 14 and 15 of the line, in clock ticks.
    return (int(champs[11]) + int(champs[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def main():
    arguments = sys.argv[1:]
    repos = None
    if arguments and arguments[0].startswith("--repos="):
        repos = float(arguments.pop(0).split("=", 1)[1])
    if len(arguments) not in (1, 2):
        sys.exit("usage: mesurer_demarrage.py [--repos=SECONDS] PROGRAM [WORKING_FOLDER]")
    programme = arguments[0]
    dossier = arguments[1] if len(arguments) == 2 else None

    x11 = liaison_x.bibliotheque()
    affichage = liaison_x.ouvrir(x11, "mesurer_demarrage.py")
    x11.XSelectInput(affichage, x11.XDefaultRootWindow(affichage), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(affichage, 0)
    fd = x11.XConnectionNumber(affichage)

    debut = time.monotonic()
    processus = subprocess.Popen([programme], cwd=dossier, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    evenement = liaison_x.XEvent()
    fin = None
    try:
        while fin is None:
            while x11.XPending(affichage):
                x11.XNextEvent(affichage, ctypes.byref(evenement))
                if evenement.type == MAP_NOTIFY and not evenement.xmap.override_redirect:
                    fin = time.monotonic()
                    break
            if fin is not None:
                break
            if processus.poll() is not None:
                sys.exit(f"mesurer_demarrage.py: {programme} ended before showing a window")
            if time.monotonic() - debut > 30:
                sys.exit(f"mesurer_demarrage.py: no window from {programme} in 30 s")
            select.select([fd], [], [], 0.5)
        memoire = vmrss(processus.pid)
        libs = bibliotheques(processus.pid)
        cpu_repos = None
        if repos is not None:
            time.sleep(1)
            avant = temps_processeur_ms(processus.pid)
            time.sleep(repos)
            cpu_repos = temps_processeur_ms(processus.pid) - avant
    finally:
        processus.send_signal(signal.SIGTERM)
        try:
            processus.wait(5)
        except subprocess.TimeoutExpired:
            processus.kill()
            processus.wait()
    pulse = int(any(nom.startswith("libpulse") for nom in libs))
    ligne = f"{(fin - debut) * 1000:.1f} {memoire} {len(libs)} {pulse}"
    if cpu_repos is not None:
        ligne += f" {cpu_repos:.0f}"
    print(ligne)


if __name__ == "__main__":
    main()
