#!/usr/bin/env bash
# The layers point one way: app/ is on top, and nothing below it includes
# anything from app/.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
bad=$(grep -rn -E '^\s*#\s*include\s*[<"]app/' divination journal dreambook info platform || true)
if [ -n "$bad" ]; then
    echo "files below app/ include from app/:" >&2
    echo "$bad" >&2
    exit 1
fi
echo "layers: nothing below app/ includes from it"
