#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
kisapomo_ensure_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKISAPOMO_BUILD_TESTS=OFF
cmake --build build/release --target kisapomo
exec build/release/kisapomo "$@"
