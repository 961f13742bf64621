# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an X server (Xvfb) of our own on the first free display between
# two numbers, and waits until it answers. Sourced by tools/test.sh and
# bench/startup.sh. Sets `affichage` (":N") and `xvfb_pid`.
#   demarrer_xvfb FIRST LAST
demarrer_xvfb() {
    affichage=""
    local n
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            affichage=":$n"
            break
        fi
    done
    [ -n "$affichage" ] || { echo "Aucun numéro d'affichage X libre." >&2; return 1; }
    # -noreset: the server does not reset when its last client leaves; a
    # program that connected during such a reset would fail to start.
    Xvfb "$affichage" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 1 50); do
        if xdpyinfo -display "$affichage" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    echo "Xvfb n'a pas démarré." >&2
    return 1
}
