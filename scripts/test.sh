#!/usr/bin/env bash
# One command on a fresh Debian 12 machine: install what is missing, build, run every test.
# Usage: scripts/test.sh [preset]   (preset: default, sanitize, or windows: scripts/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
[ "$preset" = windows ] && exec scripts/test-windows.sh
scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
