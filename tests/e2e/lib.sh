# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared functions of the end-to-end scenarios. Each scenario drives the real
# program under an X server of its own (Xvfb, started here, so that scenarios
# may run side by side), with the sound server named by $PULSE_SERVER, only
# as a pupil would: clicks at the places of the
# components, typed keys, Return on the message boxes. It reads only what a
# pupil or a teacher can see: the window title, the screen (screenshots,
# pixel colours, OCR of the big digits) and the files of the data folder.
#
# Coordinates: the window's client area (902 x 657) starts under the menu
# bar; the exercise screen Panel2 lies at 15,8 in it, the welcome screen
# Entree at 5,4 and the end screen Fini at 175,26.
set -euo pipefail
# Tesseract reads the small crops here as fast on one thread, and scenarios
# running side by side then do not fight over the processors.
export OMP_THREAD_LIMIT=1

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The three screens' places in the client area.
P2X=15 P2Y=8
ENX=5 ENY=4
FIX=175 FIY=26

# Bead geometry on Panel2: the rods' Left (frame Left 8 + 85/255/425), the
# beads' size, and the Top of each bead number in its high and low places.
BOULE_L=90 BOULE_H=62
declare -A TIGE_X=([centa]=93 [dizai]=263 [unite]=433)
HAUT=(0 250 310 370 430 490 36 96)
BAS=(0 305 365 425 485 545 102 163)

# --- Reports and waiting ---------------------------------------------------

echec() {
    echo "ÉCHEC [${SCENARIO:-e2e}] : $*" >&2
    if [ -n "${WIN:-}" ] && [ -n "${ART:-}" ]; then
        import -window root "$ART/${SCENARIO:-e2e}-echec.png" 2>/dev/null || true
        echo "Écran au moment de l'échec : $ART/${SCENARIO:-e2e}-echec.png" >&2
    fi
    exit 1
}

note() { echo "[${SCENARIO:-e2e} $(LC_ALL=C printf '%5.1f' "$(duree)") s] $*"; }

duree() { echo "$(date +%s.%N) - $DEBUT" | bc; }

# microsecondes: the time now, in microseconds (the shell's own clock, no
# process started: the waits below look at it ten times a second).
microsecondes() {
    local t=${EPOCHREALTIME/[.,]/}
    echo "$((10#$t))"
}

# attendre SECONDS COMMAND...: runs the command every 0.1 s until it
# succeeds; fails after SECONDS.
attendre() {
    local limite="$1"
    shift
    local fin
    fin=$(($(microsecondes) + $(echo "$limite * 1000000 / 1" | bc)))
    while ! "$@"; do
        if [ "$(microsecondes)" -gt "$fin" ]; then
            return 1
        fi
        sleep 0.1
    done
}

# --- Set-up and cleaning up ------------------------------------------------

# e2e_debut BINARY: checks the environment, makes a fresh working folder,
# starts the scenario's X server and arranges the cleaning up. Never skips:
# a missing X server or sound server is a failure.
e2e_debut() {
    SCENARIO="$(basename "$0" .sh)"
    DEBUT="$(date +%s.%N)"
    BIN="${1:-}"
    [ -n "$BIN" ] || echec "usage : $0 CHEMIN_DU_PROGRAMME"
    [ -x "$BIN" ] || echec "programme introuvable ou non exécutable : $BIN"
    BIN="$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")"
    [ -n "${PULSE_SERVER:-}" ] || echec "PULSE_SERVER n'est pas défini : il faut le serveur de son de test, voir tools/pulse-test-server.sh"
    local outil
    for outil in Xvfb xdotool xwininfo xdpyinfo import convert tesseract python3 pactl bc cmp; do
        command -v "$outil" >/dev/null || echec "outil manquant : $outil (voir tools/paquets.txt)"
    done
    pactl info >/dev/null 2>&1 || echec "le serveur de son $PULSE_SERVER ne répond pas"
    if [ -z "${TAVELUNE_ARTIFACTS:-}" ]; then
        TAVELUNE_ARTIFACTS="$(mktemp -d /tmp/tavelune-artifacts.XXXXXX)"
    fi
    ART="$TAVELUNE_ARTIFACTS"
    mkdir -p "$ART"
    TRAVAIL="$(mktemp -d /tmp/tavelune-e2e.XXXXXX)"
    TMPIMG="$TRAVAIL/.images"
    mkdir -p "$TMPIMG"
    # A home folder of the scenario's own: the class folder's rule looks for
    # the user's ~/Tavelune, and a class kept there by whoever runs the tests
    # must neither take the scenario's place nor receive its games. (Windows
    # finds Documents from its profile: the Windows lane's Wine prefix is
    # its own already.)
    if [ -z "${TAVELUNE_WINE_PROGRAMME:-}" ]; then
        export HOME="$TRAVAIL/maison"
        mkdir -p "$HOME"
        unset XDG_CONFIG_HOME XDG_DATA_HOME
    fi
    PID="" WIN="" XVFB_PID=""
    # The game clock is the real one unless the scenario asks for the fast
    # clock of the tests (horloge_rapide).
    unset TAVELUNE_TICK_MS
    trap e2e_fin EXIT
    demarrer_x
    tenir_x || echec "le serveur X $DISPLAY ne répond pas"
    python3 "$E2E_DIR/x11.py" clavier || echec "les lettres accentuées n'ont pas de touche sur $DISPLAY"
    note "dossier de travail $TRAVAIL, captures dans $ART, écran $DISPLAY"
}

