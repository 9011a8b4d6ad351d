#!/bin/sh
# Builds the reader's fuzz target with clang and runs it for the given seconds (default 60), seeded with the
# standard formatter's files of tests/data/nrbf. Exits non-zero when the fuzzer finds a failure; the failing
# input is left in the build folder as crash-* (or leak-*, timeout-*) and the log's end is printed.
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build-fuzz}
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is missing (apt-get install -y clang)" >&2
    exit 1
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$here"/../tests/data/nrbf/*.dat "$corpus"/
cd "$build"
if ! ./nrbf_fuzz -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        "$corpus" >fuzz.log 2>&1; then
    tail -n 80 fuzz.log
    echo "fuzz smoke: failure found, input kept in $build (log: $build/fuzz.log)" >&2
    exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' fuzz.log)
echo "fuzz smoke: $runs inputs in $seconds s, no failure (log: $build/fuzz.log)"
