#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start creates the data folder; registering a pupil with an accented
# two-word name writes the results file and the parameters file byte for
# byte and greets the pupil in the title. A name already registered is not
# registered again, and its file is left as it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

[ ! -e "$TRAVAIL/Eleves" ] || echec "le dossier de travail n'est pas neuf"
lancer
[ -d "$TRAVAIL/$DONNEES" ] || echec "le premier démarrage n'a pas créé $DONNEES"
[ -z "$(ls -A "$TRAVAIL/$DONNEES")" ] || echec "$DONNEES n'est pas vide au premier démarrage"

# "Jouer" does nothing while no pupil is chosen.
clic_jouer
sleep 1
! boite_ouverte || echec "« Jouer » a réagi sans élève choisi"
attendre_titre "Tavelune"

inscrire "Zoé Martin"
attendre_titre " Morvane. Tu es Zoé Martin et tu joues au niveau 1."
contenu_attendu "$(fichier_eleve 'Zoé Martin')" '*_*\r\n1\r\nTes résultats :\r\n'
contenu_attendu "$(fichier_eleve 'Param/Zoé Martin.param')" 'oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\n'
[ "$(ls -A "$TRAVAIL/$DONNEES" | sort | tr '\n' '|')" = "Param|Zoé Martin|" ] \
    || echec "le dossier des élèves contient : $(ls -A "$TRAVAIL/$DONNEES")"
sleep 0.3
garder inscrit
# The memo shows the file's body, the combo the new name.
capture "$TMPIMG/ecran.png"
memo=$(ocr_texte "$TMPIMG/ecran.png" $((ENX + 452)) $((ENY + 16)) 300 40)
printf '%s' "$memo" | grep -qF "Tes résultats" || echec "résultats affichés : « $memo »"

# The same name again: refused without a word, the file is not rewritten.
printf '*_*\r\n3\r\nTes résultats :\r\nNiveau 2 : 22 points.\r\n' >"$(fichier_eleve 'Zoé Martin')"
inscrire "Zoé Martin"
sleep 0.5
! boite_ouverte || echec "une boîte est apparue pour un nom déjà inscrit"
contenu_attendu "$(fichier_eleve 'Zoé Martin')" '*_*\r\n3\r\nTes résultats :\r\nNiveau 2 : 22 points.\r\n'

# A second pupil; the list now offers both.
inscrire "Noé"
attendre_titre " Morvane. Tu es Noé et tu joues au niveau 1."
contenu_attendu "$(fichier_eleve 'Noé')" '*_*\r\n1\r\nTes résultats :\r\n'
clic_entree $((61 + 288 - 10)) $((286 + 31))
attendre_boite 5
import -window "$BOITE" "$ART/$SCENARIO-liste.png"
liste=$(tesseract "$ART/$SCENARIO-liste.png" stdout -l fra --psm 6 2>/dev/null | tr '\n' '|')
printf '%s' "$liste" | grep -qF "Zoé Martin" && printf '%s' "$liste" | grep -qF "Noé" \
    || echec "liste des élèves : « $liste »"
xdotool key Escape

fermer_fenetre
attendre_fin_programme