# horloge_rapide [MS]: the program started next plays its games on a fast
# clock, still 100 ticks, of MS milliseconds each (200 by default) instead
# of about 1.1 s. A tick that falls while a reply is spoken waits for its
# end, so a game lasts a little longer than 100 ticks.
horloge_rapide() {
    export TAVELUNE_TICK_MS="${1:-200}"
    note "horloge rapide : $TAVELUNE_TICK_MS ms par tick"
}

# horloge_lente: the program started next plays its games on a slow test
# clock, ticks of 2 s: a game of more than three minutes, so that the steps
# of a scenario never race the clock, even on a loaded machine. The scenario
# then ends the game with presser_la_partie instead of waiting it out.
horloge_lente() {
    export TAVELUNE_TICK_MS=2000
    note "horloge lente : $TAVELUNE_TICK_MS ms par tick"
}

# presser_la_partie: the game under way ends soon, its points as they are:
# from its next tick on (within 2 s on the slow clock) the program's ticks
# come every 10 ms. The program takes SIGUSR1 so only under TAVELUNE_TICK_MS.
presser_la_partie() {
    [ -n "${TAVELUNE_TICK_MS:-}" ] || echec "presser_la_partie sans horloge de test"
    kill -USR1 "$PID" 2>/dev/null || echec "le programme ne tourne plus"
    note "partie pressée jusqu'à sa fin"
}

# demarrer_x: starts the scenario's own X server, no window manager, on a
# display number it picks itself among the free ones (-displayfd: it writes
# the number once it takes connections); sets DISPLAY. -noreset: the server
# does not reset when its last client leaves.
# demarrer_x: an X server of the size E2E_ECRAN (1280x1024x24 unless the
# scenario sets another before e2e_debut).
demarrer_x() {
    Xvfb -displayfd 3 -screen 0 "${E2E_ECRAN:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$TRAVAIL/.affichage" >"$TRAVAIL/.xvfb.log" 2>&1 &
    XVFB_PID=$!
    affichage_pret() {
        kill -0 "$XVFB_PID" 2>/dev/null || echec "Xvfb s'est arrêté : $(cat "$TRAVAIL/.xvfb.log")"
        grep -qx '[0-9][0-9]*' "$TRAVAIL/.affichage"
    }
    attendre 20 affichage_pret || echec "Xvfb n'a pas donné de numéro d'affichage en 20 s"
    DISPLAY=":$(cat "$TRAVAIL/.affichage")"
    export DISPLAY
}

# tenir_x: keeps one connection to the X server open for the scenario's whole
# length (see x11.py). A server started without -noreset resets when its last
# client leaves and refuses connections meanwhile, so the first try may meet
# a reset: try again.
tenir_x() {
    local _
    for _ in $(seq 1 30); do
        coproc TENEUR { exec python3 "$E2E_DIR/x11.py" tenir 2>/dev/null; }
        local ligne=""
        read -r -t 5 ligne <&"${TENEUR[0]}" || true
        if [ "$ligne" = ok ]; then
            return 0
        fi
        # Not connected in time (a loaded machine, or a reset): this try is
        # given up, so a late connection must not keep the scenario waiting.
        kill "$TENEUR_PID" 2>/dev/null || true
        wait "$TENEUR_PID" 2>/dev/null || true
        TENEUR_PID=""
        sleep 0.2
    done
    return 1
}

