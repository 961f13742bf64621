#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program starts, shows its window "Tavelune" with a client area of
# 902 x 657 under the menu bar and the welcome screen on top, and ends when
# its window is closed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

lancer
note "fenêtre $WIN à $WX,$WY, ${WL}x${WH}, barre de menus ${MENU_H} px"
attendre_titre "Tavelune"
[ "$WL" -eq 902 ] || echec "largeur de la fenêtre $WL, attendu 902"
[ "$MENU_H" -ge 15 ] && [ "$MENU_H" -le 40 ] || echec "hauteur ${WH} : pas 657 plus une barre de menus"
# Centred on the screen when first shown (no window manager moves it).
largeur_ecran=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
hauteur_ecran=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
[ $((WX - (largeur_ecran - WL) / 2)) -ge -1 ] && [ $((WX - (largeur_ecran - WL) / 2)) -le 1 ] \
    || echec "fenêtre non centrée en largeur (x=$WX, écran $largeur_ecran)"
[ $((WY - (hauteur_ecran - WH) / 2)) -ge -1 ] && [ $((WY - (hauteur_ecran - WH) / 2)) -le 1 ] \
    || echec "fenêtre non centrée en hauteur (y=$WY, écran $hauteur_ecran)"

# Nothing on the welcome screen plays a sound: the sound library is not
# linked, and not loaded either until the first sound.
ldd "$BIN" | grep -q libpulse && echec "le programme est lié à libpulse : $(ldd "$BIN" | grep libpulse)"
grep -q libpulse "/proc/$PID/maps" && echec "libpulse est chargée dès l'accueil"

# The welcome screen covers the exercise screen: its lilac ground, the
# results memo in pale green, and the two-line text about the levels.
sleep 0.5
garder accueil
ecran="$ART/$SCENARIO-accueil.png"
mapfile -t c < <(pixels "$ecran" $((ENX + 420)) $((ENY + 40)) $((ENX + 600)) $((ENY + 300)) $((ENX + 20)) $((ENY + 620)))
couleur_proche "${c[0]}" 221,221,255 || echec "fond de l'accueil ${c[0]}, attendu #DDDDFF"
couleur_proche "${c[1]}" 208,255,207 || echec "fond des résultats ${c[1]}, attendu #D0FFCF"
couleur_proche "${c[2]}" 221,221,255 || echec "l'écran d'accueil ne couvre pas la fenêtre (${c[2]})"
texte=$(ocr_texte "$ecran" $((ENX + 25)) $((ENY + 530)) 400 70)
for mot in "Nombre de niveaux disponibles : 24" "Passage au niveau suivant : 21 points"; do
    printf '%s' "$texte" | simplifier | grep -qF "$(printf '%s' "$mot" | simplifier)" \
        || echec "texte des niveaux : « $texte »"
done
# The menu bar's three menus.
barre=$(ocr_texte "$ecran" 0 $((-MENU_H)) 300 "$MENU_H")
for mot in Fichier Différencier Information; do
    printf '%s' "$barre" | grep -qF "$mot" || echec "menu « $mot » absent de la barre : « $barre »"
done

# Closing the window, as a window manager's close button does, ends the
# program (no pupil chosen: nothing to record).
fermer_fenetre
attendre_fin_programme
[ -z "$(ls -A "$TRAVAIL/$DONNEES")" ] || echec "le dossier des élèves n'est pas resté vide"
