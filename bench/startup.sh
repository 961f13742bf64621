#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the time from launching Tavelune to its window being
# mapped on the X server, median of 10 runs, beside an empty Qt main window
# of the same size built with the same flags (startup_bare.cpp), and the
# resident memory (VmRSS) of each at that moment.
#
#   bench/startup.sh [RUNS]
#
# Builds what it needs in build-bench (Release, TAVELUNE_BENCH=ON) and starts
# an X server (Xvfb) of its own. Each run of Tavelune starts in a fresh empty
# folder, as on a first start: the data folder is created, no pupil listed.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $TAVELUNE_RUN_PACKAGES $TAVELUNE_TEST_PACKAGES
runs="${1:-10}"

construction="$racine/build-bench"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTAVELUNE_BENCH=ON -DTAVELUNE_TESTS=OFF >/dev/null
cmake --build "$construction" -j"$(nproc)" --target tavelune startup_bare >/dev/null

xvfb_pid=""
travail="$(mktemp -d /tmp/tavelune-bench.XXXXXX)"
nettoyer() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$travail"
}
trap nettoyer EXIT
source "$racine/tools/xvfb.sh"
demarrer_xvfb 121 150
export DISPLAY="$affichage"
# No sound plays at start-up; keep the program away from any sound server.
unset PULSE_SERVER

mesurer() { python3 "$racine/bench/mesurer_demarrage.py" "$@"; }

# One run of each first, not counted: it brings the libraries and fonts into
# the page cache, as on a machine where Qt programs have run before.
mesurer "$construction/bench/startup_bare" "$travail" >/dev/null
mkdir -p "$travail/chaud" && mesurer "$construction/tavelune" "$travail/chaud" >/dev/null

: >"$travail/nu" && : >"$travail/tavelune"
for i in $(seq 1 "$runs"); do
    mesurer "$construction/bench/startup_bare" "$travail" >>"$travail/nu"
    mkdir -p "$travail/essai$i"
    mesurer "$construction/tavelune" "$travail/essai$i" >>"$travail/tavelune"
done

# mediane FILE COLUMN
mediane() {
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
etendue() { sort -n -k1,1 "$1" | awk 'NR == 1 { min = $1 } { max = $1 } END { printf "%s–%s", min, max }'; }

printf '%-22s %14s %16s %16s\n' "" "médiane (ms)" "min–max (ms)" "VmRSS (Mio)"
for cas in nu tavelune; do
    case $cas in nu) nom="fenêtre Qt nue" ;; tavelune) nom="Tavelune" ;; esac
    rss_kio=$(mediane "$travail/$cas" 2)
    printf '%-22s %14s %16s %16.1f\n' "$nom" "$(mediane "$travail/$cas" 1)" "$(etendue "$travail/$cas")" \
        "$(echo "$rss_kio / 1024" | bc -l)"
done
echo "($runs lancements chacun, fenêtre affichée = MapNotify reçu du serveur X ; $(nproc) cœurs)"
