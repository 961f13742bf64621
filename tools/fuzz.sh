#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each libFuzzer target for a given time (seconds, 60 by default) on a
# copy of its seed corpus, then prints one line per target: runs, coverage
# (edges and features), new inputs kept, and findings (crash, leak, timeout
# files). Builds the targets with clang in build-fuzz first.
#   tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
duree="${1:-60}"
shift || true
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(resultats noms parametres liste)

cmake -S "$racine" -B "$racine/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DTAVELUNE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build-fuzz" -j"$(nproc)" >/dev/null

travail="$(mktemp -d /tmp/tavelune-fuzz.XXXXXX)"
printf '%-12s %12s %8s %10s %8s %s\n' cible exécutions arêtes traits nouveaux trouvailles
echec=0
for cible in "${cibles[@]}"; do
    mkdir -p "$travail/$cible/corpus" "$travail/$cible/trouvailles"
    cp "$racine/fuzz/corpus/$cible/"* "$travail/$cible/corpus/"
    journal="$travail/$cible/journal"
    set +e
    (cd "$travail/$cible/trouvailles" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$racine/build-fuzz/fuzz/fuzz_$cible" -max_total_time="$duree" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=2048 "$travail/$cible/corpus" >"$journal" 2>&1)
    statut=$?
    set -e
    executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo 0)
    derniere=$(grep -E '^#[0-9]+' "$journal" | tail -1)
    aretes=$(echo "$derniere" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || echo 0)
    traits=$(echo "$derniere" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || echo 0)
    nouveaux=$(grep -o 'stat::new_units_added: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo 0)
    trouvailles=$(find "$travail/$cible/trouvailles" -type f | wc -l)
    printf '%-12s %12s %8s %10s %8s %s\n' "$cible" "$executions" "$aretes" "$traits" "$nouveaux" "$trouvailles"
    if [ "$statut" -ne 0 ] || [ "$trouvailles" -ne 0 ]; then
        echec=1
        echo "  trouvailles et journal : $travail/$cible" >&2
        tail -30 "$journal" >&2
    fi
done
[ "$echec" -eq 0 ] && rm -rf "$travail"
exit "$echec"