e2e_fin() {
    local code=$?
    if [ -n "${PID:-}" ] && kill -0 "$PID" 2>/dev/null; then
        kill "$PID" 2>/dev/null || true
        wait "$PID" 2>/dev/null || true
    fi
    if [ -n "${TENEUR_PID:-}" ]; then
        kill "$TENEUR_PID" 2>/dev/null || true
        wait "$TENEUR_PID" 2>/dev/null || true
    fi
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$code" -eq 0 ]; then
        rm -rf "$TRAVAIL"
        note "réussi en $(LC_ALL=C printf '%.1f' "$(duree)") s"
    else
        echo "Dossier de travail gardé : $TRAVAIL" >&2
        [ -f "$TRAVAIL/programme.log" ] && sed 's/^/  programme : /' "$TRAVAIL/programme.log" >&2
    fi
    exit "$code"
}

# --- The program and its window --------------------------------------------

# lancer: starts the program in the working folder and waits for its window.
lancer() {
    (cd "$TRAVAIL" && exec "$BIN") >>"$TRAVAIL/programme.log" 2>&1 &
    PID=$!
    attendre 20 fenetre_trouvee || echec "la fenêtre « Tavelune » n'est pas apparue en 20 s"
    geometrie
}

fenetre_trouvee() {
    programme_vivant || echec "le programme s'est arrêté au démarrage"
    WIN="$(xdotool search --onlyvisible --pid "$PID" --name '^Tavelune$' 2>/dev/null | head -n 1)"
    [ -n "$WIN" ]
}

# fermer_fenetre: closes the main window as a window manager's close button
# does.
fermer_fenetre() {
    python3 "$E2E_DIR/x11.py" fermer "$WIN" || echec "impossible d'envoyer la fermeture à la fenêtre"
}

# geometrie: the window's place on the screen and the menu bar's height. The
# program moves its window to the top edge at the start of a game, so this
# is read again before every click.
geometrie() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    # shellcheck disable=SC2034 # WL and WH are read by the scenarios
    WX=$X WY=$Y WL=$WIDTH WH=$HEIGHT
    MENU_H=$((HEIGHT - 657))
}

programme_vivant() { kill -0 "$PID" 2>/dev/null; }
programme_fini() { ! programme_vivant; }

# attendre_fin_programme: the program must end by itself within 10 s.
attendre_fin_programme() {
    attendre 10 programme_fini || echec "le programme tourne encore"
    wait "$PID" 2>/dev/null || true
    PID=""
}

titre() { xdotool getwindowname "$WIN"; }

titre_est() { [ "$(titre)" = "$1" ]; }

attendre_titre() {
    attendre 5 titre_est "$1" || echec "titre attendu « $1 », lu « $(titre) »"
}

# --- Mouse and keyboard ----------------------------------------------------

# Clicks. clic_client X Y, in the client area's coordinates; the others add
# the place of their screen.
clic_client() {
    geometrie
    xdotool mousemove "$((WX + $1))" "$((WY + MENU_H + $2))"
    sleep 0.05
    xdotool click 1
    sleep 0.1
}
clic_panel2() { clic_client "$((P2X + $1))" "$((P2Y + $2))"; }
clic_entree() { clic_client "$((ENX + $1))" "$((ENY + $2))"; }
clic_fini() { clic_client "$((FIX + $1))" "$((FIY + $2))"; }

double_clic_client() {
    geometrie
    xdotool mousemove "$((WX + $1))" "$((WY + MENU_H + $2))"
    sleep 0.05
    xdotool click --repeat 2 --delay 80 1
    sleep 0.1
}

focus() {
    xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
}

# taper TEXT: types into the focused field of the window.
taper() {
    focus
    xdotool type --delay 40 "$1"
}

touche() {
    focus
    xdotool key "$@"
}

# The components this file knows by name: centre of each, client coordinates.
clic_inscrire() { clic_entree $((196 + 46)) $((174 + 15)); }
clic_jouer() { clic_entree $((121 + 83)) $((382 + 53)); }
clic_apprentissage() { clic_entree $((556 + 101)) $((571 + 30)); }
double_clic_nouveau_nom() { double_clic_client $((ENX + 100 + 144)) $((ENY + 131 + 15)); }
clic_commencer() { clic_panel2 $((177 + 134)) $((165 + 74)); }
clic_valider() { clic_panel2 $((628 + 61)) $((415 + 49)); }
clic_sortie() { clic_panel2 $((640 + 49)) $((448 + 17)); }
clic_la_reponse() { clic_panel2 $((649 + 37)) $((563 + 12)); }
clic_la_suite() { clic_panel2 $((640 + 46)) $((549 + 28)); }
clic_continuer() { clic_fini $((49 + 100)) $((55 + 47)); }

