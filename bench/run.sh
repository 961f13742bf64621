#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs every one of them, then the
# start-up benchmark, and ends with a short table: each figure's median, its
# spread and its ratio to its floor or aim. Most benchmarks are repeated ten
# times; the game one plays a real game of nearly two minutes, so once; the
# memory one plays 1,000 proposals, so three times. The whole run takes
# about four minutes once built. Extra arguments go to every benchmark
# program (say --benchmark_filter=clic).
#
# The sound benchmark plays to the private test server of
# tools/pulse-test-server.sh, started here in $TAVELUNE_PULSE_DIR.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $TAVELUNE_RUN_PACKAGES $TAVELUNE_TEST_PACKAGES $TAVELUNE_BENCH_PACKAGES

construction="$racine/build-bench"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTAVELUNE_BENCH=ON -DTAVELUNE_TESTS=OFF
cmake --build "$construction" -j2

resultats="$(mktemp -d /tmp/tavelune-mesures.XXXXXX)"
pulse_lance=""
nettoyer() {
    [ -n "$pulse_lance" ] && "$racine/tools/pulse-test-server.sh" stop >/dev/null 2>&1 || true
    rm -rf "$resultats"
}
trap nettoyer EXIT
eval "$("$racine/tools/pulse-test-server.sh")"
pulse_lance=1

repetitions() {
    case $1 in
    bench_horloge) echo 1 ;;
    bench_memoire) echo 3 ;;
    *) echo 10 ;;
    esac
}
# Least measured time of each repetition. The abacus benchmarks let the
# window paint between iterations, outside the measure: at Google
# Benchmark's usual half second a repetition would paint for several seconds.
duree_min() {
    case $1 in
    bench_boulier) echo 0.05 ;;
    bench_eleves) echo 0.1 ;;
    *) echo 0.5 ;;
    esac
}

debut=$SECONDS
trouves=0
for programme in "$construction"/bench/bench_*; do
    [ -f "$programme" ] && [ -x "$programme" ] || continue
    trouves=$((trouves + 1))
    nom="$(basename "$programme")"
    echo "== $nom"
    depart=$SECONDS
    # The programs open the real window offscreen; no display is needed.
    QT_QPA_PLATFORM=offscreen "$programme" --benchmark_repetitions="$(repetitions "$nom")" \
        --benchmark_min_time="$(duree_min "$nom")" --benchmark_display_aggregates_only=true \
        --benchmark_out="$resultats/$nom.json" --benchmark_out_format=json "$@"
    echo "($nom : $((SECONDS - depart)) s)"
done
[ "$trouves" -gt 0 ] || { echo "Aucun programme de mesure trouvé." >&2; exit 1; }

# The class overview's peak memory on a folder holding a 2 GB file, beside
# the same folder without it: one process each.
echo "== bench_bilan : mémoire crête"
for mode in --memoire-sans --memoire-2go; do
    QT_QPA_PLATFORM=offscreen "$construction/bench/bench_bilan" "$mode"
done

echo "== démarrage"
depart=$SECONDS
TAVELUNE_BENCH_TABLE="$resultats/demarrage.tsv" "$racine/bench/startup.sh" 12
echo "(démarrage : $((SECONDS - depart)) s)"

echo
echo "== Résumé ($((SECONDS - debut)) s de mesures, $(nproc) cœurs)"
python3 "$racine/bench/tableau.py" "$resultats"
