#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Files that fail: a results file whose level line is not a number, and a
# save that cannot be written. Each time the French error box comes, the
# program goes on, and nothing is lost: the damaged file is left as it was,
# and the points that could not be saved are saved at the next try.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_debut "${1:-}"

mkdir -p "$TRAVAIL/$DONNEES"
printf '*_*\r\n1\r\nTes résultats :\r\n' >"$(fichier_eleve Ana)"
printf '*_*\r\ndeux\r\nTes résultats :\r\n' >"$(fichier_eleve Max)"

lancer
# Max, second in the list: the box names the file and the bad line.
choisir_eleve 1
attendre_boite 5
texte=$(texte_boite)
cp "$TMPIMG/boite.png" "$ART/$SCENARIO-fichier-abime.png"
for mot in Max deux; do
    contient "$texte" "$mot" || echec "la boîte d'erreur ne cite pas « $mot » : « $texte »"
done
contient "$texte" "fichier" || contient "$texte" "niveau" || echec "boîte d'erreur sans explication : « $texte »"
note "boîte d'erreur : $texte"
fermer_boite
programme_vivant || echec "le programme s'est arrêté sur un fichier abîmé"
attendre_titre "Tavelune"
contenu_attendu "$(fichier_eleve Max)" '*_*\r\ndeux\r\nTes résultats :\r\n'
# No pupil was loaded, so "Jouer" stays disabled.
clic_jouer
sleep 1
! boite_ouverte || echec "« Jouer » a lancé une partie pour un fichier abîmé"

# Ana scores a point; then a folder stands where her file must be written.
choisir_eleve 0
attendre_titre " Morvane. Tu es Ana et tu joues au niveau 1."
clic_jouer
boite_attendue "Place correctement les boules du boulier" 5
clic_commencer
bonne_reponse
mv "$(fichier_eleve Ana)" "$TRAVAIL/Ana.gardé"
mkdir "$(fichier_eleve Ana)"

# Closing the window: the error box, then the question whether to quit all
# the same; Return answers "Non" and the window stays open.
fermer_fenetre
attendre_boite 5
texte=$(texte_boite)
cp "$TMPIMG/boite.png" "$ART/$SCENARIO-enregistrement-impossible.png"
contient "$texte" "Impossible d'enregistrer" || echec "boîte d'erreur inattendue : « $texte »"
contient "$texte" "Ana" || echec "la boîte d'erreur ne nomme pas le fichier : « $texte »"
note "boîte d'erreur : $texte"
fermer_boite
question_quitter() {
    attendre_boite 5
    local texte
    texte=$(texte_boite)
    contient "$texte" "Quitter quand" || echec "pas de question avant de quitter : « $texte »"
    contient "$texte" "Ana" || echec "la question ne nomme pas l'élève : « $texte »"
    fermer_boite
}
question_quitter
sleep 0.5
programme_vivant || echec "le programme s'est arrêté malgré l'échec de l'enregistrement"
xdotool search --onlyvisible --pid "$PID" --name . 2>/dev/null | grep -qx "$WIN" || echec "la fenêtre s'est fermée sans enregistrer"

# "Quitter" in the menu: the same box, the program keeps running.
menu Fichier 5
attendre_boite 5
contient "$(texte_boite)" "Impossible d'enregistrer" || echec "pas d'erreur au « Quitter » du menu"
fermer_boite
question_quitter
sleep 0.5
programme_vivant || echec "« Quitter » a arrêté le programme sans enregistrer"

# The folder is taken away and the file put back: "Quitter" now records the
# point, after the history, and ends the program.
rmdir "$(fichier_eleve Ana)"
mv "$TRAVAIL/Ana.gardé" "$(fichier_eleve Ana)"
menu Fichier 5
attendre_fin_programme
contenu_attendu "$(fichier_eleve Ana)" '*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 1 points.\r\n'
# Param: the answers' journal's folder, made by the first answer.
[ "$(ls -A "$TRAVAIL/$DONNEES" | tr '\n' '|')" = "Ana|Max|Param|" ] \
    || echec "fichiers laissés dans le dossier des élèves : $(ls -A "$TRAVAIL/$DONNEES")"