# clic_boule ROD NUMBER: clicks the middle of a bead where it stands now.
# Beads 1 to 5 rest low and 6, 7 high; HAUT_BAS tells which place to use.
clic_boule() {
    local tige="$1" n="$2" place="$3" y
    if [ "$place" = haut ]; then y=${HAUT[$n]}; else y=${BAS[$n]}; fi
    clic_panel2 $((TIGE_X[$tige] + BOULE_L / 2)) $((y + BOULE_H / 2))
}

# Menus: a click on the menu's title in the menu bar, then the keyboard, as
# the pupil may do: Down N times and Return.
declare -A MENU_X=([Fichier]=29 [Différencier]=99 [Information]=184)
menu() {
    local titre_menu="$1" rang="$2" i
    geometrie
    xdotool mousemove "$((WX + MENU_X[$titre_menu]))" "$((WY + MENU_H / 2))"
    sleep 0.05
    xdotool click 1
    sleep 0.3
    for ((i = 0; i < rang; i++)); do xdotool key Down; sleep 0.05; done
    xdotool key Return
    sleep 0.2
}

# --- What the program plays ------------------------------------------------

# Each sound the program plays is a new stream of its process on the sound
# server, numbered in order (the server may list the last one a while after
# its end).
# flux_du_programme: the number of the program's newest stream, if any.
flux_du_programme() {
    pactl list sink-inputs 2>/dev/null | awk -v pid="$PID" '
        /^Sink Input #/ { n = substr($3, 2) }
        $0 ~ "application.process.id = \"" pid "\"" { print n }' | sort -n | tail -n 1
}
# marquer_son: son_commence then looks for a sound begun after this.
marquer_son() {
    FLUX_VU=$(flux_du_programme)
    FLUX_VU=${FLUX_VU:--1}
}
son_commence() {
    local f
    f=$(flux_du_programme)
    [ -n "$f" ] && [ "$f" -gt "$FLUX_VU" ]
}
# --- Reading the screen ----------------------------------------------------

# Screenshots. capture FILE: the whole window, menu bar included.
capture() {
    import -window "$WIN" "$1" 2>/dev/null || echec "capture impossible"
}

# garder NAME: keeps a screenshot of the window among the artifacts.
garder() {
    capture "$ART/$SCENARIO-$1.png"
    note "capture $ART/$SCENARIO-$1.png"
}

# pixels FILE X1 Y1 [X2 Y2 ...]: the colours at those client-area points,
# one "R,G,B" per line.
pixels() {
    local fichier="$1"
    shift
    local format=""
    while [ $# -ge 2 ]; do
        local x=$1 y=$(($2 + MENU_H))
        format+="%[fx:round(255*p{$x,$y}.r)],%[fx:round(255*p{$x,$y}.g)],%[fx:round(255*p{$x,$y}.b)]\n"
        shift 2
    done
    convert "$fichier" -format "$format" info:
}

# est_violet R,G,B: the colour of a bead, not of the rod nor of the panel.
est_violet() {
    local r g b
    IFS=, read -r r g b <<<"$1"
    [ $((b - g)) -gt 60 ] && [ $((r - g)) -gt 30 ]
}

# couleur_proche R,G,B R,G,B: within 12 on each component.
couleur_proche() {
    local r1 g1 b1 r2 g2 b2
    IFS=, read -r r1 g1 b1 <<<"$1"
    IFS=, read -r r2 g2 b2 <<<"$2"
    [ $(((r1 - r2) ** 2 < 144 && (g1 - g2) ** 2 < 144 && (b1 - b2) ** 2 < 144)) -eq 1 ]
}

# contient TEXT WORDS: the OCR'd TEXT holds WORDS, compared without case,
# spaces or apostrophes.
contient() {
    printf '%s' "$1" | simplifier | grep -qF "$(printf '%s' "$2" | simplifier)"
}

# lire_tige FILE ROD: where the beads of one rod stand in a screenshot, read
# as a pupil does: the one empty stretch of rod on each deck tells how many
# beads touch the beam. Prints "LOWER UPPER": lower beads up (0 to 5) and
# upper beads down (0 to 2). Fails when the rod cannot be read so.
lire_tige() {
    local fichier="$1" tige="$2"
    # Beside the rod itself, where only a bead can be violet.
    local x=$((P2X + TIGE_X[$tige] + 25)) k args=()
    # Lower deck: with k beads up, the gap lies from 252 + 60k to 305 + 60k.
    for k in 0 1 2 3 4 5; do args+=("$x" $((P2Y + 278 + 60 * k))); done
    # Upper deck: with 0, 1 or 2 beads down, the gap is under, between or
    # over them.
    args+=("$x" $((P2Y + 190)) "$x" $((P2Y + 130)) "$x" $((P2Y + 66)))
    local couleurs=() bas_vides=() haut_vides=() i
    mapfile -t couleurs < <(pixels "$fichier" "${args[@]}")
    for i in 0 1 2 3 4 5; do est_violet "${couleurs[$i]}" || bas_vides+=("$i"); done
    for i in 0 1 2; do est_violet "${couleurs[$((6 + i))]}" || haut_vides+=("$i"); done
    if [ ${#bas_vides[@]} -ne 1 ] || [ ${#haut_vides[@]} -ne 1 ]; then
        echo "tige $tige illisible : ${couleurs[*]}" >&2
        return 1
    fi
    echo "${bas_vides[0]} ${haut_vides[0]}"
}

# lire_boulier FILE: the number the abacus shows in a screenshot.
lire_boulier() {
    local fichier="$1" total=0 tige poids bas haut
    for tige in centa dizai unite; do
        case $tige in centa) poids=100 ;; dizai) poids=10 ;; unite) poids=1 ;; esac
        read -r bas haut < <(lire_tige "$fichier" "$tige") || return 1
        [ -n "$bas" ] || return 1
        total=$((total + poids * (bas + 5 * haut)))
    done
    echo "$total"
}

