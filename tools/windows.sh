#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows lane: Tavelune cross-built for 64-bit Windows with MinGW-w64
# against Qt for Windows (built once by tools/qt-windows.sh, then taken from
# its cache), its tests run under Wine, and its two installers made,
# installed silently under Wine, started and uninstalled.
#
#   tools/windows.sh [BUILD_DIR]     (default build-windows)
#
# Stages, each ending with "== stage : N s": Qt for Windows, the cross
# build, a Wine prefix of the lane's own (never the user's), the in-process
# tests (ctest, through Wine on Qt's offscreen platform), a whole game in
# the real window under Wine on Xvfb, and the installers. One wineserver
# stays up for the whole lane. Any failure fails the lane.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
construction="${1:-$racine/build-windows}"
jobs="$(nproc)"

debut_etape=0
nom_etape=""
etape() {
    [ -z "$nom_etape" ] || fin_etape
    nom_etape="$1"
    debut_etape=$SECONDS
    echo "== windows : $nom_etape"
}
fin_etape() {
    echo "== windows : $nom_etape : $((SECONDS - debut_etape)) s"
    nom_etape=""
}

# shellcheck disable=SC2086
installer_paquets $TAVELUNE_WINDOWS_PACKAGES
# The packages the tests and the game read with (the fonts of the offscreen
# platform, poppler for the PDF, the X server, the sound server, the OCR):
# the test command installs them beside its builds and names, in
# TAVELUNE_SERVEURS, the file that says they are there; alone, the lane
# installs them itself.
if [ -z "${TAVELUNE_SERVEURS:-}" ]; then
    # shellcheck disable=SC2086
    installer_paquets $TAVELUNE_RUN_PACKAGES $TAVELUNE_TEST_PACKAGES
fi

etape "Qt pour Windows"
# At a lower priority: beside the test command's Linux lanes, whose
# end-to-end tests answer the screen in time, it takes what they leave.
qt="$(nice -n 10 "$racine/tools/qt-windows.sh" | tail -n 1)"
[ -f "$qt/.complet" ] || { echo "Qt pour Windows n'a pas été construit." >&2; exit 1; }
export TAVELUNE_QT_WINDOWS="$qt"

etape "construction Windows"
cmake -S "$racine" -B "$construction" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine >/dev/null
# The build and the tests under Wine below the Linux lanes' priority, whose
# end-to-end tests answer the screen and the screen reader in time.
nice -n 10 cmake --build "$construction" -j"$jobs"

etape "préfixe Wine"
travail="$(mktemp -d /tmp/tavelune-windows.XXXXXX)"
export WINEPREFIX="$travail/wine"
# Wine links the prefix's Documents folder to the home folder: one of the
# lane's own, so that no test writes in the user's.
export HOME="$travail/maison"
mkdir -p "$HOME"
export WINEARCH=win64 WINEDEBUG=-all
# No prompt for the .NET and HTML engines, which the program never uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Qt's libraries and the MinGW run-time, for the tests that run from the
# build folder (the installed program has them beside it).
mingw="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
pthread="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
export WINEPATH="Z:$qt/bin;Z:$mingw;Z:$pthread"
export WINEQT_PLUGIN_PATH="Z:$qt/plugins"
# The offscreen platform draws with the fonts of a folder.
export WINEQT_QPA_FONTDIR="Z:/usr/share/fonts/truetype/liberation"
xvfb_pid=""
pulse_lance=""
arreter() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$pulse_lance" ] || "$racine/tools/pulse-test-server.sh" stop >/dev/null 2>&1 || true
    rm -rf "$travail"
}
trap arreter EXIT
# One server for the whole lane, started before the prefix is made (a
# second one would not start): each program starts in a fraction of a
# second instead of a few.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot --init >/dev/null 2>&1
# The French system the pupils' computers run: Wine takes its locale from
# LANG and LC_ALL.
export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8

etape "tests sous Wine"
if [ -n "${TAVELUNE_SERVEURS:-}" ]; then
    until [ -e "$TAVELUNE_SERVEURS" ]; do sleep 1; done
fi
(cd "$construction" && nice -n 10 ctest --output-on-failure --no-tests=error -j"$jobs")

etape "partie sous Wine"
# A sound server of the lane's own: what its sink hears is the Windows
# program alone.
export TAVELUNE_PULSE_DIR="$travail/son"
eval "$("$racine/tools/pulse-test-server.sh")"
pulse_lance=1
[ -n "${PULSE_SERVER:-}" ] || { echo "Le serveur de son de la voie Windows n'a pas démarré." >&2; exit 1; }
source "$racine/tools/xvfb.sh"
demarrer_xvfb 140 180
export DISPLAY="$affichage"
# What the sink plays, recorded through its monitor during the game.
parec --device=@DEFAULT_MONITOR@ --raw --format=s16le --channels=1 --rate=44100 >"$travail/son.raw" &
ecoute=$!
# The keyboard game of the Linux scenarios, played by the Windows program.
TAVELUNE_WINE_PROGRAMME="$construction/app/tavelune.exe" \
    bash "$racine/tests/e2e/e2e_clavier.sh" "$racine/tests/e2e/windows/tavelune-wine"
kill "$ecoute" 2>/dev/null || true
wait "$ecoute" 2>/dev/null || true
# The instruction and the replies, played by PlaySoundW through Wine's
# PulseAudio driver, were heard: the loudest sample is far above silence.
crete="$(python3 -c 'import sys, array; a = array.array("h"); a.frombytes(open(sys.argv[1], "rb").read()[: (1 << 30) & ~1]); print(max((abs(x) for x in a), default=0))' "$travail/son.raw")"
echo "son de la partie : crête $crete sur 32767"
[ "$crete" -gt 3000 ] || { echo "ÉCHEC : la partie sous Wine n'a fait entendre aucun son (crête $crete)." >&2; exit 1; }

etape "installateurs"
(cd "$construction" && cpack -G NSIS >/dev/null && cmake --build . --target msi >/dev/null)
bash "$racine/tests/e2e/windows/installateurs.sh" \
    "$construction/tavelune-1.0.0-win64.exe" "$construction/tavelune-1.0.0-win64.msi"
fin_etape
