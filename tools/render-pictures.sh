#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the pictures of media/images/ from their SVG sources in media/src/.
#
# rsvg-convert draws each picture at its exact size; ImageMagick then writes it
# again as PNG32 so that every file is 8-bit RGBA (colour type 6) whether or not
# the picture uses transparency, and drops the time stamps so that a new render
# of an unchanged source gives the same bytes.
#
# Usage: tools/render-pictures.sh [NAME...]   (default: every media/src/*.svg)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
src=$here/media/src
out=$here/media/images
mkdir -p "$out"

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "render-pictures: $tool is missing (tools/paquets.txt, packages marked medias)" >&2; exit 1; }
done

if (( $# )); then
    names=("$@")
else
    names=()
    for f in "$src"/*.svg; do names+=("$(basename "$f" .svg)"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for name in "${names[@]}"; do
    svg=$src/$name.svg
    # The picture's size is the one its SVG declares on the root element.
    read -r w h < <(sed -n 's/.*<svg[^>]* width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$svg" | head -n 1)
    [[ -n ${w:-} && -n ${h:-} ]] || { echo "render-pictures: no width/height in $svg" >&2; exit 1; }
    rsvg-convert --width "$w" --height "$h" --format png "$svg" --output "$work/$name.png"
    # The bead is kept unfiltered and uncompressed (stored deflate blocks),
    # which decodes about three times faster than a compressed one for a few
    # more bytes.
    fast=()
    if [[ $name == boule ]]; then
        fast=(-define png:compression-level=0 -define png:compression-filter=0 -define png:compression-strategy=0)
    fi
    convert "$work/$name.png" -strip -define png:exclude-chunks=date,time "${fast[@]}" "PNG32:$out/$name.png"
    echo "$name.png: ${w}x$h"
done

# The Windows program's and installers' icon, from the same source as the
# Linux menu's, at the sizes Windows shows.
if (( ! $# )) || [[ " $* " == *" icone "* ]]; then
    ico=$here/packaging/windows/tavelune.ico
    mkdir -p "$(dirname "$ico")"
    for taille in 16 24 32 48 64 256; do
        rsvg-convert --width "$taille" --height "$taille" --format png "$src/icone.svg" --output "$work/icone-$taille.png"
    done
    convert "$work"/icone-{16,24,32,48,64,256}.png -strip "$ico"
    echo "tavelune.ico: 16 à 256"
fi
