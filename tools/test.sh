#!/usr/bin/env bash
# Builds the game and every test, then runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
kisapomo_ensure_packages
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKISAPOMO_BUILD_TESTS=ON -DKISAPOMO_BUILD_BENCH=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
