#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A longer random-input run of the real window (tests/outils/singe.cpp) in
# the sanitizer build, on an X server of its own. The test command runs a
# short one.
#   tools/hasard.sh [SECONDS] [SEED]
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
secondes="${1:-600}"
graine="${2:-$RANDOM}"

# The sanitizer build of the test command: clang and its linker.
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DCMAKE_BUILD_TYPE=Debug -DTAVELUNE_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$racine/build-asan" -j"$(nproc)" --target singe >/dev/null

xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
source "$racine/tools/xvfb.sh"
demarrer_xvfb 91 120
export DISPLAY="$affichage" QT_QPA_PLATFORM=xcb LANG=fr_FR.UTF-8 LC_ALL=C.UTF-8
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$racine/tools/lsan.supp:print_suppressions=0"
"$racine/build-asan/tests/singe" "$secondes" "$graine"
