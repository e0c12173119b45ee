#!/usr/bin/env bash
# One command on a fresh Debian 12 machine: install what is missing, build, run every test.
# Usage: scripts/test.sh [preset]   (preset: default or sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
