# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The screen reader of the scenarios that listen to it: Orca on a private
# session bus with the accessibility bus, with settings of its own, writing
# what it would speak to its debug file; and the waits on its words. Sourced
# after lib.sh, once e2e_debut has run.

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
# touches KEY...: the keys pressed one at a time, each after Orca has said
# something of the one before, as a pupil listens: a burst of keys reaches a
# busy screen reader late (Qt hands it every key first, and gives a key up
# to a reply that comes late), and one of them may be lost.
touches() {
    local n
    a_parle() { [ "$(transcription | wc -l)" -gt "$n" ]; }
    while [ $# -gt 1 ]; do
        n=$(transcription | wc -l)
        touche "$1"
        attendre 20 a_parle || echec "Orca n'a rien dit en 20 s après la touche $1"
        shift
    done
    touche "$1"
}
# pas_entendu TEXT: Orca has not said TEXT since the last mark.
pas_entendu() {
    if dit_apres "$1" >/dev/null; then echec "Orca a dit « $1 » de trop : $(dit_apres "$1" | head -n 1)"; fi
}
orca_vivant() { kill -0 "$ORCA_PID" 2>/dev/null || echec "Orca s'est arrêté : $(tail -n 5 "$ORCA_HOME/orca.log")"; }

orca_parle() { orca_vivant && [ -n "$(transcription | head -n 1)" ]; }

# arreter_orca: Orca, its buses and its speech server stopped, its transcript
# kept.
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
        transcription >"$ART/$ORCA_TRANSCRIPTION" || true
    fi
}

# orca_demarrer LOCALE LANGUAGE TRANSCRIPT: Orca started in that locale
# (fr_FR.UTF-8 fr), the scenario's home and the program's being Orca's; its
# transcript kept among the artifacts under the name TRANSCRIPT. Returns
# once Orca has spoken.
orca_demarrer() {
    ORCA_TRANSCRIPTION="$3"
    local outil
    for outil in orca dbus-daemon /usr/libexec/at-spi-bus-launcher; do
        command -v "$outil" >/dev/null || echec "outil manquant : $outil (paquets orca, dbus, at-spi2-core : voir tools/paquets.txt)"
    done
    locale -a 2>/dev/null | grep -qix "${1%.UTF-8}.utf-\\?8" || echec "la locale $1 manque (paquet locales)"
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
        export LANG="$1" LANGUAGE="$2" LC_ALL="$1"
        # Not --replace: it would kill the user's own Orca.
        exec /usr/bin/python3 "$E2E_DIR/orca_prive.py" "$JOURNAL" --user-prefs "$ORCA_HOME/prefs"
    ) >"$ORCA_HOME/orca.log" 2>&1 &
    ORCA_PID=$!

    attendre 90 orca_parle || echec "Orca n'a rien dit en 90 s : $(tail -n 5 "$ORCA_HOME/orca.log")"
    note "Orca est prêt : « $(transcription | head -n 1) »"
}
