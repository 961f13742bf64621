#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the MSI from an installed tree: wixl-heat lists its files, wixl
# packs them with packaging/windows/tavelune.wxs.in (configured by CMake).
#   msi.sh SCENE DOSSIER_WXS SORTIE.msi
# wixl finds the files by paths relative to the folder it runs in (never by
# absolute ones): it runs in DOSSIER_WXS.
set -euo pipefail
scene="$1" wxs="$2" sortie="$(realpath -m "$3")"
(cd "$scene" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
    sed "s|^|$scene/|" |
    wixl-heat -p "$scene/" --component-group Fichiers --var var.Scene --directory-ref INSTALLDIR --win64 \
        >"$wxs/fichiers.wxs"
cd "$wxs"
wixl -a x64 -D Win64=yes -D Scene="$(realpath --relative-to=. "$scene")" -o "$sortie" tavelune.wxs fichiers.wxs
