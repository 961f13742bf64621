#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, through the accessibility bus.

    atspi.py PID NUMBER
        Finds the application of that process on the bus and checks that the
        21 beads are check boxes named by deck, rod and worth, the start,
        validate and loudspeaker pictures push buttons with their names, and
        that the number to set is a label named "Nombre à placer : NUMBER".
        Then presses the units' upper bead next to the beam through the bus,
        as a screen reader's user does, and checks that it is now checked
        and its name tells it touches the beam. Prints what it found and
        exits 1 on the first mismatch.
"""
import sys
import time

import pyatspi

TIGES = {"unités": 1, "dizaines": 10, "centaines": 100}


def nom_de_boule(numero, tige):
    """Beads 1 to 5 are the lower deck from the beam, 7 and 6 the upper."""
    haut = numero >= 6
    rang = 8 - numero if haut else numero
    rang = "1re" if rang == 1 else f"{rang}e"
    return f"{rang} boule du {'haut' if haut else 'bas'} des {tige}, vaut {(5 if haut else 1) * TIGES[tige]}"


def application(pid):
    fin = time.time() + 15
    while time.time() < fin:
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            app = bureau.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    sys.exit("ÉCHEC : le programme n'apparaît pas sur le bus d'accessibilité")


def parcourir(objet, trouves, profondeur=0):
    if objet is None or profondeur > 30:
        return
    trouves.append((objet.getRoleName(), objet.name, objet))
    for i in range(objet.childCount):
        parcourir(objet.getChildAtIndex(i), trouves, profondeur + 1)


def main():
    pid, nombre = int(sys.argv[1]), sys.argv[2]
    trouves = []
    parcourir(application(pid), trouves)
    vus = {(role, nom) for role, nom, _ in trouves}

    attendus = {("push button", "Commencer"), ("push button", "Valider"),
                ("push button", "Écouter la consigne"), ("label", f"Nombre à placer : {nombre}")}
    for tige in TIGES:
        for n in range(1, 8):
            attendus.add(("check box", nom_de_boule(n, tige)))
    manquants = sorted(attendus - vus)
    if manquants:
        for role, nom in sorted(vus):
            print(f"  vu : {role} « {nom} »", file=sys.stderr)
        sys.exit(f"ÉCHEC : absents du bus : {manquants}")
    print(f"{len(attendus)} noms et rôles attendus trouvés parmi {len(trouves)} objets")

    boule = next(o for role, nom, o in trouves if nom == nom_de_boule(7, "unités"))
    action = boule.queryAction()
    # Qt gives the action's name capitalised, "Press".
    noms = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in noms:
        sys.exit(f"ÉCHEC : la boule n'offre pas l'action « press » ({noms})")
    action.doAction(noms.index("press"))
    fin = time.time() + 5
    touche = nom_de_boule(7, "unités") + ", touche la barre"
    while boule.name != touche or not boule.getState().contains(pyatspi.STATE_CHECKED):
        if time.time() > fin:
            sys.exit(f"ÉCHEC : après « press », la boule s'appelle « {boule.name} »")
        time.sleep(0.1)
    print("« press » par le bus a descendu la boule haute des unités contre la barre")


if __name__ == "__main__":
    main()
