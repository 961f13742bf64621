#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A class of 25 registered from the school register's export with
# "tavelune --inscrire", then its overview on a 1366 x 768 laptop screen:
# the window inside the screen, its three buttons in sight, and at least
# ten rows of the table.
E2E_ECRAN=1366x768x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

# First names the OCR reads without a doubt; the header's accent and the
# capitals of the names are the register's.
prenoms=(Adam Basile Camille Dylan Elsa Fanny Gabin Hugo Ilan Jade Kylian Louna Malo Nina Oscar Paul Quentin Rose
    Sacha Tom Ulysse Victor William Yanis Zoe)
{
    printf 'Nom;Prénom;Date de naissance\r\n'
    for p in "${prenoms[@]}"; do printf 'MARTIN;%s;01/01/2018\r\n' "$p"; done
} | iconv -f UTF-8 -t WINDOWS-1252 >"$TRAVAIL/ce1.csv"
(cd "$TRAVAIL" && "$BIN" --inscrire ce1.csv) >"$TRAVAIL/inscription.txt" 2>&1 || echec "--inscrire a échoué : $(cat "$TRAVAIL/inscription.txt")"
grep -q "25 élèves inscrits." "$TRAVAIL/inscription.txt" || echec "inscription : $(cat "$TRAVAIL/inscription.txt")"
[ -f "$(fichier_eleve "Zoe Martin")" ] || echec "Zoe Martin n'est pas inscrite"

lancer
attendre_titre "Tavelune"
menu Information 2
bilan_ouvert() {
    BILAN=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Bilan de la classe$' 2>/dev/null | head -n 1)
    [ -n "$BILAN" ]
}
attendre 10 bilan_ouvert || echec "la fenêtre « Bilan de la classe » ne s'est pas ouverte"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$BILAN")"
note "bilan : ${WIDTH}x${HEIGHT} en ${X},${Y}"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] ||
    echec "le bilan (${WIDTH}x${HEIGHT} en ${X},${Y}) déborde de l'écran 1366 x 768"

import -window root "$ART/$SCENARIO-ecran.png" || echec "capture de l'écran impossible"
note "capture $ART/$SCENARIO-ecran.png"
texte=$(convert "$ART/$SCENARIO-ecran.png" -colorspace Gray -resize 200% png:- | tesseract stdin stdout -l fra --psm 6 2>/dev/null | tr '\n' ' ')
for mot in "Enregistrer en PDF" "Exporter pour un tableur" "Enregistrer la fiche"; do
    contient "$texte" "$mot" || echec "« $mot » n'est pas à l'écran : $texte"
done
# The rows of the table: what follows its header (the list of who may need
# help, above it, names pupils too).
tableau="${texte#*Fichier modifié le}"
[ "$tableau" != "$texte" ] || echec "l'en-tête du tableau n'est pas à l'écran : $texte"
vus=0
for p in "${prenoms[@]}"; do
    if contient "$tableau" "$p Martin 1 0"; then vus=$((vus + 1)); fi
done
note "$vus élèves lisibles dans le tableau"
[ "$vus" -ge 10 ] || echec "seulement $vus lignes du tableau lisibles à l'écran : $texte"

python3 "$E2E_DIR/x11.py" fermer "$BILAN" || echec "fermeture du bilan impossible"
sleep 0.5
fermer_fenetre
attendre_fin_programme
