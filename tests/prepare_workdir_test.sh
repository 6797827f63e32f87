#!/usr/bin/env bash
# The working folder: shipped files arrive and follow new releases, a file the
# user changed stays, and the journal is never touched.
set -euo pipefail
prepare="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
shipped="$tmp/data"; work="$tmp/work"
mkdir -p "$shipped"
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'one\r\n' > "$shipped/mirvane.dat"
"$prepare" "$shipped" "$tmp/new"
[ -f "$tmp/new/Log.txt" ] && [ ! -s "$tmp/new/Log.txt" ] || fail "no empty journal for a new user"

printf 'two\r\n' > "$shipped/orven.dat"
mkdir -p "$work"; printf 'journal\r\n' > "$work/Log.txt"
"$prepare" "$shipped" "$work"
[ "$(cat "$work/mirvane.dat")" = $'one\r' ] || fail "first copy"
[ "$(cat "$work/Log.txt")" = $'journal\r' ] || fail "journal touched"

# A new release: the untouched file follows it, the user's own change stays.
printf 'mine\r\n' > "$work/orven.dat"
printf 'one, revised\r\n' > "$shipped/mirvane.dat"
printf 'two, revised\r\n' > "$shipped/orven.dat"
"$prepare" "$shipped" "$work"
[ "$(cat "$work/mirvane.dat")" = $'one, revised\r' ] || fail "update not taken"
[ "$(cat "$work/orven.dat")" = $'mine\r' ] || fail "user's file replaced"
[ "$(cat "$work/Log.txt")" = $'journal\r' ] || fail "journal touched"

# A file that was already there and identical is followed from then on.
printf 'three\r\n' > "$shipped/sleep.dat"; cp "$shipped/sleep.dat" "$work/sleep.dat"
"$prepare" "$shipped" "$work"
printf 'three, revised\r\n' > "$shipped/sleep.dat"
"$prepare" "$shipped" "$work"
[ "$(cat "$work/sleep.dat")" = $'three, revised\r' ] || fail "identical file not followed"
echo "prepare-workdir: 1 passed, 0 failed"
