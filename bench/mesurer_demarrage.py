#!/usr/bin/env python3
"""Starts a program and measures the time until its first top-level window
is mapped on the X server, and its resident memory at that moment.

    mesurer_demarrage.py PROGRAM [WORKING_FOLDER]

Prints one line: "<milliseconds> <VmRSS in kB>". The program is killed
afterwards. The watch is a MapNotify event on the root window, taken from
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


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: mesurer_demarrage.py PROGRAM [WORKING_FOLDER]")
    programme = sys.argv[1]
    dossier = sys.argv[2] if len(sys.argv) == 3 else None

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
    finally:
        processus.send_signal(signal.SIGTERM)
        try:
            processus.wait(5)
        except subprocess.TimeoutExpired:
            processus.kill()
            processus.wait()
    print(f"{(fin - debut) * 1000:.1f} {memoire}")


if __name__ == "__main__":
    main()
