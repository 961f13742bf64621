#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio sound server for the tests: one null sink, reached
# through a unix socket in a folder of its own, so the tests play real sound
# without a sound card and without touching the user's own server.
#
#   eval "$(tools/pulse-test-server.sh)"   start it; sets PULSE_SERVER
#   tools/pulse-test-server.sh stop        end it
#   tools/pulse-test-server.sh run CMD...  runs CMD with a server of its own,
#                                          in a fresh folder, ended after it;
#                                          exits with CMD's status
#
# The folder is $TAVELUNE_PULSE_DIR, by default /tmp/tavelune-pulse-UID.
# Starting again first ends a server left by an earlier start.
set -euo pipefail

if [[ ${1:-} == run ]]; then
    shift
    [[ $# -gt 0 ]] || { echo "pulse-test-server: usage: $0 run CMD..." >&2; exit 2; }
    TAVELUNE_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tavelune-pulse.XXXXXX")
    export TAVELUNE_PULSE_DIR
    unset PULSE_SERVER
    demarrage=$(bash "${BASH_SOURCE[0]}" start)
    eval "$demarrage"
    code=0
    "$@" || code=$?
    bash "${BASH_SOURCE[0]}" stop
    exit "$code"
fi

dir=${TAVELUNE_PULSE_DIR:-${TMPDIR:-/tmp}/tavelune-pulse-$(id -u)}
socket=$dir/native
sink=tavelune_test

log() { echo "pulse-test-server: $*" >&2; }

# A process that has ended but that nobody reaped yet counts as gone: the
# processes started here outlive this script, and their new parent may reap late.
alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

stop() {
    local file pid
    for file in "$dir/pacat.pid" "$dir/runtime/pid"; do
        [[ -f $file ]] || continue
        pid=$(head -n 1 "$file")
        [[ $pid =~ ^[0-9]+$ ]] || continue
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do alive "$pid" || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "$dir"
}

if [[ ${1:-start} == stop ]]; then
    stop
    exit 0
fi
[[ ${1:-start} == start ]] || { log "usage: $0 [start|stop]"; exit 2; }

for tool in pulseaudio pactl pacat; do
    command -v "$tool" >/dev/null || { log "$tool is missing (packages pulseaudio, pulseaudio-utils)"; exit 1; }
done

stop
mkdir -p "$dir/runtime" "$dir/home" "$dir/state"
chmod 700 "$dir" "$dir/runtime"

# Everything the daemon reads or writes stays in the private folder.
export XDG_RUNTIME_DIR=$dir/runtime PULSE_RUNTIME_PATH=$dir/runtime
export HOME=$dir/home PULSE_STATE_PATH=$dir/state XDG_CONFIG_HOME=$dir/home/.config
export PULSE_SERVER=unix:$socket

# -n: none of the system's default modules, only the two loaded here; the
# socket takes clients without a cookie, as the tests run with their own HOME.
# The daemon's output goes to the log so that no pipe of the caller stays open.
pulseaudio --system=false -n --daemonize=yes --use-pid-file=yes \
    --exit-idle-time=-1 --realtime=no --high-priority=no \
    --log-target="file:$dir/pulseaudio.log" \
    --load="module-null-sink sink_name=$sink" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    </dev/null >>"$dir/pulseaudio.log" 2>&1 || { log "pulseaudio did not start, see $dir/pulseaudio.log"; exit 1; }

for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { log "the server does not answer on $socket"; stop; exit 1; }
pactl set-default-sink "$sink"

# An idle null sink holds each new stream back for about two seconds before
# it plays, and so does a running one for the first stream after the sink
# started: a silent stream that never ends keeps it running, and a short
# silent sound played to its end takes the first hold here, not in a test.
pacat --playback --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 --stream-name=keep-awake </dev/zero >>"$dir/pacat.log" 2>&1 &
echo $! >"$dir/pacat.pid"
disown
for _ in $(seq 100); do
    pactl list short sinks | grep -q "^[0-9]*[[:space:]]${sink}[[:space:]].*RUNNING$" && break
    sleep 0.05
done
head -c 8820 /dev/zero | pacat --playback --raw --format=s16le --rate=44100 --channels=1 \
    --latency-msec=20 --stream-name=warm-up >>"$dir/pacat.log" 2>&1

echo "export PULSE_SERVER=unix:$socket"
