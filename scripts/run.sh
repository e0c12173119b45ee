#!/usr/bin/env bash
# Runs Kestrix from a fresh clone: installs what is missing, builds, and starts the launcher on a
# Wine prefix — the synthetic demo game in ./demo (made when there is none), or the prefix given.
# Usage: scripts/run.sh [WINE_PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default

bin="$root/build/bin"
if [ $# -ge 1 ]; then
    prefix="$(cd "$1" && pwd)"
else
    prefix="$root/demo"
    if [ ! -f "$prefix/user.reg" ]; then
        "$bin/kestrix-cli" demo "$prefix"
    fi
fi

# The player's Zad.ini is never replaced; when Kestrix would find none, Zad's own code writes one in
# registry mode, as Zad saves it with empty boxes.
"$bin/kestrix-cli" zadini init

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: start Kestrix from a desktop session (or under xvfb-run)." >&2
    exit 1
fi
# A Wayland desktop lets no program place its own windows, and the list window docks against the
# editor's left edge: run on XWayland (the X11 platform) when it is there, unless a platform was
# chosen already.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    export QT_QPA_PLATFORM=xcb
fi
echo "Starting Kestrix with WINEPREFIX=$prefix"
exec env WINEPREFIX="$prefix" "$bin/Kestrix"