# ocr_nombre FILE X Y W H [SCALE]: the digits tesseract reads in that
# client-area rectangle (dark digits on a light ground). Tesseract reads
# digits best at about 30 pixels high: the 64-pixel digits are halved.
ocr_nombre() {
    local fichier="$1" x="$2" y=$(($3 + MENU_H)) l="$4" h="$5" echelle="${6:-50%}"
    convert "$fichier" -crop "${l}x${h}+${x}+${y}" +repage -colorspace Gray -threshold 60% \
        -resize "$echelle" -bordercolor white -border 20 "$TMPIMG/ocr.png"
    tesseract "$TMPIMG/ocr.png" stdout --psm 7 -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -cd '0-9'
}

# ocr_texte FILE X Y W H: the French text tesseract reads there, enlarged
# first for small type.
ocr_texte() {
    local fichier="$1" x="$2" y=$(($3 + MENU_H)) l="$4" h="$5"
    convert "$fichier" -crop "${l}x${h}+${x}+${y}" +repage -colorspace Gray -resize 300% \
        -bordercolor white -border 20 "$TMPIMG/ocr.png"
    tesseract "$TMPIMG/ocr.png" stdout -l fra --psm 6 2>/dev/null | tr '\n' ' '
}

# nombre_a_placer: OCR of the number of Label6 (Times 64 px), read in
# the width of the box it is centred over.
nombre_a_placer() {
    capture "$TMPIMG/ecran.png"
    # Read on the blue channel: the number is maroon, or orange after a miss
    # where no answer field shows; both are dark there, the ground is light.
    local x=$((P2X + 617)) y=$((P2Y + 80 + MENU_H))
    # The blue channel alone, then all channels again (+channel): left on
    # blue, the threshold and the resizing spoil the digit, and a 3 may read
    # as nothing or as an 8.
    convert "$TMPIMG/ecran.png" -crop "144x74+${x}+${y}" +repage -channel B -separate +channel -threshold 60% \
        -resize 50% -bordercolor white -border 20 "$TMPIMG/ocr.png"
    tesseract "$TMPIMG/ocr.png" stdout --psm 7 -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -cd '0-9'
}

# empreinte_nombre: a cheap fingerprint of what Label6 shows, to notice the
# next number without running the OCR on every look: a hash of the pixels of
# its box alone, grabbed and hashed by one process.
empreinte_nombre() {
    import -window "$WIN" -crop "144x74+$((P2X + 617))+$((P2Y + 80 + MENU_H))" +repage -format '%#' info: \
        2>/dev/null || echec "capture impossible"
}

# nombre_orange: the number to set shows in orange, as after a miss where
# no answer field shows: enough pixels of its box are of that colour.
nombre_orange() {
    local n
    import -window "$WIN" -crop "144x74+$((P2X + 617))+$((P2Y + 80 + MENU_H))" +repage "$TMPIMG/nombre.png" \
        2>/dev/null || echec "capture impossible"
    n=$(convert "$TMPIMG/nombre.png" -fuzz 8% -fill black -opaque 'rgb(251,167,12)' -fill white +opaque black \
        -format '%[fx:round(w*h*(1-mean))]' info:)
    [ "$n" -gt 30 ]
}

