#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two pupils, one game: each file ends with exactly the games its pupil
# played. Ada's game, on the fast clock, is prepared from the "Fichier" menu:
# "Sortie" must not show during it (it used to bring the welcome screen back
# with the clock running, and Bob, chosen there, received Ada's game). Ada's
# game is recorded once, at the level played, with the points the gauge
# shows, and the level of line 2 (the next one past 20 points, the same one
# otherwise); then "Choisir un  joueur" and "Jouer" prepare that level, not
# the one after it, and choosing Bob and saving leaves Bob's file as it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

mkdir -p "$TRAVAIL/$DONNEES"
ADA='*_*\r\n2\r\nTes résultats :\r\nNiveau 1 : 22 points.\r\n'
BOB='*_*\r\n4\r\nTes résultats :\r\nNiveau 4 : 9 points.\r\n'
# shellcheck disable=SC2059
printf "$ADA" >"$(fichier_eleve Ada)"
# shellcheck disable=SC2059
printf "$BOB" >"$(fichier_eleve Bob)"
sortie_visible() { bouton_visible 640 448 98 35 "Sortie"; }

horloge_rapide
lancer
choisir_eleve 0
attendre_titre " Morvane. Tu es Ada et tu joues au niveau 2."

# "Niveau précédent" prepares level 1 and writes it on line 2 (no points yet).
menu Fichier 1
boite_attendue "Place correctement les boules du boulier" 5
contenu_attendu "$(fichier_eleve Ada)" '*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 22 points.\r\n'
attendre_titre " Morvane. Tu es Ada et tu joues au niveau 1."
! sortie_visible || echec "« Sortie » est visible dans une partie préparée par le menu"
clic_commencer
bonne_reponse
points=1
! sortie_visible || echec "« Sortie » est visible pendant la partie"
garder partie-sans-sortie

# Right answers until the hundredth tick.
repondre_jusqu_a_la_fin 0 0
attendre_boite 10
boite_attendue "C'est fini pour cette fois." 1 fin-de-partie
sleep 0.3
if [ "$juge_inconnu" = 1 ] && chiffre_a_placer && [ "$NOMBRE" != "$n" ]; then points=$((points + 1)); fi
note "fin de la partie : $points points"
[ "$(score_jauge)" = "$points" ] || echec "la jauge montre « $(score_jauge) » points, attendu $points"
# More than 20 points pass the level.
suivant=1
[ "$points" -gt 20 ] && suivant=2

# Recorded once, at level 1, with the level of line 2. Bob's file untouched.
APRES='*_*\r\n'"$suivant"'\r\nTes résultats :\r\nNiveau 1 : 22 points.\r\nNiveau 1 : '"$points"' points.\r\n'
contenu_attendu "$(fichier_eleve Ada)" "$APRES"
contenu_attendu "$(fichier_eleve Bob)" "$BOB"
attendre_titre " Morvane. Tu es Ada et tu joues au niveau $suivant."

# "Choisir un  joueur", then "Jouer": the level of line 2 (at level 2 the
# number is typed), not the one after it.
menu Fichier 3
attendre 3 ecran_accueil_visible || echec "« Choisir un  joueur » n'a pas ramené l'écran d'accueil"
contenu_attendu "$(fichier_eleve Ada)" "$APRES"
attendre_titre " Morvane. Tu es Ada et tu joues au niveau $suivant."
clic_jouer
if [ "$suivant" = 2 ]; then
    boite_attendue "Écris le nombre représenté." 5 niveau-2
else
    boite_attendue "Place correctement les boules du boulier" 5 niveau-1
fi
attendre_titre " Morvane. Tu es Ada et tu joues au niveau $suivant."

# Bob chosen; "Choisir un  joueur" and closing the window give him nothing of
# Ada's game.
menu Fichier 3
attendre 3 ecran_accueil_visible || echec "« Choisir un  joueur » n'a pas ramené l'écran d'accueil"
choisir_eleve 1
attendre_titre " Morvane. Tu es Bob et tu joues au niveau 4."
menu Fichier 3
attendre_titre " Morvane. Tu es Bob et tu joues au niveau 4."
garder bob-choisi
fermer_fenetre
attendre_fin_programme
contenu_attendu "$(fichier_eleve Bob)" "$BOB"
contenu_attendu "$(fichier_eleve Ada)" "$APRES"
# Param: the answers' journal's folder, made by the first answer.
[ "$(ls -A "$TRAVAIL/$DONNEES" | tr '\n' '|')" = "Ada|Bob|Param|" ] \
    || echec "fichiers dans le dossier des élèves : $(ls -A "$TRAVAIL/$DONNEES")"
