#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The "Fichier" menu: "Niveau suivant" and "Niveau précédent" record the
# points so far at the level played, write the new level and prepare a game
# at it; "Choisir un  joueur"
# records them and returns to the welcome screen. Closing the window records
# once. A restart lists the pupil and greets them at the stored level.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

# A pupil's file copied in by hand, with bare LF line ends.
mkdir -p "$TRAVAIL/$DONNEES"
printf '*_*\n5\nTes résultats :\nNiveau 4 : 23 points.\n' >"$(fichier_eleve Léo)"
# historique LEVEL: the file's first lines once rewritten, as a printf format.
historique() { printf '%s' '*_*\r\n'"$1"'\r\nTes résultats :\r\nNiveau 4 : 23 points.\r\n'; }

lancer
choisir_eleve 0
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 5."
capture "$TMPIMG/ecran.png"
contient "$(ocr_texte "$TMPIMG/ecran.png" $((ENX + 452)) $((ENY + 16)) 300 60)" "Niveau 4 : 23 points" \
    || echec "l'historique de Léo n'est pas affiché"

# The entries of "Fichier", as the pupil sees them.
geometrie
xdotool mousemove $((WX + MENU_X[Fichier])) $((WY + MENU_H / 2))
xdotool click 1
attendre_boite 3
import -window "$BOITE" "$ART/$SCENARIO-menu-fichier.png"
entrees=$(convert "$ART/$SCENARIO-menu-fichier.png" -resize 300% png:- | tesseract stdin stdout -l fra --psm 6 2>/dev/null | tr '\n' '|')
for entree in "Niveau précédent" "Niveau suivant" "Choisir un" "joueur" "Quitter"; do
    contient "$entrees" "$entree" || echec "entrée « $entree » absente du menu : $entrees"
done
xdotool key Escape
sleep 0.3

clic_jouer
boite_attendue "Place correctement les boules du boulier" 5
clic_commencer
bonne_reponse

# "Niveau suivant" in the middle of a game: 1 point recorded under level 5,
# the level played; level 6 on line 2.
menu Fichier 2
boite_attendue "Écris le nombre représenté." 5
contenu_attendu "$(fichier_eleve Léo)" "$(historique 6)Niveau 5 : 1 points.\r\n"
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 6."
sleep 0.3
garder niveau-suivant

# A game at level 6, one point; "Niveau précédent" records it under level 6,
# writes level 5 and prepares it.
clic_commencer
bonne_reponse_ecrite
menu Fichier 1
boite_attendue "Place correctement les boules du boulier" 5
contenu_attendu "$(fichier_eleve Léo)" "$(historique 5)Niveau 5 : 1 points.\r\nNiveau 6 : 1 points.\r\n"
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 5."

clic_commencer
bonne_reponse

# "Choisir un  joueur": recorded at level 5, back to the welcome screen.
menu Fichier 3
attendre 3 ecran_accueil_visible || echec "« Choisir un  joueur » n'a pas ramené l'écran d'accueil"
attendu="$(historique 5)Niveau 5 : 1 points.\r\nNiveau 6 : 1 points.\r\nNiveau 5 : 1 points.\r\n"
contenu_attendu "$(fichier_eleve Léo)" "$attendu"
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 5."
garder choisir-un-joueur

# Closing the window now records nothing more.
fermer_fenetre
attendre_fin_programme
contenu_attendu "$(fichier_eleve Léo)" "$attendu"

# A restart lists Léo and greets them at the stored level; a point scored
# and the window closed: recorded once.
lancer
attendre_titre "Tavelune"
choisir_eleve 0
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 5."
garder redemarrage
clic_jouer
boite_attendue "Place correctement les boules du boulier" 5
clic_commencer
bonne_reponse
fermer_fenetre
attendre_fin_programme
contenu_attendu "$(fichier_eleve Léo)" "${attendu}Niveau 5 : 1 points.\r\n"
