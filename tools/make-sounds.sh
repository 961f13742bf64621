#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the spoken sounds of media/sons/ (French) and media/LANGUAGE/sons/
# (each other language) with espeak-ng and sox.
#
# Every sound is speech, mono, 16-bit PCM at 44,100 Hz, with a plain 44-byte
# header, and lasts exactly the number of samples given here. The sounds of
# a game last as long in every language, so that a game's timing never
# depends on its language. The speech is cut free of espeak's own silences,
# levelled, started after a short breath, then padded with silence to that
# length (or spoken slightly faster first, should it not fit).
#
# Usage: tools/make-sounds.sh [LANGUAGE [output-folder]]
#   LANGUAGE: fr (the default, into media/sons) or en (into media/en/sons)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
language=${1:-fr}

# Each language: its voice (female, slow enough for a young pupil) and the
# texts of bien, encore, consigne1 and consigne2, in that order.
case $language in
fr)
    voice=fr+f3
    texts=("Bravo !" "Essaie encore." "Place les boules pour montrer le nombre écrit."
        "Regarde le boulier, puis écris le nombre qu'il montre.")
    default_out=$here/media/sons
    ;;
en)
    voice=en-gb+f3
    texts=("Well done!" "Try again." "Set the beads to show the number written."
        "Look at the abacus, then write the number it shows.")
    default_out=$here/media/en/sons
    ;;
*)
    echo "make-sounds: no texts for the language $language (fr, en)" >&2
    exit 1
    ;;
esac
out=${2:-$default_out}
mkdir -p "$out"

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing (tools/paquets.txt, packages marked medias)" >&2; exit 1; }
done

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

make bien       45568  130 "${texts[0]}"
make encore    131072  120 "${texts[1]}"
make consigne1 158208  120 "${texts[2]}"
make consigne2 223744  120 "${texts[3]}"

# The pieces of the end screen's sentence ("Tu as 14 points. Encore 7 pour
# passer au niveau 4."), put end to end by the program in its language's
# order (window/paroles.cpp): little silence around each, so that the
# sentence flows. The numbers are made of the words each language builds
# them from. Each piece: its name, its samples, its words. Heard once the
# game is over, a piece may be longer than its French twin: its words are
# never hurried.
case $language in
fr)
    pieces=(
        tu_as           24832 "Tu as"
        point           23808 "point."
        points          23808 "points."
        encore_n        28160 "Encore"
        pour_passer     60928 "pour passer au niveau"
        pour_reussir    89344 "pour réussir le dernier niveau."
        tu_passes      104192 "Bravo ! Tu passes au niveau"
        dernier_niveau 138752 "Bravo ! Tu as réussi le dernier niveau."
        entraine        66304 "Continue à t'entraîner !"
        nombre0         29696 "zéro"
        nombre1         18688 "un"
        nombre2         19456 "deux"
        nombre3         24832 "trois"
        nombre4         21504 "quatre"
        nombre5         21760 "cinq"
        nombre6         21504 "six"
        nombre7         20992 "sept"
        nombre8         19200 "huit"
        nombre9         22272 "neuf"
        nombre10        18176 "dix"
        nombre11        20480 "onze"
        nombre12        21248 "douze"
        nombre13        25344 "treize"
        nombre14        30976 "quatorze"
        nombre15        22784 "quinze"
        nombre16        23808 "seize"
        nombre17        26112 "dix-sept"
        nombre18        27648 "dix-huit"
        nombre19        31232 "dix-neuf"
        nombre20        23040 "vingt"
        nombre30        23040 "trente"
        nombre40        27904 "quarante"
        nombre50        31488 "cinquante"
        nombre60        33024 "soixante"
        nombre80        37120 "quatre-vingt"
        nombre100       23040 "cent"
        et_un           25088 "et un"
        et_onze         26368 "et onze"
    )
    ;;
en)
    # English says 70 and 90 in words of their own, and "and" in "one
    # hundred and five"; it never says "et un", "et onze".
    pieces=(
        tu_as           33536 "You have"
        point           25600 "point."
        points          31488 "points."
        encore_n        28160 "more"
        pour_passer     60928 "to reach level"
        pour_reussir    89344 "to pass the last level."
        tu_passes      121856 "Well done! You go up to level"
        dernier_niveau 144896 "Well done! You have passed the last level."
        entraine        66304 "Keep practising!"
        nombre0         29696 "zero"
        nombre1         24064 "one"
        nombre2         21248 "two"
        nombre3         24832 "three"
        nombre4         26112 "four"
        nombre5         29184 "five"
        nombre6         26112 "six"
        nombre7         29696 "seven"
        nombre8         20480 "eight"
        nombre9         29184 "nine"
        nombre10        21760 "ten"
        nombre11        31488 "eleven"
        nombre12        27392 "twelve"
        nombre13        33536 "thirteen"
        nombre14        35328 "fourteen"
        nombre15        33280 "fifteen"
        nombre16        35840 "sixteen"
        nombre17        40192 "seventeen"
        nombre18        29184 "eighteen"
        nombre19        35840 "nineteen"
        nombre20        30464 "twenty"
        nombre30        29696 "thirty"
        nombre40        30976 "forty"
        nombre50        31488 "fifty"
        nombre60        33024 "sixty"
        nombre70        35840 "seventy"
        nombre80        37120 "eighty"
        nombre90        37120 "ninety"
        nombre100       32256 "hundred"
        et              22272 "and"
    )
    ;;
esac
for ((i = 0; i < ${#pieces[@]}; i += 3)); do
    make "${pieces[i]}" "${pieces[i + 1]}" 130 "${pieces[i + 2]}" 0.03 0.06
done
