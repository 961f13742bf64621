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
for outil in orca dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$outil" >/dev/null || echec "outil manquant : $outil (paquets orca, dbus, at-spi2-core : voir tools/paquets.txt)"
done
locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8' || echec "la locale fr_FR.UTF-8 manque (paquet locales)"

# Orca's home: its settings, the speech server's, and their run folders.
ORCA_HOME="$TRAVAIL/.orca"
mkdir -p "$ORCA_HOME/prefs" "$ORCA_HOME/config" "$ORCA_HOME/data" "$ORCA_HOME/cache" "$ORCA_HOME/run"
chmod 700 "$ORCA_HOME/run"
# Speech on, a voice that says the punctuation as little as possible; the
# rest is Orca's defaults.
cat >"$ORCA_HOME/prefs/user-settings.conf" <<'EOF'
{
    "general": {
        "enableSpeech": true,
        "enableBraille": false,
        "verbalizePunctuationStyle": 3,
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "pronunciations": {},
    "keybindings": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "enableSpeech": true,
            "enableBraille": false
        }
    }
}
EOF
JOURNAL="$ORCA_HOME/orca-debug.log"

BUS_PID="" ORCA_PID="" SPI_PID=""
arreter_orca() {
    local p
    for p in "$ORCA_PID" "$SPI_PID"; do
        [ -n "$p" ] && kill "$p" 2>/dev/null || true
    done
    # The speech server Orca started, if any, goes with the bus.
    p="$(cat "$ORCA_HOME/run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)"
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
    if [ -f "$JOURNAL" ]; then
        transcription >"$ART/orca-transcription.txt" || true
    fi
}
# e2e_fin reads the scenario's exit code from $?.
trap 'code=$?; arreter_orca || true; (exit $code) || e2e_fin; e2e_fin' EXIT

# The bus, the services it starts (the settings store among them), Orca and
# the program all live in the scenario's own home.
export HOME="$ORCA_HOME" XDG_CONFIG_HOME="$ORCA_HOME/config" XDG_DATA_HOME="$ORCA_HOME/data"
export XDG_CACHE_HOME="$ORCA_HOME/cache" XDG_RUNTIME_DIR="$ORCA_HOME/run"
mapfile -t bus < <(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS="${bus[0]}"
BUS_PID="${bus[1]}"
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] && [ -n "$BUS_PID" ] || echec "le bus de session n'a pas démarré"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$ORCA_HOME/at-spi.log" 2>&1 &
SPI_PID=$!
(
    export LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL=fr_FR.UTF-8
    # Not --replace: it would kill the user's own Orca.
    exec /usr/bin/python3 "$E2E_DIR/orca_prive.py" "$JOURNAL" --user-prefs "$ORCA_HOME/prefs"
) >"$ORCA_HOME/orca.log" 2>&1 &
ORCA_PID=$!

# transcription: what Orca said so far, one utterance a line.
transcription() {
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'{.*$/\1/p" "$JOURNAL" 2>/dev/null
}
# Where the transcript stood at the last mark: the next waits look after it.
VU=0
marquer() { VU=$(transcription | wc -l); }
dit_apres() { transcription | tail -n +"$((VU + 1))" | grep -F -- "$1"; }
# entendre TEXT [SECONDS]: Orca says TEXT after the last mark (and within
# SECONDS); the utterance goes to ENTENDU, and the mark moves past it.
entendre() {
    local texte="$1" limite="${2:-10}"
    dit() { dit_apres "$texte" >/dev/null; }
    orca_vivant
    attendre "$limite" dit || echec "Orca n'a pas dit « $texte » en $limite s ; après la marque, il a dit : $(transcription | tail -n +"$((VU + 1))" | tr '\n' '|')"
    ENTENDU="$(dit_apres "$texte" | head -n 1)"
    local n
    n=$(transcription | tail -n +"$((VU + 1))" | grep -nF -- "$texte" | head -n 1 | cut -d: -f1)
    VU=$((VU + n))
    note "Orca : « $ENTENDU »"
}
# pas_entendu TEXT: Orca has not said TEXT since the last mark.
pas_entendu() {
    if dit_apres "$1" >/dev/null; then echec "Orca a dit « $1 » de trop : $(dit_apres "$1" | head -n 1)"; fi
}
orca_vivant() { kill -0 "$ORCA_PID" 2>/dev/null || echec "Orca s'est arrêté : $(tail -n 5 "$ORCA_HOME/orca.log")"; }

orca_parle() { orca_vivant && [ -n "$(transcription | head -n 1)" ]; }
attendre 90 orca_parle || echec "Orca n'a rien dit en 90 s : $(tail -n 5 "$ORCA_HOME/orca.log")"
note "Orca est prêt : « $(transcription | head -n 1) »"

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
        while [ "$rang" -lt $((k + 1)) ]; do touche Down; rang=$((rang + 1)); done
        local rang_dit="${k}e"
        [ "$k" = 1 ] && rang_dit=1re
        entendre "$rang_dit boule du bas des unités, vaut 1"
        touche space
        entendre "unités : $n"
    fi
}
nombre_entendu() { sed -n 's/.*Nombre à placer : \([0-9]*\).*/\1/p' <<<"$ENTENDU"; }

# Level 1: Ana, the first of the list, then "Jouer".
touche Down
entendre "Tu es Ana et tu joues au niveau 1."
touche Tab Tab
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
touche Tab Tab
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
touche Tab Return
entendre "Qui joue ?"
touche Down Down
entendre "Tu es Zoé et tu joues au niveau 2."
apres_ecran
touche Tab Tab Return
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
