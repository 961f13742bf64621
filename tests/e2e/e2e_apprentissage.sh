#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Learning mode: the pupil moves beads freely; each click moves the clicked
# bead and those in its way, and the value beside the abacus follows.
# "Sortie" brings the welcome screen back.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

lancer
clic_apprentissage
sleep 0.5
attendre_titre "Tavelune"
capture "$TMPIMG/ecran.png"
[ "$(lire_boulier "$TMPIMG/ecran.png")" = 0 ] || echec "le boulier n'est pas au repos"
[ "$(valeur_affichee)" = 0 ] || echec "la valeur affichée n'est pas 0"
# The welcome screen is gone: the pale yellow of the exercise screen shows.
mapfile -t c < <(pixels "$TMPIMG/ecran.png" $((P2X + 700)) $((P2Y + 20)))
couleur_proche "${c[0]}" 255,255,208 || echec "l'écran d'exercice n'est pas visible (${c[0]})"

# Each row: rod, bead, where it stands before the click, abacus value after.
#  - lower bead 5 at rest takes the four above it to the beam;
#  - upper bead 6 at rest brings bead 7 down with it (the tens rod holds 10);
#  - upper bead 6 at the beam rises alone, bead 7 stays;
#  - lower bead 1 at the beam takes every lower bead of its rod back.
coups=(
    "unite 5 bas 5"
    "centa 3 bas 305"
    "dizai 6 haut 405"
    "dizai 6 bas 355"
    "unite 1 haut 350"
    "dizai 7 bas 300"
    "dizai 4 bas 340"
)
for coup in "${coups[@]}"; do
    read -r tige n place attendu <<<"$coup"
    clic_boule "$tige" "$n" "$place"
    sleep 0.3
    capture "$TMPIMG/ecran.png"
    lu=$(lire_boulier "$TMPIMG/ecran.png") || echec "boulier illisible après le clic sur $tige$n"
    affiche=$(valeur_affichee)
    [ "$lu" = "$attendu" ] || echec "après $tige$n ($place) le boulier montre $lu, attendu $attendu"
    [ "$affiche" = "$attendu" ] || echec "après $tige$n ($place) la valeur affichée est « $affiche », attendu $attendu"
    note "$tige$n ($place) : boulier $lu, valeur affichée $affiche"
done
garder boulier

# "Différencier" > "Compteurs unités" shows the three rod counters on the
# beam (maroon digits) and hides them again.
compteurs_visibles() {
    capture "$TMPIMG/ecran.png"
    local x
    for x in 110 288 465; do
        local part
        part=$(convert "$TMPIMG/ecran.png" -crop "40x22+$((P2X + x))+$((P2Y + 228 + MENU_H))" +repage \
            -fx '(r > 0.35 && g < 0.15 && b < 0.15) ? 1 : 0' -format '%[fx:round(1000 * mean)]' info:)
        [ "$part" -gt 20 ] || return 1
    done
}
menu Différencier 1
sleep 0.3
compteurs_visibles || echec "« Compteurs unités » n'a pas montré les compteurs"
garder compteurs
menu Différencier 1
sleep 0.3
! compteurs_visibles || echec "« Compteurs unités » n'a pas caché les compteurs"

clic_sortie
sleep 0.3
capture "$TMPIMG/ecran.png"
mapfile -t c < <(pixels "$TMPIMG/ecran.png" $((ENX + 420)) $((ENY + 40)))
couleur_proche "${c[0]}" 221,221,255 || echec "« Sortie » n'a pas ramené l'écran d'accueil (${c[0]})"
attendre_titre "Tavelune"
[ -z "$(ls -A "$TRAVAIL/$DONNEES")" ] || echec "l'apprentissage a écrit dans le dossier des élèves"

fermer_fenetre
attendre_fin_programme
