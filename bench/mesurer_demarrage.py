#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program and measures the time until its first top-level window
is mapped on the X server, and its resident memory at that moment.

    mesurer_demarrage.py PROGRAM [WORKING_FOLDER]

Prints one line: "<milliseconds> <VmRSS in kB>". The program is killed
afterwards. The watch is a MapNotify event on the root window, taken from
the server itself, so no polling delay is added to the measure.
"""
import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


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

    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

    affichage = x11.XOpenDisplay(None)
    if not affichage:
        sys.exit("mesurer_demarrage.py: cannot open the X display")
    x11.XSelectInput(affichage, x11.XDefaultRootWindow(affichage), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(affichage, 0)
    fd = x11.XConnectionNumber(affichage)

    debut = time.monotonic()
    processus = subprocess.Popen([programme], cwd=dossier, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    evenement = XEvent()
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
