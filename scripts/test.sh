#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
#   scripts/test.sh              plain build in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
# With VELMORA_NO_SKIPPED_TESTS=1 (as CI runs it) a skipped test fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

"$(pwd)/scripts/install-deps.sh"

build_dir=build
flags=(-DVELMORA_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-asan
    flags+=(-DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log="$build_dir/ctest.log"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" | tee "$log"

# CI has Xvfb and a GL driver, so a skipped test there means a test that did not
# run for a fault of the machine: fail rather than pass without it.
if [ "${VELMORA_NO_SKIPPED_TESTS:-0}" = 1 ] && grep -q '(Skipped)' "$log"; then
    echo "test.sh: these tests were skipped, and none may be here:" >&2
    grep '(Skipped)' "$log" >&2
    exit 1
fi
