#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each from its seed corpus.
#   scripts/fuzz.sh                 every target for 60 s (what CI runs)
#   scripts/fuzz.sh 600 script      the script target for 600 s
#   FUZZ_RUNS=10000000 scripts/fuzz.sh 0   every target for 10 million executions
# The build runs FUZZ_JOBS compiles at once (3: the machine is shared). A slow
# target's long run can be split over libFuzzer's own workers, whose executions
# add up, for example the preference file's 10 million as two of 5 million:
#   build-fuzz/tests/fuzz/fuzz_preference_file -runs=5000000 -jobs=2 -workers=2 DIR...
# New inputs go to build-fuzz/fuzz-work/TARGET (the seed corpus in the repository
# is only read); a crashing input is kept in build-fuzz/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

"$(pwd)/scripts/install-deps.sh"

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(level_database configuration skins preference_file script)
fi

build_dir=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=clang++ CC=clang cmake -S . -B "$build_dir" -G Ninja -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON \
    -DVELMORA_WERROR=ON -DVELMORA_BENCH=OFF -DVELMORA_DESKTOP=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "${FUZZ_JOBS:-3}" --target "${targets[@]/#/fuzz_}"

# The preference file target saves and loads a file per input: keep it off the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/fuzz-artifacts"
limits=(-rss_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1)
if [ "$seconds" != 0 ]; then
    limits+=(-max_total_time="$seconds")
fi
if [ -n "${FUZZ_RUNS:-}" ]; then
    limits+=(-runs="$FUZZ_RUNS")
fi
for target in "${targets[@]}"; do
    work="$build_dir/fuzz-work/$target"
    mkdir -p "$work"
    echo "fuzz: $target"
    "$build_dir/tests/fuzz/fuzz_$target" "${limits[@]}" -artifact_prefix="$build_dir/fuzz-artifacts/$target-" \
        "$work" "tests/fuzz/corpus/$target"
done
