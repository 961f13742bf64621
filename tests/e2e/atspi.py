#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, through the accessibility bus.

    atspi.py PID NUMBER
        Finds the application of that process on the bus and checks that the
        21 beads, the start, validate and loudspeaker pictures are push
        buttons with their names, and that the number to set is a label
        named "Nombre à placer : NUMBER". Then presses bead 7 of the units
        through the bus, as a screen reader's user does, and checks that its
        name tells it is now against the beam. Prints what it found and exits
        1 on the first mismatch.
"""
import sys
import time

import pyatspi

TIGES = {"unite": "unités", "dizai": "dizaines", "centa": "centaines"}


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
    for tige in TIGES.values():
        for n in range(1, 8):
            attendus.add(("push button", f"Boule {n} des {tige}, au repos"))
    manquants = sorted(attendus - vus)
    if manquants:
        for role, nom in sorted(vus):
            print(f"  vu : {role} « {nom} »", file=sys.stderr)
        sys.exit(f"ÉCHEC : absents du bus : {manquants}")
    print(f"{len(attendus)} noms et rôles attendus trouvés parmi {len(trouves)} objets")

    boule = next(o for role, nom, o in trouves if nom == "Boule 7 des unités, au repos")
    action = boule.queryAction()
    # Qt gives the action's name capitalised, "Press".
    noms = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in noms:
        sys.exit(f"ÉCHEC : la boule n'offre pas l'action « press » ({noms})")
    action.doAction(noms.index("press"))
    fin = time.time() + 5
    while boule.name != "Boule 7 des unités, contre la barre":
        if time.time() > fin:
            sys.exit(f"ÉCHEC : après « press », la boule s'appelle « {boule.name} »")
        time.sleep(0.1)
    print("« press » par le bus a descendu la boule 7 des unités contre la barre")


if __name__ == "__main__":
    main()
