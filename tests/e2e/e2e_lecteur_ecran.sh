#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it: a private session bus with the
# accessibility bus, the program started with its accessibility always on,
# a game begun with the keyboard, then the objects read and one bead
# pressed through the bus (atspi.py). What a screen reader then says is
# checked with Orca itself in e2e_orca.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"
for outil in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$outil" >/dev/null || echec "outil manquant : $outil (voir TAVELUNE_TEST_PACKAGES dans tools/deps.sh)"
done
# pyatspi comes with the system's Python, whatever python3 comes first on the
# PATH.
PY=/usr/bin/python3
"$PY" -c 'import pyatspi' 2>/dev/null || echec "module python pyatspi manquant (paquet python3-pyatspi)"

# The session bus of this scenario alone; the accessibility bus is started
# by it on the first request.
BUS_PID=""
arreter_bus() { [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true; }
# e2e_fin reads the scenario's exit code from $?; a failing "(exit $code)"
# alone would end the trap under set -e before it cleans up.
trap 'code=$?; arreter_bus; (exit $code) || e2e_fin; e2e_fin' EXIT
mapfile -t bus < <(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS="${bus[0]}"
BUS_PID="${bus[1]}"
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] && [ -n "$BUS_PID" ] || echec "le bus de session n'a pas démarré"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir -p "$TRAVAIL/$DONNEES"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve Zoé)"
lancer
touche Down # the first pupil of the list
attendre_titre " Morvane. Tu es Zoé et tu joues au niveau 1."
touche Tab Tab Return
boite_attendue "Place correctement les boules du boulier" 5
sleep 0.3
touche Return
lire_nombre() {
    NOMBRE=$(nombre_a_placer)
    [[ "$NOMBRE" =~ ^[1-9]$ ]]
}
attendre 5 lire_nombre || echec "aucun nombre à placer lisible"
note "nombre à placer : $NOMBRE"
"$PY" "$E2E_DIR/atspi.py" "$PID" "$NOMBRE" || echec "le lecteur d'écran ne voit pas ce qu'il faut"
capture "$TMPIMG/ecran.png"
[ "$(lire_boulier "$TMPIMG/ecran.png")" = 5 ] || echec "la boule pressée par le bus n'est pas descendue à l'écran"
