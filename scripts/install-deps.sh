#!/usr/bin/env bash
# Installs the Debian 12 packages Kestrix needs to build, test and run; does nothing when all are present.
# Usage: scripts/install-deps.sh [windows]   (windows: also the cross build and Wine)
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev libgl-dev libicu-dev libopencc-dev opencc unicode-data libbz2-dev
    libgtest-dev libgmock-dev libbenchmark-dev libsquish-dev libcli11-dev
    qt6-translations-l10n fonts-noto-cjk xvfb xauth
)
# clang with its sanitizer and libFuzzer runtimes: the clang build and the fuzz targets.
packages+=(clang libclang-rt-14-dev)
# The Windows build: MinGW-w64 (posix threads), GoogleTest's sources, Wine to run the programs.
if [ "${1:-}" = windows ]; then
    packages+=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest wine wine64 ccache)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
