#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two kinds of mistake made on purpose in a real game at level 1: one bead
# too many (or too few, for 9) on the units, then the number set on the tens
# rod (a zero put in: 7 set as 70). Each is followed by the right answer,
# then the game is hurried to its end (right answers meanwhile): the steps
# run on a slow clock, so that a loaded machine never makes them race the
# game's end, and the end is not waited out. The end screen names the two numbers
# missed; "Revoir mes erreurs" asks exactly them again and comes back to
# the end screen, changing no file. The pupil's journal is in Param, the
# pupils' folder holds nothing new, and the class overview's CSV (written by
# "tavelune --bilan") names both errors and both numbers. Every step waits
# on what the screen shows, within generous bounds, never for a fixed time.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

mkdir -p "$TRAVAIL/$DONNEES/Param"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve Ana)"
horloge_lente
lancer
choisir_eleve 0
attendre_titre " Morvane. Tu es Ana et tu joues au niveau 1."
clic_jouer
boite_attendue "Place correctement les boules du boulier" 20
clic_commencer

# lire_nombre: the number to set, left in NOMBRE, read twice the same: a
# glance caught while one number gives way to the next is not taken.
lire_nombre() {
    local lu
    lu=$(nombre_a_placer) && [[ "$lu" =~ ^[1-9]$ ]] || return 1
    sleep 0.3
    NOMBRE=$(nombre_a_placer) && [ "$NOMBRE" = "$lu" ]
}
# attendre_autre_nombre FINGERPRINT: the number shown changes.
attendre_autre_nombre() {
    local avant="$1"
    autre() { [ "$(empreinte_nombre)" != "$avant" ]; }
    attendre 30 autre || echec "la bonne réponse n'a pas amené de nouveau nombre"
}
# apres_correction NUMBER: the right answer after a miss brings another
# number, left in NOMBRE. Read, not fingerprinted: the number missed first
# turns from orange back to its colour, then gives way to the next one.
apres_correction() {
    local avant="$1"
    autre() { ! nombre_orange && lire_nombre && [ "$NOMBRE" != "$avant" ]; }
    attendre 30 autre || echec "la bonne réponse n'a pas amené de nouveau nombre"
}
# refuse NUMBER: the answer just validated was judged wrong: once "Essaie
# encore" is spoken the number turns orange, and the same number stays. A
# number accepted would give way to another one, never the same (the draw
# avoids the last three).
refuse() {
    attendre 30 nombre_orange || echec "le nombre n'est pas passé à l'orange : la mauvaise réponse n'a pas été refusée"
    attendre 10 lire_nombre || echec "le nombre refusé n'est plus lisible"
    [ "$NOMBRE" = "$1" ] || echec "la mauvaise réponse a été acceptée (lu : $NOMBRE)"
}

# poser ROD VALUE [LOW HIGH]: sets the rod, then waits until the screen
# shows it (the program handles the clicks in order, late on a loaded
# machine); only if the rod stays wrong is a click taken as lost and the rod
# set again from where it stands.
poser() {
    local tige="$1" v="$2" bas haut
    regler_tige "$@"
    montre() {
        capture "$TMPIMG/tige.png"
        read -r bas haut < <(lire_tige "$TMPIMG/tige.png" "$tige") || return 1
        [ "$bas" -eq $((v % 5)) ] && [ "$haut" -eq $((v / 5)) ]
    }
    for _ in 1 2 3; do
        attendre 15 montre && return 0
        [ -n "$bas" ] || echec "tige $tige illisible"
        note "tige $tige : $((haut * 5 + bas)) au lieu de $v ; nouvel essai"
        regler_tige "$tige" "$v" "$bas" "$haut"
    done
    echec "la tige $tige ne montre pas $v"
}

# First mistake: one bead off on the units.
attendre 30 lire_nombre || echec "aucun nombre à placer lisible"
n1=$NOMBRE
if [ "$n1" -lt 9 ]; then faux=$((n1 + 1)) erreur1="une boule de trop aux unités"
else faux=8 erreur1="une boule de moins aux unités"; fi
poser unite "$faux" 0 0
clic_valider
refuse "$n1"
note "erreur 1 : $faux pour $n1"
poser unite "$n1" $((faux % 5)) $((faux / 5))
clic_valider
apres_correction "$n1"

