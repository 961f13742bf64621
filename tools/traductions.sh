#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of the shown texts, i18n/tavelune_*.ts, kept up to date
# with the sources by Qt's lupdate:
#   tools/traductions.sh             adds the new texts to every file (then
#                                    translate them, in Qt Linguist or any
#                                    editor) and drops those gone;
#   tools/traductions.sh --verifier  changes nothing (the test command).
# Either fails while a text lacks its translation: a file not up to date
# with the sources, or a message still unfinished. The French file holds
# only the plural forms: French is the language the texts are written in.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)" || {
    echo "lupdate introuvable (paquet qt6-l10n-tools)." >&2
    exit 1
}
verifier=0
[ "${1:-}" = "--verifier" ] && verifier=1

dossier=i18n
if [ "$verifier" -eq 1 ]; then
    dossier="$(mktemp -d /tmp/tavelune-traductions.XXXXXX)"
    trap 'rm -rf "$dossier"' EXIT
    cp i18n/*.ts "$dossier/"
fi

echecs=0
for ts in "$dossier"/tavelune_*.ts; do
    code="$(basename "$ts" .ts)"
    code="${code#tavelune_}"
    options=(-I . -locations none -no-obsolete -source-language fr_FR -silent)
    if [ "$code" = fr ]; then
        options+=(-target-language fr_FR -pluralonly)
    else
        options+=(-target-language "$code")
    fi
    # Its own warnings (a tr() outside a class it knows) go to the output.
    "$lupdate" "${options[@]}" rules system window app -ts "$ts" 2>&1 | grep -v 'lacks Q_OBJECT' >&2 || true
    if [ "$verifier" -eq 1 ] && ! cmp -s "$ts" "i18n/$(basename "$ts")"; then
        echo "i18n/$(basename "$ts") n'est pas à jour : lancez tools/traductions.sh puis traduisez :" >&2
        diff "i18n/$(basename "$ts")" "$ts" | grep '^>.*<source>' >&2 || true
        echecs=$((echecs + 1))
    fi
    if grep -n -B2 'type="unfinished"' "$ts" | grep '<source>' >&2; then
        echo "Textes sans traduction dans $(basename "$ts") (ci-dessus)." >&2
        echecs=$((echecs + 1))
    fi
done
if [ "$echecs" -gt 0 ]; then
    exit 1
fi
echo "Traductions vérifiées : $(ls i18n/*.ts | wc -l) fichiers, chaque texte montré traduit."