# valeur_affichee: OCR of the black abacus value of Label2 in its box.
valeur_affichee() {
    capture "$TMPIMG/ecran.png"
    ocr_nombre "$TMPIMG/ecran.png" $((P2X + 620)) $((P2Y + 208)) 138 59
}

# score_jauge: the points drawn in black over the time gauge (Times 48
# bold), read by OCR of the black pixels only: the gauge's ground turns
# from aqua to red and the grey shadow of the digits is left out.
score_jauge() {
    capture "$TMPIMG/ecran.png"
    convert "$TMPIMG/ecran.png" -crop "87x458+792+$((24 + MENU_H))" +repage \
        -fx '(r < 0.25 && g < 0.25 && b < 0.25) ? 0 : 1' -resize 50% \
        -bordercolor white -border 20 "$TMPIMG/jauge.png"
    tesseract "$TMPIMG/jauge.png" stdout --psm 7 -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -cd '0-9'
}

# bouton_visible X Y W H WORDS: OCR finds WORDS in that Panel2 rectangle.
bouton_visible() {
    capture "$TMPIMG/ecran.png"
    contient "$(ocr_texte "$TMPIMG/ecran.png" $((P2X + $1)) $((P2Y + $2)) "$3" "$4")" "$5"
}
la_reponse_visible() { bouton_visible 649 563 75 25 "La réponse"; }
la_suite_visible() { bouton_visible 640 549 93 56 "La suite"; }

# couleur_champ: the ground of the answer field Edit1, inside its border.
couleur_champ() {
    capture "$TMPIMG/ecran.png"
    pixels "$TMPIMG/ecran.png" $((P2X + 618 + 6)) $((P2Y + 326 + 8))
}

# ecran_accueil_visible: the lilac ground of the welcome screen shows.
ecran_accueil_visible() {
    capture "$TMPIMG/ecran.png"
    local c
    c=$(pixels "$TMPIMG/ecran.png" $((ENX + 420)) $((ENY + 40)))
    couleur_proche "$c" 221,221,255
}

# ecran_de_fin_visible: the green ground of the end screen shows.
ecran_de_fin_visible() {
    local c
    c=$(couleur_a $((FIX + 10)) $((FIY + 200)))
    couleur_proche "$c" 128,255,0
}

# couleur_a X Y: the colour ("R,G,B") at that client-area point, grabbed
# alone by one process: for the looks repeated while a game runs.
couleur_a() {
    import -window "$WIN" -crop "1x1+$1+$(($2 + MENU_H))" +repage \
        -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info: 2>/dev/null \
        || echec "capture impossible"
}

# temps_presque_fini: the gauge shows the last ticks of the game: its ground
# plain red (from the 84th tick on), or the time bar already at its top.
temps_presque_fini() {
    local c
    c=$(couleur_a $((792 + 10)) $((24 + 10)))
    couleur_proche "$c" 255,0,0 || couleur_proche "$c" 0,255,0
}

# --- Message boxes ---------------------------------------------------------

# Message boxes: each is a top-level window of its own.
boite_ouverte() {
    BOITE=""
    local id
    for id in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
        if [ "$id" != "$WIN" ]; then
            BOITE="$id"
            return 0
        fi
    done
    return 1
}

# attendre_boite SECONDS: waits for a box; sets BOITE.
attendre_boite() {
    attendre "${1:-10}" boite_ouverte || echec "aucune boîte de message n'est apparue en ${1:-10} s"
}

# texte_boite: the text of the open box, by OCR of its screenshot. A box
# may be shown before its text is drawn (under Wine, now and then): a box
# read blank is read again, for up to 5 s.
texte_boite() {
    local lu="" fin=$(($(microsecondes) + 5000000))
    while :; do
        import -window "$BOITE" "$TMPIMG/boite.png" 2>/dev/null || echec "capture de la boîte impossible"
        convert "$TMPIMG/boite.png" -colorspace Gray -resize 200% "$TMPIMG/boite-ocr.png"
        lu="$(tesseract "$TMPIMG/boite-ocr.png" stdout -l fra --psm 6 2>/dev/null | tr '\n' ' ')"
        if [ -n "${lu//[[:space:]]/}" ] || [ "$(microsecondes)" -gt "$fin" ]; then break; fi
        sleep 0.2
    done
    printf '%s' "$lu"
}

# fermer_boite [SCREENSHOT NAME]: closes the open box with Return, as a pupil
# does, and waits for it to go.
fermer_boite() {
    local id="$BOITE"
    if [ -n "${1:-}" ]; then cp "$TMPIMG/boite.png" "$ART/$SCENARIO-$1.png"; fi
    # The box is a new screen: a key in its first half second is ignored.
    apres_ecran
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key Return
    boite_partie() { ! xdotool search --onlyvisible --pid "$PID" 2>/dev/null | grep -qx "$id"; }
    attendre 5 boite_partie || echec "la boîte de message ne se ferme pas"
    apres_ecran
}

