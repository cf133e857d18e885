#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzer for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

echo "== build and test"
bash scripts/build.sh build/check
ctest --test-dir build/check --output-on-failure --parallel "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DVESK_BUILD_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"

if [ -d fuzz ]; then
    echo "== fuzz"
    bash scripts/build.sh build/fuzz -DCMAKE_BUILD_TYPE=Debug -DVESK_BUILD_FUZZ=ON -DVESK_BUILD_PLAYER=OFF \
        -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    bash scripts/fuzz.sh build/fuzz "${VESK_FUZZ_SECONDS:-60}"
fi
echo "== all checks passed"