# Second mistake: the digit on the tens rod.
n2=$NOMBRE
poser dizai "$n2" 0 0
clic_valider
refuse "$n2"
note "erreur 2 : ${n2}0 pour $n2"
poser dizai 0 $((n2 % 5)) $((n2 / 5))
poser unite "$n2" 0 0
clic_valider
apres_correction "$n2"

presser_la_partie
points=0
repondre_jusqu_a_la_fin 0 0
boite_attendue "C'est fini pour cette fois." 30
attendre 20 ecran_de_fin_visible || echec "l'écran de fin n'est pas apparu"
capture "$TMPIMG/ecran.png"
cp "$TMPIMG/ecran.png" "$ART/$SCENARIO-fin.png"
texte=$(ocr_texte "$TMPIMG/ecran.png" $((FIX + 16)) $((FIY + 152)) 264 92)
note "écran de fin : $texte"
contient "$texte" "revoir" || echec "l'écran de fin ne dit pas les erreurs : « $texte »"
contient "$texte" "$n1" && contient "$texte" "$n2" || echec "l'écran de fin ne cite pas $n1 et $n2 : « $texte »"
bouton=$(ocr_texte "$TMPIMG/ecran.png" $((FIX + 48)) $((FIY + 370)) 202 80)
contient "$bouton" "Revoir" || echec "pas de bouton « Revoir mes erreurs » : « $bouton »"

# The review: exactly the two numbers, in order, then the end screen again.
resultats_avant=$(od -c "$(fichier_eleve Ana)")
journal_avant=$(md5sum <"$TRAVAIL/$DONNEES/Param/Ana.journal")
clic_fini $((48 + 101)) $((370 + 40))
for attendu in "$n1" "$n2"; do
    attendre 30 lire_nombre || echec "la revue ne montre aucun nombre"
    [ "$NOMBRE" = "$attendu" ] || echec "la revue demande $NOMBRE au lieu de $attendu"
    empreinte=$(empreinte_nombre)
    regler_tige unite "$attendu" 0 0
    clic_valider
    [ "$attendu" = "$n2" ] || attendre_autre_nombre "$empreinte"
    note "revue : $attendu"
done
attendre 30 ecran_de_fin_visible || echec "la revue n'est pas revenue à l'écran de fin"
[ "$(od -c "$(fichier_eleve Ana)")" = "$resultats_avant" ] || echec "la revue a changé le fichier de résultats"
[ "$(md5sum <"$TRAVAIL/$DONNEES/Param/Ana.journal")" = "$journal_avant" ] || echec "la revue a écrit dans le journal"

# "Quitter" on the end screen.
clic_fini $((78 + 71)) $((493 + 40))
attendre_fin_programme

[ "$(cd "$TRAVAIL/$DONNEES" && ls -A)" = "$(printf 'Ana\nParam')" ] ||
    echec "le dossier des élèves a changé : $(cd "$TRAVAIL/$DONNEES" && ls -A | tr '\n' ' ')"
(cd "$TRAVAIL" && "$BIN" --bilan bilan.csv) >>"$TRAVAIL/programme.log" 2>&1 || echec "tavelune --bilan a échoué"
cp "$TRAVAIL/bilan.csv" "$ART/$SCENARIO-bilan.csv"
csv=$(cat "$TRAVAIL/bilan.csv")
for erreur in "$erreur1" "un zéro en trop aux unités"; do
    grep -qF "Ana;$erreur;1" "$TRAVAIL/bilan.csv" || echec "le bilan ne nomme pas « $erreur » pour Ana : $csv"
done
manques=$(sed -n '/^Nombres les plus souvent manqués/,$p' "$TRAVAIL/bilan.csv" | tr -d '\r')
for n in "$n1" "$n2"; do
    printf '%s\n' "$manques" | grep -qx "$n;1" || echec "le bilan ne cite pas le nombre manqué $n : $manques"
done
note "bilan : $(printf '%s' "$csv" | tr '\r\n' '  ' | sed 's/.*Erreurs fréquentes/Erreurs fréquentes/')"