# apres_ecran: the program ignores Space and Return for half a second after
# a box or a new screen (a child holding a key must not skip a screen): the
# pupil's next key comes after that.
apres_ecran() { sleep 0.6; }

# boite_attendue TEXT [SECONDS]: a box saying TEXT comes up; it is closed.
# TEXT is matched loosely (OCR): lower case, no spaces.
simplifier() { tr '[:upper:]' '[:lower:]' | tr -d " \t\n’'." ; }
boite_attendue() {
    attendre_boite "${2:-10}"
    local lu
    lu="$(texte_boite)"
    if ! printf '%s' "$lu" | simplifier | grep -qF "$(printf '%s' "$1" | simplifier)"; then
        echec "boîte attendue « $1 », lue « $lu »"
    fi
    note "boîte : $1"
    marquer_son
    fermer_boite "${3:-}"
    apres_la_boite "$1"
}

# apres_la_boite TEXT: a box closed. The instruction of a game prepared and
# the end screen's sentence are played once their box is closed, and hold
# the window while they play (the pupil's voice on): when one begins, the
# next step waits for its end. SON_ENTENDU says whether one was played.
apres_la_boite() {
    local duree=""
    case "$1" in
    "Place correctement"*) duree=3.6 ;;
    "Écris le nombre"*) duree=5.1 ;;
    "C'est fini pour cette fois"*) duree=6.5 ;;
    "Set the beads"*) duree=3.6 ;;
    "Write the number"*) duree=5.1 ;;
    "That's all for this time"*) duree=7 ;;
    esac
    SON_ENTENDU=0
    [ -n "$duree" ] || return 0
    if attendre 2 son_commence; then
        SON_ENTENDU=1
        sleep "$(echo "$duree + 0.5" | bc)"
    fi
    marquer_son
}

# --- The data folder -------------------------------------------------------

# The data folder.
DONNEES=Eleves/MIRVO
fichier_eleve() { echo "$TRAVAIL/$DONNEES/$1"; }

# contenu_attendu FILE PRINTF-FORMAT: the file holds exactly these bytes.
contenu_attendu() {
    local fichier="$1" format="$2"
    [ -f "$fichier" ] || echec "fichier absent : $fichier"
    # shellcheck disable=SC2059
    printf "$format" >"$TMPIMG/attendu"
    if ! cmp -s "$TMPIMG/attendu" "$fichier"; then
        echo "attendu :" >&2; od -c "$TMPIMG/attendu" >&2
        echo "lu :" >&2; od -c "$fichier" >&2
        echec "contenu inattendu dans $fichier"
    fi
}

# --- What a pupil does -----------------------------------------------------

# inscrire NAME: registers a pupil through the welcome screen.
inscrire() {
    double_clic_nouveau_nom
    taper "$1"
    clic_inscrire
}

# choisir_eleve RANK: opens the list of pupils and clicks the pupil at that
# place (0 for the first); the list shows 55-pixel rows.
choisir_eleve() {
    clic_entree $((61 + 288 - 10)) $((286 + 31))
    attendre_boite 5
    # shellcheck disable=SC2034 # all set by getwindowgeometry --shell
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$BOITE")"
    xdotool mousemove $((X + 60)) $((Y + 27 + 55 * $1))
    sleep 0.1
    xdotool click 1
    sleep 0.3
}

# regler_tige ROD VALUE [LOWER UPPER]: brings one rod from wherever its beads stand to
# VALUE (0 to 9), clicking as a pupil does: a lower bead at rest takes those
# above it to the beam, one at the beam takes those below it back; the
# upper bead next to the beam comes down alone and goes back up with the
# top one.
regler_tige() {
    local tige="$1" v="$2" bas="${3:-}" haut="${4:-}"
    # The caller may know where the beads stand (a fresh abacus is at rest).
    if [ -z "$bas" ]; then
        capture "$TMPIMG/tige.png"
        read -r bas haut < <(lire_tige "$TMPIMG/tige.png" "$tige") || echec "tige $tige illisible"
    fi
    local voulu_bas=$((v % 5)) voulu_haut=$((v / 5))
    if [ "$haut" -eq 2 ]; then clic_boule "$tige" 6 bas; haut=1; fi
    if [ "$haut" -ne "$voulu_haut" ]; then
        if [ "$voulu_haut" -eq 1 ]; then clic_boule "$tige" 7 haut; else clic_boule "$tige" 7 bas; fi
    fi
    if [ "$voulu_bas" -gt "$bas" ]; then
        clic_boule "$tige" "$voulu_bas" bas
    elif [ "$voulu_bas" -lt "$bas" ]; then
        clic_boule "$tige" $((voulu_bas + 1)) haut
    fi
}

