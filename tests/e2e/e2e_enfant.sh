#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil who does not read yet, alone at the real window. A name typed over
# the prompt after one click, and Enter, registers it and empties the field;
# the same name in lower case is refused in a child's words. With the voice
# on, the instruction reaches the sound server when the game is prepared,
# with no click on the loudspeaker; with it off, nothing is heard, and every
# answer shows its word beside the number: "Essaie encore", "Bravo !". A
# double click on "Valider" is one answer. The end screen shows the points
# and what comes next, and no "La réponse"; "Apprentissage" then shows
# neither "La réponse" nor a score.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"
horloge_lente

# Léo's voice is off, as the teacher set it.
mkdir -p "$TRAVAIL/$DONNEES/Param"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve 'Léo')"
printf 'oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\nvoix=non\r\n' >"$(fichier_eleve 'Param/Léo.param')"
lancer

# --- Registering: one click in the yellow field, the name, Enter -----------
clic_entree $((100 + 200)) $((131 + 15))
taper "Zoé"
touche Return
attendre_titre " Morvane. Tu es Zoé et tu joues au niveau 1."
contenu_attendu "$(fichier_eleve 'Zoé')" '*_*\r\n1\r\nTes résultats :\r\n'
# The field is empty again: no dark pixel of text in it.
capture "$TMPIMG/ecran.png"
garder inscrite
sombres=$(convert "$TMPIMG/ecran.png" -crop "270x25+$((ENX + 108))+$((ENY + 134 + MENU_H))" +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:round(w*h*mean)]' info:)
[ "$sombres" -lt 5 ] || echec "le champ du nouveau nom n'a pas été vidé ($sombres pixels sombres)"

clic_entree $((100 + 200)) $((131 + 15))
taper "zoé"
touche Return
boite_attendue "Zoé est déjà inscrit(e) : choisis ton nom dans la liste" 10 refus
[ ! -e "$(fichier_eleve 'zoé')" ] || echec "« zoé » a été inscrit à côté de « Zoé »"

# --- The instruction heard, with the voice on --------------------------------
# A new stream of the program on the sound server (lib.sh).
dernier_flux=""
son_du_programme() { [ "$(flux_du_programme)" != "$dernier_flux" ]; }
dernier_flux=$(flux_du_programme)
clic_jouer
boite_attendue "Place correctement les boules du boulier"
attendre 4 son_du_programme || echec "la consigne n'a pas été jouée à la préparation de la partie"
note "consigne entendue sans cliquer sur le haut-parleur"
garder consigne
menu Fichier 3 # "Choisir un  joueur"
attendre 10 ecran_accueil_visible || echec "l'écran d'accueil n'est pas revenu"

# --- Léo, voice off ----------------------------------------------------------
choisir_eleve 0
attendre_titre " Morvane. Tu es Léo et tu joues au niveau 1."
dernier_flux=$(flux_du_programme)
clic_jouer
boite_attendue "Place correctement les boules du boulier"
for _ in $(seq 1 30); do
    ! son_du_programme || echec "un son a été joué alors que la voix est coupée"
    sleep 0.1
done
clic_commencer
lire_chiffre() { n=$(nombre_a_placer) && [[ "$n" =~ ^[1-9]$ ]]; }
attendre 10 lire_chiffre || echec "aucun nombre à placer lisible"
faux=$((n == 9 ? 8 : n + 1))
regler_tige unite "$faux" 0 0

# The reply beside the number (Panel2 617,278, 150 x 132): its picture and
# its word, looked at as soon as they show.
reaction() {
    capture "$TMPIMG/reaction.png"
    [ "$(convert "$TMPIMG/reaction.png" -crop "150x132+$((P2X + 617))+$((P2Y + 278 + MENU_H))" +repage \
        -fuzz 12% -fill black -opaque "$1" -fill white +opaque black -format '%[fx:round(w*h*(1-mean))]' info:)" -gt 40 ]
}
mot_reaction() {
    convert "$TMPIMG/reaction.png" -crop "150x72+$((P2X + 617))+$((P2Y + 338 + MENU_H))" +repage \
        -colorspace Gray -resize 200% -bordercolor white -border 20 "$TMPIMG/mot.png"
    tesseract "$TMPIMG/mot.png" stdout -l fra --psm 6 2>/dev/null | tr '\n' ' '
}
journal="$(fichier_eleve 'Param/Léo.journal')"
lignes_journal() { if [ -f "$journal" ]; then tail -n +2 "$journal" | wc -l; else echo 0; fi; }

# A double click on "Valider": one answer judged.
geometrie
double_clic_client $((P2X + 628 + 61)) $((P2Y + 415 + 49))
attendre 3 reaction 'rgb(200,100,0)' || echec "aucune réponse vue après une erreur, la voix coupée"
cp "$TMPIMG/reaction.png" "$ART/$SCENARIO-essaie-encore.png"
mot=$(mot_reaction)
contient "$mot" "Essaie encore" || echec "mot après une erreur : « $mot »"
sleep 1
[ "$(lignes_journal)" -eq 1 ] || echec "un double clic sur « Valider » a donné $(lignes_journal) réponses"
! la_reponse_visible || echec "« La réponse » est apparue après un double clic"
note "double clic : une seule réponse, « Essaie encore » vu"

regler_tige unite "$n" "$((faux % 5))" "$((faux / 5))"
clic_valider
attendre 3 reaction 'rgb(255,212,42)' || echec "aucune réponse vue après une bonne réponse, la voix coupée"
cp "$TMPIMG/reaction.png" "$ART/$SCENARIO-bravo.png"
mot=$(mot_reaction)
contient "$mot" "Bravo" || echec "mot après une bonne réponse : « $mot »"
note "« Bravo ! » vu"

# Two misses on the next number: "La réponse" is offered, then the game ends.
sleep 2.5
attendre 10 lire_chiffre || echec "aucun nombre à placer lisible"
faux=$((n == 9 ? 8 : n + 1))
regler_tige unite "$faux" 0 0
clic_valider
sleep 0.5
clic_valider
attendre 5 la_reponse_visible || echec "« La réponse » n'est pas proposée après deux erreurs"
presser_la_partie
boite_attendue "C'est fini pour cette fois." 20
attendre 10 ecran_de_fin_visible || echec "l'écran de fin n'est pas apparu"
sleep 0.5
capture "$TMPIMG/fin.png"
cp "$TMPIMG/fin.png" "$ART/$SCENARIO-fin.png"
points=$(ocr_texte "$TMPIMG/fin.png" $((FIX + 16)) $((FIY + 4)) 264 48)
contient "$points" "1 point" || echec "points de l'écran de fin : « $points »"
phrase=$(ocr_texte "$TMPIMG/fin.png" $((FIX + 16)) $((FIY + 152)) 264 92)
contient "$phrase" "Encore 20 pour passer au niveau 2" || echec "phrase de l'écran de fin : « $phrase »"
! la_reponse_visible || echec "« La réponse » reste visible sur l'écran de fin"
note "écran de fin : « $points », « $phrase »"

# --- Apprentissage: nothing of the game left ---------------------------------
clic_fini $((48 + 101)) $((247 + 46)) # "Autre joueur"
attendre 10 ecran_accueil_visible || echec "l'écran d'accueil n'est pas revenu"
clic_apprentissage
sleep 1
garder apprentissage
! la_reponse_visible || echec "« La réponse » reste visible en apprentissage"
score=$(score_jauge)
[ -z "$score" ] || echec "la jauge montre encore un score en apprentissage : « $score »"

fermer_fenetre
attendre_fin_programme
