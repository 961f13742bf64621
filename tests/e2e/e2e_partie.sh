#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game at level 1 played as a pupil plays it, on the real clock (the
# one scenario that does): the number to set is read on the screen (OCR),
# the beads are clicked, the validate picture judges. A wrong answer, two
# misses ("La réponse", then "La suite"), then right answers until the
# hundredth tick ends the game: the box "C'est fini pour cette fois.", the
# end screen, the points on the gauge and in the results line, and on line 2
# the next level past 20 points (the pupil here usually gets more), the same
# level otherwise. The instruction of each game and the end screen's
# sentence reach the sound server. "Continuer" leads to the level of line 2; level 2 (through
# "Niveau suivant" when the game did not pass) is where the pupil reads the
# abacus and types the number; a wrong answer turns the field orange.
# "Quitter" in the menu records the points and ends the program.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

ELEVE="Lou Petit"
lancer
inscrire "$ELEVE"
attendre_titre " Morvane. Tu es $ELEVE et tu joues au niveau 1."

clic_jouer
boite_attendue "Place correctement les boules du boulier" 5 consigne-niveau1
# The instruction is heard with no click on the loudspeaker, the start
# picture in sight.
garder commencer
[ "$SON_ENTENDU" = 1 ] || echec "la consigne du niveau 1 n'a pas été jouée"
note "consigne du niveau 1 entendue"
clic_commencer
geometrie
[ "$WY" -eq 0 ] || echec "la fenêtre n'est pas montée en haut de l'écran au début de la partie (y=$WY)"

# lire_nombre: the number to set, 1 to 9 at level 1.
lire_nombre() {
    NOMBRE=$(nombre_a_placer)
    [[ "$NOMBRE" =~ ^[1-9]$ ]]
}
attendre 5 lire_nombre || echec "aucun nombre à placer lisible (« $NOMBRE »)"
sleep 0.3
garder partie-niveau1

# The first number: a wrong answer, twice. The number stays and "La
# réponse" comes with the second miss only.
n=$NOMBRE
faux=$((n % 9 + 1))
regler_tige unite "$faux"
capture "$TMPIMG/ecran.png"
[ "$(lire_boulier "$TMPIMG/ecran.png")" = "$faux" ] || echec "le boulier ne montre pas $faux"
clic_valider
sleep 4 # "encore" is spoken
lire_nombre && [ "$NOMBRE" = "$n" ] || echec "le nombre a changé après une mauvaise réponse ($n → $NOMBRE)"
! la_reponse_visible || echec "« La réponse » est apparue dès la première erreur"
clic_valider
attendre 8 la_reponse_visible || echec "« La réponse » n'est pas apparue après la deuxième erreur"
note "deux erreurs sur $n : « La réponse » apparaît"
clic_la_reponse
attendre 3 la_suite_visible || echec "« La suite » n'est pas apparue"
capture "$TMPIMG/ecran.png"
[ "$(lire_boulier "$TMPIMG/ecran.png")" = "$n" ] || echec "« La réponse » ne montre pas $n sur le boulier"
garder la-reponse
clic_la_suite
attendre 3 lire_nombre || echec "pas de nouveau nombre après « La suite »"
[ "$NOMBRE" != "$n" ] || echec "« La suite » a reproposé $n"
! la_suite_visible || echec "« La suite » reste affichée"

# Right answers until the game ends. Each new number is noticed by a change
# of the digits' picture.
points=0
repondre_jusqu_a_la_fin
attendre_boite 10
import -window "$BOITE" "$ART/$SCENARIO-fin-de-partie.png"
boite_attendue "C'est fini pour cette fois." 1
sleep 0.3
if [ "$juge_inconnu" = 1 ] && lire_nombre && [ "$NOMBRE" != "$n" ]; then points=$((points + 1)); fi
note "fin de la partie : $points points"
# More than 20 points pass the level.
suivant=1
[ "$points" -gt 20 ] && suivant=2
# The end screen's sentence was heard; the window shows the end screen
# once it is said.
[ "$SON_ENTENDU" = 1 ] || echec "la phrase de l'écran de fin n'a pas été jouée"
note "phrase de l'écran de fin entendue"

