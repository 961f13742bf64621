#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two things xdotool cannot do under a bare X server, for the end-to-end
scenarios.

    x11.py fermer WINDOW_ID
        Asks a window to close, as a window manager's close button does: sends
        it the WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol. There is
        no window manager to do it, and xdotool's windowclose destroys the
        window instead, which skips the program's own closing.

    x11.py tenir
        Holds a connection to the X server until killed, printing "ok" once
        connected. An X server started without -noreset resets whenever its
        last client leaves, and a program that connects during that reset
        fails to start. The test command starts its server with -noreset
        (tools/xvfb.sh); a scenario still keeps one connection open for its
        whole length, so that it runs on any other server too.

    x11.py clavier
        Gives each accented letter of French a key of its own in the
        server's keyboard map, before the program starts. xdotool types a
        letter the map lacks by binding it to a spare key for an instant, and
        a program slow to read that change (on a loaded machine) misses the
        letter; with a key of its own, nothing changes while typing.
"""
import ctypes
import ctypes.util
import signal
import sys


# The head every X event starts with.
ENTETE = [
    ("type", ctypes.c_int),
    ("serial", ctypes.c_ulong),
    ("send_event", ctypes.c_int),
    ("display", ctypes.c_void_p),
]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = ENTETE + [
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XMapEvent(ctypes.Structure):
    _fields_ = ENTETE + [
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("xmap", XMapEvent),
                ("pad", ctypes.c_long * 24)]


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "tenir":
        tenir()
    elif len(sys.argv) == 3 and sys.argv[1] == "fermer":
        fermer(int(sys.argv[2], 0))
    elif len(sys.argv) == 2 and sys.argv[1] == "clavier":
        clavier()
    else:
        sys.exit("usage: x11.py fermer WINDOW_ID | x11.py tenir | x11.py clavier")


def bibliotheque():
    """libX11 with the signatures of the calls this script and the start-up
    benchmark (bench/mesurer_demarrage.py) make."""
    nom = ctypes.util.find_library("X11") or "libX11.so.6"
    x11 = ctypes.CDLL(nom)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    return x11


def ouvrir(x11, qui="x11.py"):
    affichage = x11.XOpenDisplay(None)
    if not affichage:
        sys.exit(f"{qui}: cannot open the X display")
    return affichage


def tenir():
    x11 = bibliotheque()
    ouvrir(x11)
    print("ok", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        signal.pause()


def fermer(fenetre):
    x11 = bibliotheque()
    affichage = ouvrir(x11)
    evenement = XEvent()
    message = evenement.xclient
    message.type = 33  # ClientMessage
    message.send_event = 1
    message.window = fenetre
    message.message_type = x11.XInternAtom(affichage, b"WM_PROTOCOLS", 0)
    message.format = 32
    message.data[0] = x11.XInternAtom(affichage, b"WM_DELETE_WINDOW", 0)
    message.data[1] = 0  # CurrentTime
    if not x11.XSendEvent(affichage, fenetre, 0, 0, ctypes.byref(evenement)):
        sys.exit("x11.py: the message could not be sent")
    x11.XFlush(affichage)
    x11.XCloseDisplay(affichage)


# The accented letters of French, small, each with its capital on the same
# key (with Shift), as on a real keyboard.
LETTRES_ACCENTUEES = "àâçéèêëîïôùûüÿæœ"


def symbole(lettre):
    """The keysym of a letter: its code for Latin-1, else the Unicode range."""
    code = ord(lettre)
    return code if code <= 0xFF else 0x01000000 | code


def clavier():
    x11 = bibliotheque()
    affichage = ouvrir(x11)
    premier, dernier = ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(affichage, ctypes.byref(premier), ctypes.byref(dernier))
    nombre = dernier.value - premier.value + 1
    par_touche = ctypes.c_int()
    carte = x11.XGetKeyboardMapping(affichage, premier.value, nombre, ctypes.byref(par_touche))
    n = par_touche.value
    libres = [premier.value + i for i in range(nombre) if not any(carte[i * n + j] for j in range(n))]
    x11.XFree(carte)
    manquantes = [c for c in LETTRES_ACCENTUEES if not x11.XKeysymToKeycode(affichage, symbole(c))]
    # xdotool still needs a spare key for anything else it types.
    if len(manquantes) >= len(libres):
        sys.exit(f"x11.py: {len(libres)} free keys for {len(manquantes)} letters")
    for touche, c in zip(libres, manquantes):
        paire = (ctypes.c_ulong * 2)(symbole(c), symbole(c.upper()))
        x11.XChangeKeyboardMapping(affichage, touche, 2, paire, 1)
    x11.XSync(affichage, 0)
    x11.XCloseDisplay(affichage)


if __name__ == "__main__":
    main()
