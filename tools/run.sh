#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tavelune and starts it. The pupils' data
# folder (Eleves/MIRVO/) is created under the current directory.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
# shellcheck disable=SC2086
installer_paquets $TAVELUNE_BUILD_PACKAGES $TAVELUNE_RUN_PACKAGES
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELUNE_TESTS=OFF
cmake --build "$racine/build" -j"$(nproc)"
exec "$racine/build/app/tavelune" "$@"
