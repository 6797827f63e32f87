#!/usr/bin/env bash
# The running program as a screen reader reads it: a session bus and an
# accessibility bus of the test's own, the program started in a folder with
# the shipped data, and tests/screenreader.py reading its main window through
# AT-SPI. Runs on the X display given in DISPLAY.
#   screenreader_test.sh PROGRAM DATA_DIR
set -uo pipefail
program="$(readlink -f "$1")"
data="$2"
here="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"
work="$(mktemp -d)"
pids=()
# Whether a process still runs (an ended one waits as a zombie until reaped).
running() {
    local state
    state="$(sed -E 's/^[0-9]+ \(.*\) (.).*/\1/' "/proc/$1/stat" 2>/dev/null)" || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Ends what the test started, the program first: asked, then after five
# seconds forced.
finish() {
    local pid i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid="${pids[i]}"
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            running "$pid" || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT

# Waits at most a few seconds for a command to succeed.
await() {
    local what="$1"
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "$what did not come up" >&2
    exit 1
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=1 >"$work/address" 2>"$work/bus.log" &
pids+=($!)
await "the session bus" test -s "$work/address"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/address")"
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
await "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress

mkdir "$work/folder"
cp "$data"/*.dat "$data"/*.mid "$data"/*.wav "$data"/*.hlp "$work/folder/"
: >"$work/folder/Log.txt"
(cd "$work/folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy \
    exec "$program" >"$work/program.log" 2>&1) &
pids+=($!)

timeout 120 /usr/bin/python3 "$here/screenreader.py" 60
status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program said:" >&2
    cat "$work/program.log" >&2
fi
exit "$status"
