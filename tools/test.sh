#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, builds Tavelune and its
# tests with warnings as errors, starts the X server and the sound server the
# tests speak to, and runs every test with ctest: first the normal build
# (unit, widget and end-to-end tests), then the fuzz targets' seed corpus,
# then the unit and widget tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer; last, builds the Debian package and checks it.
# Any failure fails the whole command.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $TAVELUNE_RUN_PACKAGES $TAVELUNE_TEST_PACKAGES

jobs="$(nproc)"
export TAVELUNE_ARTIFACTS="${TAVELUNE_ARTIFACTS:-$racine/artifacts}"
mkdir -p "$TAVELUNE_ARTIFACTS"

# The tests run in the French locale (tests/CMakeLists.txt); the C library
# must know it, or the program would run in another.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf8'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i fr_FR -c -f UTF-8 fr_FR.UTF-8
fi

cmake -S "$racine" -B "$racine/build-tests" -DCMAKE_BUILD_TYPE=Debug -DTAVELUNE_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$racine/build-tests" --target format-check
cmake --build "$racine/build-tests" -j"$jobs"

# The X server for the end-to-end tests: a display of our own, no window
# manager.
xvfb_pid=""
pulse_started=""
nettoyer() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$pulse_started" ] && "$racine/tools/pulse-test-server.sh" stop >/dev/null 2>&1 || true
}
trap nettoyer EXIT

source "$racine/tools/xvfb.sh"
demarrer_xvfb 91 120
export DISPLAY="$affichage"

# The sound server: PulseAudio with a null sink on a socket of its own.
eval "$("$racine/tools/pulse-test-server.sh")"
pulse_started=1
[ -n "${PULSE_SERVER:-}" ] || { echo "Le serveur de son de test n'a pas démarré." >&2; exit 1; }

(cd "$racine/build-tests" && ctest --output-on-failure --no-tests=error -j1)

# The fuzz targets, built with clang, replay their seed corpus (tools/fuzz.sh
# runs them for longer).
cmake -S "$racine" -B "$racine/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DTAVELUNE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$racine/build-fuzz" -j"$jobs"
(cd "$racine/build-fuzz" && ctest --output-on-failure --no-tests=error -j1)

# The same unit and widget tests under the sanitizers.
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAVELUNE_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$racine/build-asan" -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# System libraries keep some memory to the end (D-Bus above all); our own
# leaks still fail.
export LSAN_OPTIONS="suppressions=$racine/tools/lsan.supp:print_suppressions=0"
# Unit and widget tests, and the random-input run of the real window on the
# X server (label hasard).
(cd "$racine/build-asan" && ctest --output-on-failure --no-tests=error -j1 -LE e2e)

# The Debian package, built by the README's steps and checked by lintian,
# appstreamcli and desktop-file-validate.
"$racine/tools/verifier-paquet.sh"
