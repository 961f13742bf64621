#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game with the keyboard alone, with real key presses and not one
# click: a pupil registers (Tab to the name field, the name typed, Tab,
# Return), starts level 1 with Return (the registration leaves the focus on
# "Jouer"), sets each number read on the screen with the arrows and Space
# on the units rod, validates with Return until the gauge turns red (the
# box that ends the game would take the keys of an answer under way), and
# at the end of the game leaves by Tab to "Quitter"
# and Return. The game is played on the fast clock; the points the gauge
# shows at the end are those of the pupil's file.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

ELEVE="Noa"
# Ticks of 500 ms: a game of fifty seconds at least, time enough for a few
# answers even on a loaded machine, where each takes several seconds.
horloge_rapide 500
lancer
# The welcome screen: the list of pupils, the results, ("Jouer" is greyed
# and passed over), the new name.
touche Tab Tab
taper "$ELEVE"
touche Tab Return
attendre_titre " Morvane. Tu es $ELEVE et tu joues au niveau 1."
# The registration brings the focus to "Jouer", now enabled.
touche Return
boite_attendue "Place correctement les boules du boulier" 5
sleep 0.3
touche Return # the start picture holds the focus
lire_nombre() {
    NOMBRE=$(nombre_a_placer)
    [[ "$NOMBRE" =~ ^[1-9]$ ]]
}
attendre 5 lire_nombre || echec "aucun nombre à placer lisible après Entrée sur l'image de départ"
garder debut

# regler_au_clavier N: from the units' top bead, where each new abacus puts
# the focus: bead 7 down for a five, then the lower bead N mod 5 up.
regler_au_clavier() {
    local n=$1 rang=0 cles=()
    if [ "$n" -ge 5 ]; then cles+=(Down space); rang=1; fi
    local k=$((n % 5))
    if [ "$k" -gt 0 ]; then
        while [ "$rang" -lt $((k + 1)) ]; do cles+=(Down); rang=$((rang + 1)); done
        cles+=(space)
    fi
    touche "${cles[@]}"
}

points=0
juge_inconnu=0
boite_prise=0
premier=1
while ! boite_ouverte; do
    if temps_presque_fini; then
        note "la jauge est rouge : plus de réponse avant la fin"
        break
    fi
    # Each digit's picture read by OCR once, then known by its fingerprint.
    chiffre_a_placer || { sleep 0.2; continue; }
    n=$NOMBRE
    empreinte=$EMPREINTE
    regler_au_clavier "$n"
    if [ "$premier" = 1 ]; then
        sleep 0.2
        garder anneau
        capture "$TMPIMG/ecran.png"
        [ "$(lire_boulier "$TMPIMG/ecran.png")" = "$n" ] || echec "les touches n'ont pas placé $n sur le boulier"
        premier=0
    fi
    boite_ouverte && break
    touche Return
    # "Bien" is spoken for a second before the next number comes.
    sleep 0.8
    # The box may also come up between the look above and the key, and take
    # the key: then it closes at once, and the end screen shows.
    nombre_change() { boite_ouverte || [ "$(empreinte_nombre)" != "$empreinte" ] || ecran_de_fin_visible; }
    if attendre 8 nombre_change; then
        [ -z "$BOITE" ] || { juge_inconnu=1; break; }
        if ecran_de_fin_visible; then boite_prise=1; break; fi
        points=$((points + 1))
        continue
    fi
    echec "la réponse $n, posée au clavier, n'a pas amené de nouveau nombre"
done
if [ "$boite_prise" = 1 ]; then
    note "la boîte de fin de partie a pris l'Entrée de la dernière réponse, qui n'a pas été jugée"
else
    boite_attendue "C'est fini pour cette fois." 20
fi
note "fin de la partie : $points points (dernière réponse jugée ou non : $juge_inconnu)"
# A second answer shows that each new abacus takes the keys again.
[ "$points" -ge 2 ] || echec "seulement $points bonne(s) réponse(s) au clavier"

# The end screen: "Continuer" has the focus; Tab, Tab, "Quitter".
sleep 0.3
garder ecran-de-fin
jauge=$(score_jauge)
touche Tab Tab Return
attendre_fin_programme

# The file holds the game's line; the last answer may have come as the
# clock ended the game.
fichier="$(fichier_eleve "$ELEVE")"
[ -f "$fichier" ] || echec "fichier absent : $fichier"
lu=$(tr -d '\r' <"$fichier" | sed -n 's/^Niveau 1 : \([0-9]*\) points\.$/\1/p')
if [ "$lu" != "$points" ] && ! { [ "$juge_inconnu" = 1 ] && [ "$lu" = $((points + 1)) ]; }; then
    echec "le fichier donne « $lu » points, attendu $points"
fi
[ "$jauge" = "$lu" ] || echec "la jauge montrait « $jauge » points, le fichier en donne $lu"
niveau=1
[ "$lu" -gt 20 ] && niveau=2
contenu_attendu "$fichier" "*_*\r\n$niveau\r\nTes résultats :\r\nNiveau 1 : $lu points.\r\n"
note "fichier : niveau $niveau, $lu points"