# The end screen, the points on the gauge, the file, the title.
capture "$TMPIMG/ecran.png"
mapfile -t c < <(pixels "$TMPIMG/ecran.png" $((FIX + 10)) $((FIY + 200)))
couleur_proche "${c[0]}" 128,255,0 || echec "l'écran de fin n'est pas affiché (${c[0]})"
contient "$(ocr_texte "$TMPIMG/ecran.png" $((FIX + 49 + 70)) $((FIY + 55 + 20)) 125 54)" "Continuer" || echec "« Continuer » absent"
garder ecran-de-fin
[ "$(score_jauge)" = "$points" ] || echec "la jauge montre « $(score_jauge) » points, attendu $points"
contenu_attendu "$(fichier_eleve "$ELEVE")" "*_*\r\n$suivant\r\nTes résultats :\r\nNiveau 1 : $points points.\r\n"
attendre_titre " Morvane. Tu es $ELEVE et tu joues au niveau $suivant."

# Level 2: the abacus shows a number, the pupil types it. Each game
# prepared plays its instruction: the window waits for its end.
clic_continuer
if [ "$suivant" = 1 ]; then
    note "niveau 1 non réussi : « Continuer » le reprend, « Niveau suivant » mène au niveau 2"
    boite_attendue "Place correctement les boules du boulier" 5
    menu Fichier 2
fi
boite_attendue "Écris le nombre représenté." 5 consigne-niveau2
[ "$SON_ENTENDU" = 1 ] || echec "la consigne du niveau 2 n'a pas été jouée"
attendre_titre " Morvane. Tu es $ELEVE et tu joues au niveau 2."
clic_commencer
lire_lu() {
    capture "$TMPIMG/ecran.png"
    LU=$(lire_boulier "$TMPIMG/ecran.png" 2>/dev/null) && [ "$LU" -ge 1 ] && [ "$LU" -le 9 ]
}
attendre 5 lire_lu || echec "le boulier ne montre aucun nombre de 1 à 9"
couleur_proche "$(couleur_champ)" 255,255,255 || echec "le champ de réponse n'est pas blanc"
garder partie-niveau2

# Enter on an empty field: "Tu n'as rien écrit".
touche Return
boite_attendue "Tu n'as rien écrit" 5
# A wrong answer turns the field orange; the number stays.
m=$LU
taper "$((m % 9 + 1))"
touche Return
champ_orange() { couleur_proche "$(couleur_champ)" 251,167,12; }
# The window is drawn again once "encore" has been spoken.
attendre 8 champ_orange || echec "le champ n'est pas devenu orange après une mauvaise réponse ($(couleur_champ))"
garder champ-orange
# That spoken reply opened the sound library, which nothing loaded before.
grep -q libpulse "/proc/$PID/maps" || echec "libpulse n'est pas chargée après le premier son"
sleep 0.3
lire_lu && [ "$LU" = "$m" ] || echec "le nombre montré a changé après une mauvaise réponse"
# The pupil empties the field with a double click and types the number.
double_clic_client $((P2X + 618 + 71)) $((P2Y + 326 + 36))
points2=0
for _ in 1 2 3; do
    taper "$m"
    touche Return
    nouveau_lu() { lire_lu && [ "$LU" != "$m" ]; }
    attendre 6 nouveau_lu || echec "la réponse juste $m n'a pas amené de nouveau nombre"
    points2=$((points2 + 1))
    champ_blanc() { couleur_proche "$(couleur_champ)" 255,255,255; }
    attendre 2 champ_blanc || echec "le champ n'est pas redevenu blanc au nombre suivant"
    m=$LU
done
note "niveau 2 : $points2 bonnes réponses"

# "Quitter" in the "Fichier" menu records the points and ends the program.
menu Fichier 5
attendre_fin_programme
contenu_attendu "$(fichier_eleve "$ELEVE")" \
    "*_*\r\n2\r\nTes résultats :\r\nNiveau 1 : $points points.\r\nNiveau 2 : $points2 points.\r\n"
