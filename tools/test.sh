#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, builds Tavelune and its
# tests with warnings as errors, starts the X server and the sound server the
# tests speak to, and runs every test with ctest: the normal build's unit,
# widget and end-to-end tests; the fuzz targets' seed corpus; the unit and
# widget tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
# it runs the README's command that builds and starts the program
# (tools/run.sh, asked only for the version); it makes the Debian package
# from the normal build and checks it; and it
# builds Tavelune for Windows, runs its tests and a game under Wine, and
# installs its two installers there (tools/windows.sh; the first run on a
# machine builds Qt for Windows, later ones reuse it).
# Any failure fails the whole command.
#
# The packages the builds need are installed first; those that only run the
# tests and check the package install in the background while the program
# builds, and are waited for before the first test.
#
# The normal build is a Release build by the default compiler: it compiles
# the program exactly as the README's package steps do, and cpack packs it.
# The sanitizer and fuzz builds use clang (its precompiled headers cost next
# to nothing to load) and its linker lld. Three lanes run side by side. The
# longest, the sanitizer build and its tests, starts first, beside the
# normal build, at a lower priority: it takes what the normal build leaves
# of the processors, then what the normal build's tests leave, as the
# end-to-end tests mostly wait on the screen and on spoken sounds (and get
# the processors first when they need them). Once the normal build is done,
# its tests run, and beside them the package check, then the fuzz build and
# its seed corpus. The last two lanes write to logs printed when they end.
#
# Each stage ends with a line "== stage : N s (processeur M s)": its
# wall-clock time and the processor time of what it ran.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"

# --- Timing of the stages --------------------------------------------------
# processeur PID: the processor time of the finished children of that shell,
# in hundredths of a second: fields 16 and 17 of /proc/PID/stat.
processeur() {
    local stat
    read -r stat </proc/"$1"/stat
    local -a champs
    read -r -a champs <<<"${stat##*) }"
    echo $(((champs[13] + champs[14]) * 100 / $(getconf CLK_TCK)))
}
microsecondes() {
    local t=${EPOCHREALTIME/[.,]/}
    echo "$((10#$t))"
}
depart_total="$(microsecondes)"
etape_nom="" etape_debut="" etape_processeur=""
# etape NAME: ends the stage under way, if any, and begins this one.
etape() {
    [ -z "$etape_nom" ] || fin_etape
    etape_nom="$1"
    etape_debut="$(microsecondes)"
    local moi=$BASHPID # this shell or lane, not the $(...) below
    etape_processeur="$(processeur "$moi")"
    echo "== $etape_nom"
}
fin_etape() {
    local moi=$BASHPID
    local duree=$((($(microsecondes) - etape_debut + 500000) / 1000000))
    local cpu=$((($(processeur "$moi") - etape_processeur + 50) / 100))
    echo "== $etape_nom : $duree s (processeur $cpu s)"
    etape_nom=""
}

jobs="$(nproc)"
export TAVELUNE_ARTIFACTS="${TAVELUNE_ARTIFACTS:-$racine/artifacts}"
mkdir -p "$TAVELUNE_ARTIFACTS"
export CMAKE_GENERATOR=Ninja
journaux="$(mktemp -d /tmp/tavelune-test.XXXXXX)"

# What the builds need first; the packages that only run the tests and
# check the package (the screen reader, the OCR, the X server, lintian...)
# install while the program builds, and are waited for before the first
# test.
etape paquets
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $TAVELUNE_TEST_BUILD_PACKAGES
# The Windows lane's packages and Qt's source come first: its build is the
# longest of all.
{
    statut=0
    # shellcheck disable=SC2086
    installer_paquets $TAVELUNE_WINDOWS_PACKAGES && "$racine/tools/qt-windows.sh" --source || statut=$?
    echo "$statut" >"$journaux/paquets-windows"
    # shellcheck disable=SC2086
    installer_paquets $TAVELUNE_RUN_PACKAGES $TAVELUNE_TEST_PACKAGES
} >"$journaux/paquets" 2>&1 &
paquets_pid=$!
# The sound server's folder: one of this run's own, so that another test
# command running meanwhile keeps its server.
export TAVELUNE_PULSE_DIR="$journaux/son"

# The tests run in the French locale (tests/CMakeLists.txt), those of the
# English program in the British one; the C library must know them, or the
# program would run in another.
for langue in fr_FR en_GB; do
    if ! locale -a 2>/dev/null | grep -qix "$langue.utf8"; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo localedef -i "$langue" -c -f UTF-8 "$langue.UTF-8"
    fi
done

etape configuration
cmake -S "$racine" -B "$racine/build-tests" -DCMAKE_BUILD_TYPE=Release -DTAVELUNE_BENCH=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake -S "$racine" -B "$racine/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DTAVELUNE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DTAVELUNE_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$racine/build-tests" --target format-check
"$racine/tools/verifier-couches.sh"
"$racine/tools/traductions.sh" --verifier

# The X server of the random-input run (each end-to-end scenario starts one
# of its own), no window manager; the sound server, PulseAudio with a null
# sink on a socket of its own. The lanes are ended with them on the way out.
xvfb_pid=""
pulse_started=""
voies=()
arreter_arbre() {
    local enfant
    for enfant in $(ps -o pid= --ppid "$1" 2>/dev/null); do arreter_arbre "$enfant"; done
    kill "$1" 2>/dev/null || true
}
# relever PID: the lane of that shell back to the normal priority, its
# running processes and so every one they start (as root; elsewhere it stays
# lower, which only costs time).
relever() {
    local enfant
    for enfant in $(ps -o pid= --ppid "$1" 2>/dev/null); do relever "$enfant"; done
    renice -n 0 -p "$1" >/dev/null 2>&1 || true
}
nettoyer() {
    local voie
    for voie in "${voies[@]}"; do arreter_arbre "$voie"; done
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$pulse_started" ]; then "$racine/tools/pulse-test-server.sh" stop >/dev/null 2>&1 || true; fi
    rm -rf "$journaux"
}
trap nettoyer EXIT

