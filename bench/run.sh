#!/usr/bin/env bash
# Builds the release program with the benchmarks and runs them all on a
# virtual X server, printing each figure beside its baseline or goal as a
# ratio. The figures only inform: nothing here fails on a slow machine.
#
#   bench/run.sh [quick]     quick: fewer runs and 5-second stretches
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
pairs=20 seconds=20 runs=15 rounds=7 music=120
if [ "${1:-}" = quick ]; then
    pairs=5 seconds=5 runs=5 rounds=3 music=20
fi

if [ "${1:-}" = --on-display ]; then
    # The suite itself, run again by this script on the virtual X server.
    read -r pairs seconds runs rounds music build work <<<"$2"
    export QT_QPA_PLATFORM=xcb
    echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
    cd "$work"
    probe="env LD_PRELOAD=$build/bench/libvisible_probe.so"
    "$build/bench/runpair" "$pairs" "start to main window" \
        "$probe $build/virdana" "$probe $build/bench/bare_window" "$build/virdana-sound.so" \
        "$build/virdana-capture-count"
    "$build/bench/bench_cpu" "$seconds"
    "$build/bench/bench_linelist" "$runs" "$work"
    "$build/bench/bench_journal" "$rounds"
    "$build/bench/bench_music" "$music"
    echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
    exit 0
fi

source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench
build="$here/build/bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The program's working folder: the shipped data files and a journal of a
# thousand castings.
cp data/*.dat data/*.hlp data/*.mid data/*.wav "$work/"
for k in $(seq 0 999); do
    printf '13.12.2026  10:%02d:00\r\n%d\r\n' $((k % 60)) $((k % 64 + 1))
done >"$work/Log.txt"

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$0" --on-display "$pairs $seconds $runs $rounds $music $build $work"
