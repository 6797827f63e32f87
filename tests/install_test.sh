#!/usr/bin/env bash
# The installed program: an install into a fresh prefix validates, a new user's
# first start from the menu entry works in the per-user folder, later releases
# bring unchanged data files up to date and never touch the journal, and the
# launcher refuses clearly where it has no folder to work in.
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
cmake="$1"
build="$2"
source="$3"
version="$4"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A blank in the prefix checks the quoting of the menu entry's command line.
prefix="$tmp/pre fix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
id=ru.virdana.Virdana
desktop="$prefix/share/applications/$id.desktop"
shipped="$prefix/share/virdana"
program="$prefix/libexec/virdana/virdana"

# --- The install validates.
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata has no release notes for version $version"
png_size() { # width and height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}
icons="$prefix/share/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
    [ "$(png_size "$icons/${size}x$size/apps/$id.png")" = "${size}x$size" ] ||
        fail "icon ${size}x$size"
    [ "$(png_size "$icons/${size}x$size@2/apps/$id.png")" = "$((2 * size))x$((2 * size))" ] ||
        fail "icon ${size}x$size@2"
done
[ "$(png_size "$icons/512x512/apps/$id.png")" = "512x512" ] || fail "icon 512x512"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$icons/scalable/apps/$id.svg" || fail "scalable icon"
for f in "$source"/data/*.dat "$source"/data/*.hlp "$source"/data/*.mid "$source"/data/*.wav; do
    [ -e "$f" ] || continue
    cmp -s "$f" "$shipped/$(basename "$f")" || fail "$(basename "$f") not installed"
    grep -q "^$(sha256sum "$f" | cut -d' ' -f1)  $(basename "$f")\$" "$shipped/released.sha256" ||
        fail "data/released.sha256 lacks $(basename "$f") as it is now: run tools/released-hashes.sh > data/released.sha256"
done

# The menu entry's command line, unquoted as the desktop entry standard says.
exec_line="$(sed -n 's/^Exec=//p' "$desktop" | sed 's/\\\\/\\/g')"
eval "set -- $exec_line"
launcher=("$@")
[ "${launcher[0]}" = "$prefix/bin/virdana" ] || fail "the menu entry starts ${launcher[0]}"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY
export HOME="$tmp/home"
mkdir -p "$HOME"
work="$HOME/.local/share/virdana"

# --- A new user's first start from the menu: the real program finds its data
# (a missing file would hold it in an error box) and its sound module, and ends
# on the close request that SIGTERM brings.
"${launcher[@]}" &
pid=$!
ready() { # the program itself runs and has taken over SIGTERM (signal 15)
    local caught
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] &&
        caught="$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)" &&
        (((16#$caught >> 14) & 1))
}
for ((i = 0; i < 1200; i++)); do
    ready && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    sleep 0.1
done
ready || { kill -KILL "$pid"; fail "the program did not start within two minutes"; }
# It found its sound module beside it.
module="$prefix/libexec/virdana/virdana-sound.so"
for ((i = 0; i < 600; i++)); do
    grep -qF "$module" "/proc/$pid/maps" && break
    sleep 0.1
done
grep -qF "$module" "/proc/$pid/maps" || { kill -KILL "$pid"; fail "the program did not load $module"; }
# Its counter of capture devices is there too and answers: none with SDL's
# stand-in driver.
counter="$prefix/libexec/virdana/virdana-capture-count"
[ -x "$counter" ] || { kill -KILL "$pid"; fail "$counter is not installed"; }
answer="$("$counter" </dev/null)" || { kill -KILL "$pid"; fail "$counter ended with status $?"; }
[ "$answer" = 0 ] || { kill -KILL "$pid"; fail "$counter answered '$answer'"; }
kill -TERM "$pid"
for ((i = 0; i < 600; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the program did not close on SIGTERM"; }
wait "$pid" || fail "the program ended with status $?"
[ -f "$work/Log.txt" ] || fail "no journal in $work"
for f in "$shipped"/*.dat "$shipped"/*.hlp; do
    cmp -s "$f" "$work/$(basename "$f")" || fail "$(basename "$f") not in the working folder"
done

# From here on a stub stands in for the program and tells where it was started.
stub() {
    printf '#!/bin/sh\npwd > "%s"\n' "$tmp/started-in" > "$program"
}
start() { # start [VAR=VALUE...]: the launcher in a clean folder, with that environment
    rm -f "$tmp/started-in"
    mkdir -p "$tmp/cwd"
    (cd "$tmp/cwd" && env "$@" "${launcher[@]}")
}
stub
journal() {
    printf '%s %s\n' "$(stat -c '%i %Y %s' "$work/Log.txt")" "$(sha256sum < "$work/Log.txt")"
}

# --- A new release: unchanged data files follow it, the user's own change and
# the journal stay.
printf '13.12.2026  10:00:00\r\n11\r\n' > "$work/Log.txt"
printf 'mine\r\n' >> "$work/orven.dat"
cp "$work/orven.dat" "$tmp/users-orven"
before="$(journal)"
printf 'revised\r\n' | tee -a "$shipped/mirvane.dat" "$shipped/orven.dat" >/dev/null
start
cmp -s "$shipped/mirvane.dat" "$work/mirvane.dat" || fail "mirvane.dat did not follow the release"
cmp -s "$tmp/users-orven" "$work/orven.dat" || fail "the user's orven.dat was replaced"
[ "$(journal)" = "$before" ] || fail "the journal was touched"

# The next install over it brings the files back; the journal stays as it is.
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
stub
start
cmp -s "$shipped/mirvane.dat" "$work/mirvane.dat" || fail "mirvane.dat did not follow the install"
cmp -s "$tmp/users-orven" "$work/orven.dat" || fail "the user's orven.dat was replaced"
[ "$(journal)" = "$before" ] || fail "the journal was touched"

# The record of what was copied is lost; a copy of a released version still
# follows the next release.
rm "$work/.shipped.sha256"
printf 'revised\r\n' >> "$shipped/sleep.dat"
start
cmp -s "$shipped/sleep.dat" "$work/sleep.dat" || fail "a released copy did not follow without the record"
cmp -s "$tmp/users-orven" "$work/orven.dat" || fail "the user's orven.dat was replaced"
[ "$(journal)" = "$before" ] || fail "the journal was touched"

# --- Where the folder is: XDG_DATA_HOME only when it is an absolute path.
for setting in "XDG_DATA_HOME=|$work" "XDG_DATA_HOME=relative/data|$work" \
    "XDG_DATA_HOME=$tmp/xdg|$tmp/xdg/virdana"; do
    start "${setting%%|*}"
    [ "$(cat "$tmp/started-in")" = "${setting#*|}" ] ||
        fail "${setting%%|*}: started in $(cat "$tmp/started-in")"
done
[ ! -e "$tmp/cwd/relative" ] || fail "a relative XDG_DATA_HOME was used"

# --- No folder to work in, or no display: a clear message, a failure, no start.
printf 'x' > "$tmp/file"
for setting in "-u HOME|HOME" "HOME=|HOME" "HOME=$tmp/file/home|$tmp/file/home" \
    "-u QT_QPA_PLATFORM|дисплея"; do
    # shellcheck disable=SC2086
    if start ${setting%%|*} 2> "$tmp/said"; then
        fail "${setting%%|*}: the launcher succeeded"
    fi
    grep -q "^Вирдана: .*${setting#*|}" "$tmp/said" || fail "${setting%%|*}: said $(cat "$tmp/said")"
    [ ! -e "$tmp/started-in" ] || fail "${setting%%|*}: the program was started"
done
echo "install: 1 passed, 0 failed"
