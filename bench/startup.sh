#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the time from launching Tavelune to its window being
# mapped on the X server, and the resident memory (VmRSS) at that moment,
# beside two yardsticks built with the same flags and run interleaved with
# it, so that each figure is a ratio to floors measured in the same run:
#   - startup_bare.cpp: an empty Qt main window of the same size;
#   - startup_floor.cpp: a Qt window that shows what the welcome screen
#     shows (two menus, three French labels, one picture), the fair floor.
# The libraries mapped at that moment are counted too, and libpulse must be
# none of them: no sound plays on the welcome screen. Last, the processor
# time the program uses while left alone on the welcome screen.
#
#   bench/startup.sh [RUNS]      (12 by default)
#
# Builds what it needs in build-bench (Release, TAVELUNE_BENCH=ON) and starts
# an X server (Xvfb) of its own. Each run of Tavelune starts in a fresh empty
# folder, as on a first start: the data folder is created, no pupil listed.
# With TAVELUNE_BENCH_TABLE set to a file, the summary rows are added to it
# for bench/run.sh's table.
set -euo pipefail
# Decimal points in the figures the tools below read and write.
export LC_NUMERIC=C
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $TAVELUNE_RUN_PACKAGES $TAVELUNE_TEST_PACKAGES $TAVELUNE_BENCH_PACKAGES
runs="${1:-12}"

construction="$racine/build-bench"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTAVELUNE_BENCH=ON -DTAVELUNE_TESTS=OFF >/dev/null
cmake --build "$construction" -j2 --target tavelune startup_bare startup_floor >/dev/null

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
programme() {
    case $1 in
    nu) echo "$construction/bench/startup_bare" ;;
    plancher) echo "$construction/bench/startup_floor" ;;
    tavelune) echo "$construction/tavelune" ;;
    esac
}

# One run of each first, not counted: it brings the libraries and fonts into
# the page cache, as on a machine where Qt programs have run before.
for cas in nu plancher tavelune; do
    mkdir -p "$travail/chaud-$cas" && mesurer "$(programme $cas)" "$travail/chaud-$cas" >/dev/null
done

: >"$travail/nu" && : >"$travail/plancher" && : >"$travail/tavelune"
for i in $(seq 1 "$runs"); do
    for cas in nu plancher tavelune; do
        mkdir -p "$travail/essai-$cas-$i"
        mesurer "$(programme $cas)" "$travail/essai-$cas-$i" >>"$travail/$cas"
    done
done

# mediane FILE COLUMN
mediane() {
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# etendue FILE COLUMN DIVISOR: "min–max" of a column
etendue() {
    sort -n -k"$2","$2" "$1" | awk -v c="$2" -v d="$3" 'NR == 1 { min = $c } { max = $c } END {
        printf "%.1f–%.1f", min / d, max / d }'
}
rapport() { echo "scale=2; $1 / $2" | bc -l | sed 's/^\./0./'; }

tnu=$(mediane "$travail/nu" 1) && tpl=$(mediane "$travail/plancher" 1)
mnu=$(mediane "$travail/nu" 2) && mpl=$(mediane "$travail/plancher" 2)
printf '%-22s %11s %13s %8s %8s %11s %13s %8s %8s %5s\n' "" "temps (ms)" "min–max" "÷ nue" "÷ plancher" \
    "VmRSS (Mio)" "min–max" "÷ nue" "÷ plancher" "libs"
for cas in nu plancher tavelune; do
    case $cas in nu) nom="fenêtre Qt nue" ;; plancher) nom="plancher (accueil Qt)" ;; tavelune) nom="Tavelune" ;; esac
    t=$(mediane "$travail/$cas" 1) && m=$(mediane "$travail/$cas" 2)
    printf '%-22s %11s %13s %8s %8s %11.1f %13s %8s %8s %5s\n' "$nom" "$t" "$(etendue "$travail/$cas" 1 1)" \
        "$(rapport "$t" "$tnu")" "$(rapport "$t" "$tpl")" "$(echo "$m / 1024" | bc -l)" \
        "$(etendue "$travail/$cas" 2 1024)" "$(rapport "$m" "$mnu")" "$(rapport "$m" "$mpl")" \
        "$(mediane "$travail/$cas" 3)"
done
echo "($runs lancements de chacun, entrelacés ; fenêtre affichée = MapNotify reçu du serveur X ; $(nproc) cœurs)"

pulse=$(awk '{ s += $4 } END { print s + 0 }' "$travail/tavelune")
if [ "$pulse" -ne 0 ]; then
    echo "ERREUR : libpulse était chargée à l'affichage de la fenêtre ($pulse lancements sur $runs)." >&2
    exit 1
fi
echo "libpulse chargée à l'affichage : jamais ($runs lancements)."

# Left alone on the welcome screen, the program must use no processor time.
repos=$(mkdir -p "$travail/repos" && mesurer --repos=5 "$(programme tavelune)" "$travail/repos" | awk '{ print $5 }')
echo "Processeur au repos sur l'accueil : $repos ms en 5 s."

if [ -n "${TAVELUNE_BENCH_TABLE:-}" ]; then
    printf 'Processeur au repos sur l'"'"'accueil (ms en 5 s)\t%s\t%s–%s\tbut 0\n' "$repos" "$repos" "$repos" \
        >>"$TAVELUNE_BENCH_TABLE"
    t=$(mediane "$travail/tavelune" 1) && m=$(mediane "$travail/tavelune" 2)
    printf 'Démarrage jusqu'"'"'à la fenêtre (ms)\t%s\t%s\t%s × plancher, %s × nue (but ≤ 1,15 × plancher)\n' \
        "$t" "$(etendue "$travail/tavelune" 1 1)" "$(rapport "$t" "$tpl")" "$(rapport "$t" "$tnu")" >>"$TAVELUNE_BENCH_TABLE"
    printf 'Mémoire à la fenêtre (Mio)\t%.1f\t%s\t%s × plancher, %s × nue (but ≤ 1,2 × plancher)\n' \
        "$(echo "$m / 1024" | bc -l)" "$(etendue "$travail/tavelune" 2 1024)" "$(rapport "$m" "$mpl")" \
        "$(rapport "$m" "$mnu")" >>"$TAVELUNE_BENCH_TABLE"
fi
