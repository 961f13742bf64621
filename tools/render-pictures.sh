#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the pictures of media/images/ from their SVG sources in media/src/,
# and for another language those with words on them, the words in that
# language, into media/LANGUAGE/images/ under the same names.
#
# rsvg-convert draws each picture at its exact size; ImageMagick then writes it
# again as PNG32 so that every file is 8-bit RGBA (colour type 6) whether or not
# the picture uses transparency, and drops the time stamps so that a new render
# of an unchanged source gives the same bytes.
#
# Usage: tools/render-pictures.sh [--langue LANGUAGE] [NAME...]
#   (default: French, every media/src/*.svg; LANGUAGE: fr or en)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
src=$here/media/src
language=fr
if [[ ${1:-} == --langue ]]; then
    language=${2:?render-pictures: --langue needs a language}
    shift 2
fi

# Each language's words for the French words on the pictures, as pairs.
case $language in
fr) words=() ;;
en) words=(Commencer Start Valider Check) ;;
*)
    echo "render-pictures: no words for the language $language (fr, en)" >&2
    exit 1
    ;;
esac
if [[ $language == fr ]]; then out=$here/media/images; else out=$here/media/$language/images; fi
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
    if (( ${#words[@]} )); then
        # Only the pictures with one of the words: the others are the same
        # in every language.
        cp "$svg" "$work/$name.svg"
        for ((i = 0; i < ${#words[@]}; i += 2)); do
            sed -i "s|>${words[i]}</text>|>${words[i + 1]}</text>|" "$work/$name.svg"
        done
        cmp -s "$svg" "$work/$name.svg" && continue
        svg=$work/$name.svg
    fi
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
