#!/usr/bin/env bash
# Takes the screenshots of the AppStream metadata again, on a virtual X
# screen, from the tests of the main and result windows:
#   packaging/take-screenshots.sh [BUILD_DIR]      (default build/dev)
# They are published at https://www.virdana.ru/screenshots/ under the same names.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
for test in tst_mainwindow tst_result; do
    VIRDANA_SHOT_DIR="$shots" xvfb-run -a -s "-screen 0 1280x1024x24" \
        env QT_QPA_PLATFORM=xcb "$build/tests/$test" shot >/dev/null
done
cp "$shots/main.png" "$shots/result.png" packaging/screenshots/
