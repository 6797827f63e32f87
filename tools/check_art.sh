#!/usr/bin/env bash
# Renders every picture again with the generator and compares it with the
# committed one, byte for byte.
set -euo pipefail
artgen="$1"
committed="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$artgen" "$out" >/dev/null
if diff -rq "$out" "$committed"; then
    echo "art: $(ls "$out" | wc -l) pictures match"
else
    echo "art: the committed pictures differ from the generator's output" >&2
    exit 1
fi
