#!/usr/bin/env bash
# Renders every picture again with the generator and compares it with the
# committed ones by decoded pixels (PNG bytes change with zlib and libpng).
#
#   check_art.sh ARTGEN ARTCOMPARE COMMITTED_FOLDER WORK_FOLDER
#
# The rendered pictures stay in WORK_FOLDER/generated; a difference picture of
# each picture that is off goes to WORK_FOLDER/difference.
set -euo pipefail
artgen="$1"
artcompare="$2"
committed="$3"
work="$4"
rm -rf "$work/generated" "$work/difference"
mkdir -p "$work/generated"
QT_QPA_PLATFORM=offscreen "$artgen" "$work/generated" >/dev/null
"$artcompare" "$committed" "$work/generated" "$work/difference"
