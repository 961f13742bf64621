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

# make NAME SAMPLES WORDS_PER_MINUTE TEXT
make() {
    local name=$1 samples=$2 speed=$3 text=$4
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