fin_etape

# Lane 4: Windows (tools/windows.sh), from the start: Qt for Windows,
# built on a fresh machine, is the longest build of all; then the cross
# build, its tests under Wine, a game in the real window under Wine, the
# installers. Its game waits for the sound server of the main shell.
(
    until [ -e "$journaux/paquets-windows" ]; do sleep 1; done
    [ "$(cat "$journaux/paquets-windows")" = 0 ] || { echo "Les paquets de Windows n'ont pas pu être installés." >&2; exit 1; }
    TAVELUNE_SERVEURS="$journaux/serveurs" "$racine/tools/windows.sh" "$racine/build-windows"
) >"$journaux/windows" 2>&1 &
voies+=($!)

# Lane 2: the unit and widget tests and a short random-input run of the real
# window on the X server (label hasard) under the sanitizers. Its build runs
# at a lower priority (nice) while the normal build and its tests run, then
# at the normal one.
(
    etape "construction sanitizers"
    nice -n 10 cmake --build "$racine/build-asan" -j"$jobs"
    etape "tests sanitizers"
    # The X server and the sound server, once the main shell has them.
    until [ -e "$journaux/serveurs" ]; do sleep 1; done
    # shellcheck disable=SC1091
    source "$journaux/serveurs"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # System libraries keep some memory to the end (D-Bus above all); our
    # own leaks still fail.
    export LSAN_OPTIONS="suppressions=$racine/tools/lsan.supp:print_suppressions=0"
    (cd "$racine/build-asan" && ctest --output-on-failure --no-tests=error -j"$jobs" -LE e2e)
    fin_etape
) >"$journaux/sanitizers" 2>&1 &
voies+=($!)

etape "construction normale"
cmake --build "$racine/build-tests" -j"$jobs"

# The packages of the tests, then the servers they speak to.
etape "paquets des tests"
statut=0
wait "$paquets_pid" || statut=$?
cat "$journaux/paquets"
[ "$statut" -eq 0 ] || { echo "Les paquets des tests n'ont pas pu être installés." >&2; exit 1; }
source "$racine/tools/xvfb.sh"
demarrer_xvfb 91 120
export DISPLAY="$affichage"
eval "$("$racine/tools/pulse-test-server.sh")"
pulse_started=1
[ -n "${PULSE_SERVER:-}" ] || { echo "Le serveur de son de test n'a pas démarré." >&2; exit 1; }
{
    echo "export DISPLAY=$DISPLAY"
    echo "export PULSE_SERVER=$PULSE_SERVER"
} >"$journaux/serveurs.tmp"
mv "$journaux/serveurs.tmp" "$journaux/serveurs"
fin_etape

# Lane 3, at the lower priority too: the README's run command; the Debian
# package, made by cpack from the normal build, checked by lintian, appstreamcli and
# desktop-file-validate; then the fuzz targets, built with clang, replay
# their seed corpus (tools/fuzz.sh runs them for longer).
(
    # The README's first command, as a newcomer types it: it builds the
    # program in its own folder and starts it (here only to print the
    # version, which needs no display).
    etape "commande de lancement"
    version="$(nice -n 10 "$racine/tools/run.sh" --version | tail -n 1)"
    echo "$version"
    grep -q "^Tavelune $(sed -n 's/^project(Tavelune VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")" <<<"$version" \
        || { echo "tools/run.sh n'a pas démarré le programme." >&2; exit 1; }
    etape "paquet"
    nice -n 10 "$racine/tools/verifier-paquet.sh" "$racine/build-tests"
    etape "construction fuzz"
    nice -n 10 cmake --build "$racine/build-fuzz" -j"$jobs"
    etape "tests fuzz"
    (cd "$racine/build-fuzz" && ctest --output-on-failure --no-tests=error -j"$jobs")
    fin_etape
) >"$journaux/paquet" 2>&1 &
voies+=($!)

# Lane 1, here: every test of the normal build. The end-to-end scenarios
# run each on an X server of its own and wait more than they compute: one
# more at a time than there are processors. ctest starts the longest first.
echecs=()
etape "tests normaux (unitaires, widgets, bout en bout)"
(cd "$racine/build-tests" && ctest --output-on-failure --no-tests=error -j"$((jobs + 1))") || echecs+=("tests normaux")
fin_etape
# On an idle machine the sanitizer build is done by now; on a machine busy
# with other builds it would starve behind them: back to the normal priority.
relever "${voies[1]}"

for voie in 0 1 2; do
    nom=("Windows" "sanitizers" "paquet et fuzz")
    journal=("$journaux/windows" "$journaux/sanitizers" "$journaux/paquet")
    statut=0
    wait "${voies[$voie]}" || statut=$?
    echo "== --- ${nom[$voie]} ---"
    cat "${journal[$voie]}"
    [ "$statut" -eq 0 ] || echecs+=("${nom[$voie]}")
done
voies=()

echo "== total : $((($(microsecondes) - depart_total + 500000) / 1000000)) s"
if [ ${#echecs[@]} -gt 0 ]; then
    echo "ÉCHEC : $(printf '%s, ' "${echecs[@]}" | sed 's/, $//')" >&2
    exit 1
fi
