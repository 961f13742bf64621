#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game of level 1 as a blind pupil hears it on an English system: Orca, in
# English too, says the program's words in English, each step checked in
# what it says ("Who plays?", the bead moved, "units: 7", "Well done!
# Points: 1.", "Try again", the end of the game), and says no French word of
# the program from the start to the end. Played with keys only; the
# transcript is kept among the artifacts (orca-anglais-transcription.txt).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"
# The program, started by this shell, speaks the system's language.
export LANG=en_GB.UTF-8 LANGUAGE=en LC_ALL=en_GB.UTF-8
source "$E2E_DIR/orca.sh"
orca_demarrer en_GB.UTF-8 en orca-anglais-transcription.txt

mkdir -p "$TRAVAIL/$DONNEES"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve Ana)"
# The slow test clock, the game then hurried to its end (see e2e_orca).
horloge_lente
DEPUIS_LE_DEBUT=$(transcription | wc -l)
marquer
lancer
entendre "Who plays?" 20

touche Down
entendre "You are Ana and you play at level 1"
touches Tab Tab
entendre "Play"
marquer
touche Return
entendre "Set the beads of the abacus to the number"
attendre_boite 5
fermer_boite
entendre "Start" 20
marquer
touche Return
entendre "Number to set: "
N=$(sed -n 's/.*Number to set: \([0-9]*\).*/\1/p' <<<"$ENTENDU")
[[ "$N" =~ ^[1-9]$ ]] || echec "nombre à placer illisible dans « $ENTENDU »"

# From the units' top bead: bead 7 down for a five, then the lower beads
# down to bead N mod 5, pushed up; each move heard.
rang=0
if [ "$N" -ge 5 ]; then
    touche Down
    entendre "Upper bead 1 of the units, worth 5"
    touche space
    entendre "units: 5"
    rang=1
fi
k=$((N % 5))
if [ "$k" -gt 0 ]; then
    # One key at a time, each bead heard before the next key, as a pupil
    # listens: a burst of keys reaches a busy screen reader late, and Qt
    # hands it every key first.
    while [ "$rang" -lt $((k + 1)) ]; do
        touche Down
        if [ "$rang" = 0 ]; then
            entendre "Upper bead 1 of the units, worth 5" 20
        else
            entendre "Lower bead $rang of the units, worth 1" 20
        fi
        rang=$((rang + 1))
    done
    touche space
    entendre "units: $N"
fi
marquer
touche Return
entendre "Well done! Points: 1."

# A miss with the abacus left at 0.
marquer
touche Return
entendre "Try again"

# The end: its box, then the points.
presser_la_partie
attendre_boite 60
entendre "That's all for this time." 10
MARQUE=$VU
fermer_boite
entendre "End of the game. Points: 1." 20
VU=$MARQUE
entendre "Go on"

# Nothing the program said was left in French.
francais="$(transcription | tail -n +"$((DEPUIS_LE_DEBUT + 1))" |
    grep -iE "[éèêàçù]|qui joue|tu es|jouer|commencer|nombre|boule|unités|bravo|essaie|partie|continuer|c'est fini" || true)"
[ -z "$francais" ] || echec "Orca a dit du français : $(tr '\n' '|' <<<"$francais")"
note "transcription complète : $ART/orca-anglais-transcription.txt"
