#!/usr/bin/env bash
# Runs a test program on the X display given in DISPLAY under a window manager
# (openbox), as on a desktop: windows get frames, placement and focus.
#   with_window_manager.sh PROGRAM [ARGS...]
set -uo pipefail
log="$(mktemp)"
wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; wait 2>/dev/null; rm -f "$log"' EXIT
# The window manager is up once it announces itself on the root window. The
# display may take a moment to accept it; it is started again until then.
for _ in $(seq 100); do
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
        openbox --sm-disable >"$log" 2>&1 &
        wm=$!
    fi
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || { echo "the window manager did not come up:" >&2; cat "$log" >&2; exit 1; }
"$@"
