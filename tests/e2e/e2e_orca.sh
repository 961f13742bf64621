#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a blind pupil hears it: the screen reader Orca runs on a
# private session bus with the accessibility bus, with settings of its own,
# and writes what it would speak to its debug file. The program is played
# with keys only, and every step is checked in what Orca says:
#   level 1: the number to set, each bead moved ("unités : 7"), "Bravo" with
#   the points and the next number; then two misses, "La réponse" offered,
#   pressed and the answer told; the end of the game with its points, once;
#   level 2: the abacus read rod by rod with Space, a miss and a right
#   answer typed.
# Each step waits for Orca's words, never a fixed time. The whole transcript
# is kept among the artifacts (orca-transcription.txt).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"
source "$E2E_DIR/orca.sh"
orca_demarrer fr_FR.UTF-8 fr orca-transcription.txt

# A pupil at level 1 and one at level 2. The slow test clock: time for the
# steps even though each key waits on the screen reader (Qt hands every key
# to the accessibility bus first), on a loaded machine too; the game of
# level 1 is then hurried to its end rather than waited out.
mkdir -p "$TRAVAIL/$DONNEES"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve Ana)"
printf '*_*\r\n2\r\nTes résultats :\r\n' >"$(fichier_eleve Zoé)"
horloge_lente
marquer
lancer
entendre "Qui joue ?" 20

# regler N: from the units' top bead, where each new abacus puts the focus:
# bead 7 down for a five, then the lower bead N mod 5 up; each move heard.
regler() {
    local n=$1 rang=0 k=$(($1 % 5))
    if [ "$n" -ge 5 ]; then
        touche Down
        entendre "1re boule du haut des unités, vaut 5"
        touche space
        entendre "unités : 5"
        rang=1
    fi
    if [ "$k" -gt 0 ]; then
        # One key at a time, each bead heard before the next key, as a
        # pupil listens: a burst of keys reaches a busy screen reader late,
        # and Qt hands it every key first.
        while [ "$rang" -lt $((k + 1)) ]; do
            touche Down
            case "$rang" in
            0) entendre "1re boule du haut des unités, vaut 5" 20 ;;
            1) entendre "1re boule du bas des unités, vaut 1" 20 ;;
            *) entendre "${rang}e boule du bas des unités, vaut 1" 20 ;;
            esac
            rang=$((rang + 1))
        done
        touche space
        entendre "unités : $n"
    fi
}
nombre_entendu() { sed -n 's/.*Nombre à placer : \([0-9]*\).*/\1/p' <<<"$ENTENDU"; }

# Level 1: Ana, the first of the list, then "Jouer".
touche Down
entendre "Tu es Ana et tu joues au niveau 1."
touches Tab Tab
entendre "Jouer"
marquer
touche Return
entendre "Place correctement les boules du boulier"
attendre_boite 5
fermer_boite
# Said once the instruction, played as the game is prepared, is heard.
entendre "Commencer" 20
marquer
touche Return
entendre "Nombre à placer :"
N=$(nombre_entendu)
[[ "$N" =~ ^[1-9]$ ]] || echec "nombre à placer illisible dans « $ENTENDU »"

# A right answer: Bravo, the point, the next number, in one notification.
regler "$N"
marquer
touche Return
entendre "Bravo ! Points : 1."
case "$ENTENDU" in *"Nombre à placer :"*) ;; *) entendre "Nombre à placer :" ;; esac
N2=$(nombre_entendu)
[[ "$N2" =~ ^[1-9]$ ]] || echec "nombre suivant illisible dans « $ENTENDU »"

# Two misses with the abacus left at 0, then "La réponse".
marquer
touche Return
entendre "Essaie encore."
touche Return
entendre "Essaie encore. Le bouton La réponse est là."
touches Tab Tab
entendre "La réponse"
# The focus comes to "La suite" as the answer is told: either may come
# first.
marquer
MARQUE=$VU
touche Return
entendre "La réponse : $N2."
VU=$MARQUE
entendre "La suite"
marquer
touche Return
entendre "Nombre à placer :"

# The end of the game: its box, then the points, said once.
presser_la_partie
attendre_boite 60
entendre "C'est fini pour cette fois." 10
MARQUE=$VU
fermer_boite
# Said once the end screen's sentence is heard.
entendre "Fin de la partie. Points : 1." 20
VU=$MARQUE
entendre "Continuer"
marquer
sleep 1 # time for a second announcement, which must not come
pas_entendu "Fin de la partie"

# Level 2 for Zoé: "Autre joueur", the second of the list, "Jouer".
marquer
touches Tab Return
entendre "Qui joue ?"
touches Down Down
entendre "Tu es Zoé et tu joues au niveau 2."
apres_ecran
touches Tab Tab Return
entendre "Écris le nombre représenté." 20
attendre_boite 5
fermer_boite
# Said once the instruction, played as the game is prepared, is heard.
entendre "Commencer" 20
marquer
touche Return
entendre "Un nombre sur le boulier. Espace pour l'écouter."
touche space
entendre "centaines : 0, dizaines : 0, unités : "
L=$(sed -n 's/.*unités : \([0-9]*\).*/\1/p' <<<"$ENTENDU")
[[ "$L" =~ ^[1-9]$ ]] || echec "boulier illisible dans « $ENTENDU »"
marquer
taper 0
touche Return
entendre "Essaie encore."
touche BackSpace
taper "$L"
marquer
touche Return
entendre "Bravo ! Points : 1."
case "$ENTENDU" in *"Un nombre sur le boulier."*) ;; *) entendre "Un nombre sur le boulier." ;; esac
note "transcription complète : $ART/orca-transcription.txt"
