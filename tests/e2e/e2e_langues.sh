#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One pupil plays a game in French, then the same game in English on a
# system whose language is English: the instruction box, a right answer, a
# wrong one, the end of the game, the end screen and the class overview, all
# in English. The files stay in their one French format: one history in the
# results file, journal lines of the same form, and a parameters file of the
# same bytes whichever language registered the pupil.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"
horloge_lente
mkdir -p "$TRAVAIL/$DONNEES"

# menu_clavier LETTER N: a menu opened by its Alt key, the same letter in
# both languages (&Fichier, &File), then its Nth entry: the keyboard opens
# it on the first.
menu_clavier() {
    touche "alt+$1"
    sleep 0.3
    local i
    for ((i = 1; i < $2; i++)); do xdotool key Down; sleep 0.05; done
    xdotool key Return
    sleep 0.3
}

# ocr_fenetre ID: the English or French words of a whole window.
ocr_fenetre() {
    import -window "$1" "$TMPIMG/fenetre.png" 2>/dev/null || echec "capture impossible"
    convert "$TMPIMG/fenetre.png" -colorspace Gray -resize 200% png:- \
        | tesseract stdin stdout -l "$2" --psm 6 2>/dev/null | tr '\n' ' '
}

# partie LANGUE TITLE INSTRUCTION END REVIEW OVERVIEW: registers a pupil when
# REGISTER is set, then plays one game as Ana in this language: a right
# answer, a wrong one (the abacus left at 0), the game hurried to its end.
partie() {
    local langue="$1" titre="$2" consigne="$3" fin="$4" revoir="$5" bilan="$6"
    lancer
    attendre_titre "Tavelune"
    if [ -n "${INSCRIRE:-}" ]; then
        inscrire "$INSCRIRE"
        sleep 0.5
    fi
    capture "$ART/$SCENARIO-$langue-accueil.png"
    choisir_eleve 0
    attendre_titre "$titre"
    clic_jouer
    boite_attendue "$consigne" 5 "$langue-consigne"
    clic_commencer
    bonne_reponse
    # The abacus is at rest again: 0 is never the number asked.
    clic_valider
    attendre 10 nombre_orange || echec "le nombre n'est pas passé à l'orange après une mauvaise réponse"
    capture "$ART/$SCENARIO-$langue-erreur.png"
    presser_la_partie
    boite_attendue "$fin" 20 "$langue-fin"
    attendre 5 ecran_de_fin_visible || echec "pas d'écran de fin"
    capture "$ART/$SCENARIO-$langue-ecran-fin.png"
    # The end screen's words: the number missed, to practise again.
    local lu
    lu=$(ocr_fenetre "$WIN" "$langue")
    contient "$lu" "$revoir" || echec "« $revoir » absent de l'écran de fin : $lu"
    menu_clavier i 2
    bilan_ouvert() {
        BILAN=$(xdotool search --all --onlyvisible --pid "$PID" --name "^$bilan\$" 2>/dev/null | head -n 1)
        [ -n "$BILAN" ]
    }
    attendre 10 bilan_ouvert || echec "la fenêtre « $bilan » ne s'est pas ouverte"
    sleep 1
    import -window "$BILAN" "$ART/$SCENARIO-$langue-bilan.png"
    BILAN_LU=$(ocr_fenetre "$BILAN" "$langue")
    xdotool windowfocus --sync "$BILAN" 2>/dev/null || true
    xdotool key Escape
    sleep 0.5
    focus
    menu_clavier f 5
    attendre_fin_programme
}

export LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL=fr_FR.UTF-8
INSCRIRE=Ana partie fra " Morvane. Tu es Ana et tu joues au niveau 1." "Place correctement les boules du boulier" \
    "C'est fini pour cette fois." "à revoir" "Bilan de la classe"
for mot in "1 élève" "Dernière partie" "1 partie, 0 réussie"; do
    contient "$BILAN_LU" "$mot" || echec "« $mot » absent du bilan en français : $BILAN_LU"
done
cp "$TRAVAIL/$DONNEES/Param/Ana.param" "$TRAVAIL/param-fr"
lignes_fr=$(wc -l <"$TRAVAIL/$DONNEES/Param/Ana.journal")

export LANG=en_GB.UTF-8 LANGUAGE=en LC_ALL=en_GB.UTF-8
INSCRIRE=Bob partie eng " Morvane. You are Ana and you play at level 1." "Set the beads of the abacus to the number" \
    "That's all for this time." "practise again" "Class overview"
for mot in "2 pupils" "Last game" "2 games, 0 passed" "Save as PDF"; do
    contient "$BILAN_LU" "$mot" || echec "« $mot » absent du bilan en anglais : $BILAN_LU"
done
for mot in "élève" "Dernière" "Enregistrer" "niveau"; do
    ! contient "$BILAN_LU" "$mot" || echec "« $mot » en français dans le bilan en anglais : $BILAN_LU"
done

# One history, in the one format, whatever language each game was played in.
contenu_attendu "$(fichier_eleve Ana)" '*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 1 points.\r\nNiveau 1 : 1 points.\r\n'
cmp -s "$TRAVAIL/param-fr" "$TRAVAIL/$DONNEES/Param/Ana.param" || echec "le fichier de paramètres d'Ana a changé"
cmp -s "$TRAVAIL/param-fr" "$TRAVAIL/$DONNEES/Param/Bob.param" \
    || echec "l'inscription en anglais n'écrit pas les mêmes paramètres qu'en français"
# The journal: a header, then a right and a wrong answer in each game. The
# lines of the two games alike once the dates, the numbers, the beads, the
# times and the diagnosis are set aside; the diagnosis in French in both.
journal="$TRAVAIL/$DONNEES/Param/Ana.journal"
[ "$(wc -l <"$journal")" -eq $((lignes_fr + 2)) ] || echec "journal inattendu : $(cat "$journal")"
forme() { tr -d '\r' | awk -F'\t' -v OFS='\t' '{ print $3, $4, $9, ($10 == "" ? "" : "erreur"), $11 }'; }
fr=$(sed -n "2,${lignes_fr}p" "$journal" | forme)
en=$(sed -n "$((lignes_fr + 1)),\$p" "$journal" | forme)
[ "$fr" = "$en" ] || echec "lignes du journal différentes : français « $fr », anglais « $en »"
[ "$(printf '%s\n' "$en" | cut -f5 | tr '\n' ' ')" = "juste faux " ] || echec "résultats du journal : $en"
erreur_en=$(tail -n 1 "$journal" | cut -f10)
if printf '%s' "$erreur_en" | grep -qiE '\b(the|bead|units|tens|one|on)\b'; then
    echec "diagnostic écrit en anglais dans le journal : $erreur_en"
fi
note "journal : $(tail -n 2 "$journal" | cut -f3,4,10,11 | tr '\n\t' '| ')"
