#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks)
# in build-play/, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build build-play --parallel --target quellmark
exec ./build-play/app/quellmark
