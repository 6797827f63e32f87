#!/usr/bin/env bash
# Makes the music and the cues again with the generator and compares them with
# the committed ones, byte for byte.
set -euo pipefail
soundgen="$1"
committed="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$soundgen" "$out"
status=0
for f in "$out"/*; do
    name="$(basename "$f")"
    if ! cmp -s "$f" "$committed/$name"; then
        echo "sounds: $name differs from the generator's output" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "sounds: $(ls "$out" | wc -l) files match"
exit "$status"
