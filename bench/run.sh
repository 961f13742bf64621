#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs every one of them, each reporting
# the mean, median and spread of ten repetitions. Extra arguments go to every
# benchmark program (say --benchmark_filter=clic).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $(paquets_pour mesurer)

construction="$racine/build-bench"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTAVELUNE_BENCH=ON -DTAVELUNE_TESTS=OFF
cmake --build "$construction" -j2

# The programs open the real window; no display is needed.
export QT_QPA_PLATFORM=offscreen
trouves=0
for programme in "$construction"/bench/bench_*; do
    [ -f "$programme" ] && [ -x "$programme" ] || continue
    trouves=$((trouves + 1))
    echo "== $(basename "$programme")"
    "$programme" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true "$@"
done
[ "$trouves" -gt 0 ] || { echo "Aucun programme de mesure trouvé." >&2; exit 1; }
