#!/usr/bin/env bash
# Builds the fuzz targets of the parsers (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, 20 seconds
# unless a number of seconds is given. A target that finds a fault fails, and
# the input that shows it is kept in build/fuzz/fuzz/artifacts/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages "${FUZZ_PACKAGES[@]}"

seconds="${1:-20}"
cmake --preset fuzz -DVIRDANA_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
