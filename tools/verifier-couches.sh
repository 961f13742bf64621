#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the layers stay apart, as the folders show them:
#   rules/    Qt Core only: no header of the operating system or of the sound
#             server, no sleep, no clock read, nothing of the layers above;
#   system/   every call to the operating system, its headers only in the
#             folder of each system (system/posix/, ...); nothing above it;
#   window/   the window and its toolkit layer: TForm1's members are defined
#             here and nowhere else; nothing of the program's start;
#   app/      the program's start.
# The tests, benchmarks and fuzz targets may reach any layer.
# Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

echecs=0
# interdit MESSAGE REGEX PATHSPEC...: fails on every line of the given files
# that matches the extended regular expression.
interdit() {
    local message="$1" motif="$2"
    shift 2
    local trouve
    if trouve="$(git grep -nE "$motif" -- "$@")"; then
        echo "$message :" >&2
        echo "$trouve" >&2
        echecs=$((echecs + 1))
    fi
}

en_tetes_systeme='#include <(unistd|fcntl|dirent|signal|poll|pwd|dlfcn|windows|winbase|winerror|winreg|mmsystem|shellapi|shlobj|io)\.h>|#include <(sys|pulse|linux)/|#include <csignal>'
interdit "En-tête du système hors de system/" "$en_tetes_systeme" \
    'rules/*.cpp' 'rules/*.h' 'window/*.cpp' 'window/*.h' 'app/*.cpp' 'app/*.h' \
    ':(glob)system/*.h' ':(glob)system/*.cpp'
interdit "Attente ou lecture de l'horloge dans les règles" \
    'sleep|QThread|currentDateTime|currentSecsSinceEpoch|currentMSecsSinceEpoch|QElapsedTimer|QDeadlineTimer|std::chrono::(system|steady)_clock' \
    'rules/*.cpp' 'rules/*.h'
interdit "Les règles incluent une couche au-dessus d'elles ou Qt Gui" \
    '#include "(system|window|app)/|#include <Qt(Gui|Widgets)|#include <Q(Widget|Painter|Pixmap|Image|Color|Font)>' \
    'rules/*.cpp' 'rules/*.h'
interdit "La couche système inclut la fenêtre ou le démarrage" '#include "(window|app)/' 'system/*.cpp' 'system/*.h'
interdit "La fenêtre inclut le démarrage" '#include "app/' 'window/*.cpp' 'window/*.h'
interdit "Membre de TForm1 défini hors de window/" '^[^/]*TForm1::[A-Za-z0-9_]+\(' \
    ':(exclude)window/' ':(exclude)tests/' ':(exclude)bench/' '*.cpp'

if [ "$echecs" -gt 0 ]; then
    echo "Couches mélangées : $echecs règle(s) enfreinte(s)." >&2
    exit 1
fi
echo "Couches vérifiées : règles, système, fenêtre, démarrage."