# bonne_reponse: at a level where beads are set (units only, 1 to 9): reads
# the number, sets it on the units rod, validates and waits for the next
# number.
bonne_reponse() {
    local n empreinte
    lire_chiffre() { n=$(nombre_a_placer) && [[ "$n" =~ ^[1-9]$ ]]; }
    attendre 5 lire_chiffre || echec "aucun nombre à placer lisible"
    empreinte=$(empreinte_nombre)
    regler_tige unite "$n"
    clic_valider
    suivant() { [ "$(empreinte_nombre)" != "$empreinte" ]; }
    attendre 8 suivant || echec "la bonne réponse $n n'a pas amené de nouveau nombre"
    note "bonne réponse : $n"
}

# repondre_jusqu_a_la_fin [LOWER UPPER]: at a level where beads are set
# (units only, 1 to 9), right answers until the hundredth tick opens the end
# box; LOWER UPPER tell where the units beads stand at first, when known.
# Each digit's picture is read by OCR once, then known by its fingerprint, so
# that a loaded machine still answers fast enough to pass the level. Adds the
# answers seen judged right to `points`; `n` is the last number answered and
# `juge_inconnu` is 1 when the box came before its answer was seen judged.
declare -A CHIFFRE_DE=()
chiffre_a_placer() {
    EMPREINTE=$(empreinte_nombre)
    NOMBRE="${CHIFFRE_DE[$EMPREINTE]:-}"
    [ -n "$NOMBRE" ] && return 0
    NOMBRE=$(nombre_a_placer)
    [[ "$NOMBRE" =~ ^[1-9]$ ]] || return 1
    # The reading belongs to the fingerprint only if the same picture is
    # still shown.
    [ "$(empreinte_nombre)" = "$EMPREINTE" ] || return 1
    CHIFFRE_DE[$EMPREINTE]=$NOMBRE
}
repondre_jusqu_a_la_fin() {
    local a_repos="${1:-} ${2:-}" empreinte
    juge_inconnu=0
    while ! boite_ouverte; do
        chiffre_a_placer || { sleep 0.2; continue; }
        n=$NOMBRE
        empreinte=$EMPREINTE
        # shellcheck disable=SC2086 # empty when the beads must be looked at
        regler_tige unite "$n" $a_repos
        boite_ouverte && break
        clic_valider
        # "Bien" is spoken for a second before the next number comes.
        sleep 0.8
        nombre_change() { boite_ouverte || [ "$(empreinte_nombre)" != "$empreinte" ]; }
        if attendre 8 nombre_change; then
            # A box: the game ended, maybe before this answer was judged.
            [ -z "$BOITE" ] || { juge_inconnu=1; break; }
            points=$((points + 1))
            a_repos="0 0" # each new number comes with the abacus at rest
            continue
        fi
        note "le nombre $n n'a pas été accepté ; nouvel essai"
        unset "CHIFFRE_DE[$empreinte]"
        a_repos=""
    done
}

# bonne_reponse_ecrite: at a level where the abacus shows the number (1 to
# 9): reads the beads, types the number, Enter, and waits for the next one.
bonne_reponse_ecrite() {
    local m
    lire_montre() {
        capture "$TMPIMG/ecran.png"
        m=$(lire_boulier "$TMPIMG/ecran.png" 2>/dev/null) && [ "$m" -ge 1 ] && [ "$m" -le 9 ]
    }
    attendre 5 lire_montre || echec "le boulier ne montre aucun nombre de 1 à 9"
    local empreinte
    empreinte=$(convert "$TMPIMG/ecran.png" -crop "430x620+$((P2X + 93))+$((P2Y + 30 + MENU_H))" +repage -format '%#' info:)
    taper "$m"
    touche Return
    autre_nombre() {
        capture "$TMPIMG/ecran.png"
        [ "$(convert "$TMPIMG/ecran.png" -crop "430x620+$((P2X + 93))+$((P2Y + 30 + MENU_H))" +repage -format '%#' info:)" != "$empreinte" ]
    }
    attendre 8 autre_nombre || echec "la bonne réponse $m n'a pas amené de nouveau nombre"
    note "bonne réponse écrite : $m"
}
