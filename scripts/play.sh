#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Without a display it
# says so and runs a short headless demo instead.
set -euo pipefail
cd "$(dirname "$0")/.."

"$(pwd)/scripts/install-deps.sh"
cmake -S . -B build -G Ninja -DVELMORA_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target velmora
exec ./build/src/app/velmora play "$@"
