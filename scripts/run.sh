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

# The program folder's Zad.ini is the player's: written only when there is none (in any letter
# case), then in registry mode, exactly as Zad writes it with empty boxes.
if ! find "$bin" -maxdepth 1 -iname zad.ini -type f | grep -q .; then
    printf '%s\r\n' '[Nobunaga13]' ';1为自动读取注册表' '' 'AUTOREADPATH=1' \
        ';当AUTOREADPATH=0 时下面设置有效' ';新武将数据库' 'WJDAT=' 'WJDAT_TC=' \
        ';注：目标最后面，一定要加 \' ';例   GAMEPATH=e:\Nobunaga13\' ';主头像库路径' \
        'GAMEPATH=' 'GAMEPATH_TC=' ';扩屏头像库路径' 'EDITKAOPATH=' 'EDITKAOPATH_TC=' \
        ';物品库路径' 'BW=' 'BW_TC=' | iconv -f UTF-8 -t CP936 > "$bin/Zad.ini"
    echo "Wrote $bin/Zad.ini (registry mode)"
fi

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
