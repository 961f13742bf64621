#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Bilan de la classe…" in the "Information" menu opens a window of its own
# with the class table; the arrow keys move to a pupil, whose chart shows.
# The main window stays as it was, and closing the overview leaves it open.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

mkdir -p "$TRAVAIL/$DONNEES"
cp -a "$E2E_DIR/../donnees/bilan/." "$TRAVAIL/$DONNEES/"
avant=$(cd "$TRAVAIL/$DONNEES" && find . -type f -exec md5sum {} + | sort; stat -c '%n %Y' ./* | sort)

lancer
attendre_titre "Tavelune"
menu Information 2

bilan_ouvert() {
    BILAN=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Bilan de la classe$' 2>/dev/null | head -n 1)
    [ -n "$BILAN" ]
}
attendre 10 bilan_ouvert || echec "la fenêtre « Bilan de la classe » ne s'est pas ouverte"
sleep 0.5
import -window "$BILAN" "$ART/$SCENARIO-tableau.png" || echec "capture du bilan impossible"
note "capture $ART/$SCENARIO-tableau.png"
texte=$(convert "$ART/$SCENARIO-tableau.png" -colorspace Gray -resize 200% png:- | tesseract stdin stdout -l fra --psm 6 2>/dev/null | tr '\n' ' ')
for mot in "8 élèves" "Léa Martin" "Noé" "Zoé" "Fichier abîmé" "Dernière partie" "niveau 3 : 21 points" \
    "besoin d'aide" "Enregistrer en PDF"; do
    contient "$texte" "$mot" || echec "« $mot » absent du bilan : $texte"
done

# Down four times from the first pupil: Noé, and Noé's chart.
xdotool windowfocus --sync "$BILAN" 2>/dev/null || xdotool windowfocus "$BILAN"
for _ in 1 2 3 4; do xdotool key Down; sleep 0.1; done
sleep 0.5
import -window "$BILAN" "$ART/$SCENARIO-progression.png" || echec "capture du bilan impossible"
note "capture $ART/$SCENARIO-progression.png"
texte=$(convert "$ART/$SCENARIO-progression.png" -colorspace Gray -resize 200% png:- | tesseract stdin stdout -l fra --psm 6 2>/dev/null | tr '\n' ' ')
# The dashed line runs through its own caption: OCR reads its end only.
for mot in "Noé — niveau 5 — 4 parties, 1 réussie" "au niveau suivant" "Niveau 4" "Niveau 5"; do
    contient "$texte" "$mot" || echec "« $mot » absent du graphique : $texte"
done

# The main window is still there, as it was; closing the overview leaves
# it open.
attendre_titre "Tavelune"
python3 "$E2E_DIR/x11.py" fermer "$BILAN" || echec "fermeture du bilan impossible"
bilan_ferme() { ! bilan_ouvert; }
attendre 5 bilan_ferme || echec "le bilan ne se ferme pas"
sleep 0.3
programme_vivant || echec "fermer le bilan a arrêté le programme"
fermer_fenetre
attendre_fin_programme

# Nothing in the data folder was written.
apres=$(cd "$TRAVAIL/$DONNEES" && find . -type f -exec md5sum {} + | sort; stat -c '%n %Y' ./* | sort)
[ "$avant" = "$apres" ] || echec "le dossier des élèves a changé"
