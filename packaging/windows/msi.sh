#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the MSI from an installed tree: wixl-heat lists its files, wixl
# packs them with packaging/windows/tavelune.wxs.in (configured by CMake).
#   msi.sh SCENE DOSSIER_WXS SORTIE.msi
set -euo pipefail
scene="$1" wxs="$2" sortie="$3"
(cd "$scene" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
    sed "s|^|$scene/|" |
    wixl-heat -p "$scene/" --component-group Fichiers --var var.Scene --directory-ref INSTALLDIR --win64 \
        >"$wxs/fichiers.wxs"
wixl -a x64 -D Scene="$scene" -o "$sortie" "$wxs/tavelune.wxs" "$wxs/fichiers.wxs"
