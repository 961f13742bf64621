#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the spoken sounds of media/sons/ with espeak-ng and sox.
#
# Every sound is French speech, mono, 16-bit PCM at 44,100 Hz, with a plain
# 44-byte header, and lasts exactly the number of samples the program's
# catalogue gives it: the speech is cut free of espeak's own silences, levelled,
# started after a short breath, then padded with silence to that length (or
# spoken slightly faster first, should it not fit).
#
# Usage: tools/make-sounds.sh [output-folder]   (default: media/sons)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/media/sons}
mkdir -p "$out"

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing (tools/paquets.txt, packages marked medias)" >&2; exit 1; }
done

# A female French voice, slow enough for a young pupil.
voice=fr+f3
rate=44100
lead=0.12          # seconds of silence before the first word
tail_margin=0.10   # at least this much silence is left after the last word

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make NAME SAMPLES WORDS_PER_MINUTE TEXT [LEAD TAIL_MARGIN]
make() {
    local name=$1 samples=$2 speed=$3 text=$4 lead=${5:-$lead} tail_margin=${6:-$tail_margin}
    local raw=$work/$name-raw.wav speech=$work/$name-speech.wav

    espeak-ng -v "$voice" -s "$speed" -w "$raw" "$text"

    # Cut the leading and trailing silences, level the peaks to -3 dBFS
    # (no clipping, some headroom) and convert to the target format.
    # -R seeds sox's dither with a fixed number: the same text gives the same
    # file, so a new run over unchanged texts changes nothing in git.
    sox -R "$raw" -r "$rate" -c 1 -b 16 -e signed-integer "$speech" \
        silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse \
        norm -3

    local have room
    have=$(soxi -s "$speech")
    room=$(awk -v n="$samples" -v r="$rate" -v l="$lead" -v t="$tail_margin" \
        'BEGIN { printf "%d", n - (l + t) * r }')
    local effects=()
    if (( have > room )); then
        # Too long: speak a little faster, keeping the pitch.
        effects+=(tempo -s "$(awk -v h="$have" -v r="$room" 'BEGIN { printf "%.4f", h / r * 1.01 }')")
    fi

    local timed=$work/$name-timed.wav
    sox -R "$speech" "$timed" "${effects[@]}" pad "$lead"
    local spoken
    spoken=$(soxi -s "$timed")
    # sox writes no LIST chunk for a fresh PCM file, so the header stays 44 bytes.
    sox -R "$timed" -r "$rate" -c 1 -b 16 -e signed-integer "$out/$name.wav" \
        pad 0 "$((samples - spoken))s"

    local got
    got=$(soxi -s "$out/$name.wav")
    if (( got != samples )); then
        echo "make-sounds: $name.wav has $got samples, expected $samples" >&2
        exit 1
    fi
    echo "$name.wav: $got samples, speech $(awk -v h="$have" -v r="$rate" 'BEGIN { printf "%.2f", h / r }') s"
}

make bien       45568  130 "Bravo !"
make encore    131072  120 "Essaie encore."
make consigne1 158208  120 "Place les boules pour montrer le nombre écrit."
make consigne2 223744  120 "Regarde le boulier, puis écris le nombre qu'il montre."

# The pieces of the end screen's sentence ("Tu as 14 points. Encore 7 pour
# passer au niveau 4."), put end to end by the program: little silence
# around each, so that the sentence flows. The numbers are made of the
# words French builds them from (window/paroles.cpp).
piece() { make "$1" "$2" 130 "$3" 0.03 0.06; }
piece tu_as           24832 "Tu as"
piece point           23808 "point."
piece points          23808 "points."
piece encore_n        28160 "Encore"
piece pour_passer     60928 "pour passer au niveau"
piece pour_reussir    89344 "pour réussir le dernier niveau."
piece tu_passes      104192 "Bravo ! Tu passes au niveau"
piece dernier_niveau 138752 "Bravo ! Tu as réussi le dernier niveau."
piece entraine        66304 "Continue à t'entraîner !"
piece nombre0         29696 "zéro"
piece nombre1         18688 "un"
piece nombre2         19456 "deux"
piece nombre3         24832 "trois"
piece nombre4         21504 "quatre"
piece nombre5         21760 "cinq"
piece nombre6         21504 "six"
piece nombre7         20992 "sept"
piece nombre8         19200 "huit"
piece nombre9         22272 "neuf"
piece nombre10        18176 "dix"
piece nombre11        20480 "onze"
piece nombre12        21248 "douze"
piece nombre13        25344 "treize"
piece nombre14        30976 "quatorze"
piece nombre15        22784 "quinze"
piece nombre16        23808 "seize"
piece nombre17        26112 "dix-sept"
piece nombre18        27648 "dix-huit"
piece nombre19        31232 "dix-neuf"
piece nombre20        23040 "vingt"
piece nombre30        23040 "trente"
piece nombre40        27904 "quarante"
piece nombre50        31488 "cinquante"
piece nombre60        33024 "soixante"
piece nombre80        37120 "quatre-vingt"
piece nombre100       23040 "cent"
piece et_un           25088 "et un"
piece et_onze         26368 "et onze"
