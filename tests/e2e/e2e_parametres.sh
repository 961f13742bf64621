#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher sets a pupil's pace through "Différencier › Paramètres
# individuels…": "Sans chronomètre" is written to the pupil's parameters
# file after its six lines and said in the title; the game then runs with no
# clock until the pupil presses "J'ai fini", and its results line says so
# without changing the level. A school's system file that locks the entry
# hides it, until the program is started with --enseignant.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

six='oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\n'
mkdir -p "$TRAVAIL/$DONNEES/Param"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve Léo)"
# shellcheck disable=SC2059 # the format is ours
printf "$six" >"$(fichier_eleve Param/Léo.param)"
# The machine's own system settings never count here.
export XDG_CONFIG_DIRS="$TRAVAIL/systeme"

lancer
choisir_eleve 0
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 1."

# The dialog, with the keyboard: the pace list has the focus; End picks its
# last entry, "Sans chronomètre"; Return saves.
menu Différencier 1
attendre_boite 5
lu="$(texte_boite)"
contient "$lu" "Rythme" || echec "le dialogue des paramètres n'est pas apparu : $lu"
xdotool windowfocus --sync "$BOITE" 2>/dev/null || xdotool windowfocus "$BOITE"
xdotool key End
sleep 0.3
lu="$(texte_boite)"
contient "$lu" "Sans chronom" || echec "« Sans chronomètre » n'est pas choisi : $lu"
fermer_boite dialogue
contenu_attendu "$(fichier_eleve Param/Léo.param)" "${six}rythme=sans\r\n"
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 1, sans chronomètre."

# The game: no clock runs, "J'ai fini" ends it.
clic_jouer
boite_attendue "Place correctement les boules du boulier" 5
clic_commencer
bouton_visible 625 20 130 40 "J'ai fini" || echec "« J'ai fini » n'est pas affiché"
garder sans-chronometre
bonne_reponse
# Longer than two ticks of the level, whose time bar would then show green
# at the gauge's foot: it stays empty.
sleep 3
c=$(couleur_a $((792 + 40)) $((24 + 453)))
couleur_proche "$c" 0,255,0 && echec "la jauge du temps avance sans chronomètre"
bonne_reponse
clic_panel2 $((625 + 65)) $((20 + 20))
boite_attendue "C'est fini pour cette fois. Tu as 2 points." 5
attendre 5 ecran_de_fin_visible || echec "l'écran de fin n'est pas apparu après « J'ai fini »"
contenu_attendu "$(fichier_eleve Léo)" '*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 2 points (sans chronomètre).\r\n'
fermer_fenetre
attendre_fin_programme

# entrees_differencier: the entries of "Différencier" as the screen shows them.
entrees_differencier() {
    geometrie
    xdotool mousemove $((WX + MENU_X[Différencier])) $((WY + MENU_H / 2))
    xdotool click 1
    attendre_boite 3
    import -window "$BOITE" "$ART/$SCENARIO-menu-$1.png"
    xdotool key Escape
    sleep 0.3
    convert "$ART/$SCENARIO-menu-$1.png" -resize 300% png:- | tesseract stdin stdout -l fra --psm 6 2>/dev/null \
        | tr '\n' '|'
}

# The school locks the entry: hidden, even for a pupil chosen.
mkdir -p "$XDG_CONFIG_DIRS/Tavelune"
printf 'verrouiller=parametres\n' >"$XDG_CONFIG_DIRS/Tavelune/tavelune.conf"
lancer
choisir_eleve 0
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 1, sans chronomètre."
entrees=$(entrees_differencier verrou)
contient "$entrees" "Compteurs" || echec "menu « Différencier » illisible : $entrees"
contient "$entrees" "Paramètres individuels" && echec "l'entrée verrouillée est affichée : $entrees"
fermer_fenetre
attendre_fin_programme

# Started by the teacher, it is there again.
(cd "$TRAVAIL" && exec "$BIN" --enseignant) >>"$TRAVAIL/programme.log" 2>&1 &
PID=$!
attendre 20 fenetre_trouvee || echec "la fenêtre « Tavelune » n'est pas apparue en 20 s"
geometrie
choisir_eleve 0
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 1, sans chronomètre."
entrees=$(entrees_differencier enseignant)
contient "$entrees" "Paramètres individuels" || echec "--enseignant ne montre pas l'entrée : $entrees"
fermer_fenetre
attendre_fin_programme
