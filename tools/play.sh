#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
kisapomo_ensure_packages
kisapomo_build_release
exec build/release/kisapomo "$@"
