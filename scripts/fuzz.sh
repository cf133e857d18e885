#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for a bounded time each: scripts/fuzz.sh BUILD_DIR SECONDS
# A fuzzer NAME_fuzz with a NAME_fuzz_seeds program starts from the corpus that program writes.
# Fails when a fuzzer finds a crash, a leak or undefined behaviour; what it found is kept in
# BUILD_DIR/fuzz-run/NAME/.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
run="$build/fuzz-run"
rm -rf "$run"
found=0
for fuzzer in "$build"/fuzz/*_fuzz; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus="$run/$name/corpus"
    mkdir -p "$corpus"
    if [ -x "${fuzzer}_seeds" ]; then
        "${fuzzer}_seeds" "$corpus"
    fi
    echo "-- $name for ${seconds}s"
    "$fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$run/$name/" "$corpus" 2>"$run/$name/log.txt" ||
        { tail -n 60 "$run/$name/log.txt"; exit 1; }
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$run/$name/log.txt" || true
    found=$((found + 1))
done
[ "$found" -gt 0 ] || { echo "no fuzzers in $build/fuzz"; exit 1; }
