#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tavelune and its tests, starts the X
# server and the sound server the tests speak to, and runs every test with
# ctest: first the normal build (unit, widget and end-to-end tests), then the
# unit and widget tests again under AddressSanitizer and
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

cmake -S "$racine" -B "$racine/build-tests" -DCMAKE_BUILD_TYPE=Debug -DTAVELUNE_BENCH=ON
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

# The same unit and widget tests under the sanitizers.
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAVELUNE_SANITIZE=ON
cmake --build "$racine/build-asan" -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$racine/build-asan" && ctest --output-on-failure --no-tests=error -j1 -LE e2e)

# The Debian package, built by the README's steps and checked by lintian,
# appstreamcli and desktop-file-validate.
"$racine/tools/verifier-paquet.sh"
