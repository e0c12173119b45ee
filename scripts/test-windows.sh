#!/usr/bin/env bash
# The Windows build (MinGW-w64) of the core and kestrix-cli, run under Wine: the core tests as
# Windows programs, then kestrix-cli.exe against a throwaway Wine prefix — the install keys read
# through the registry API (a quoted install path with non-ASCII characters on drive D:), the
# prefix's Documents folder through the known-folder API — and its conversions byte for byte
# against the Linux build's.
# Usage: scripts/test-windows.sh   (also: scripts/test.sh windows)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
root=$PWD
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
fi

# The native build's host tools (code table generator, Unicode reference) and its kestrix-cli.
cmake --preset default >/dev/null
cmake --build --preset default --target kestrix_gen_tables kestrix_unicode_reference kestrix-cli
cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross

wine=$(command -v /usr/lib/wine/wine64 || command -v wine64 || command -v wine)

work=$(mktemp -d)
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A fresh prefix, headless: no display, no Mono or Gecko installers.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
echo "Making the Wine prefix"
wineboot -i
wineserver -w

ctest --preset windows-cross

# Each program with its code tables in a program folder of its own, where its Zad.ini goes.
mkdir -p "$work/linux" "$work/windows"
cp build/bin/kestrix-cli build/bin/*.dat build/bin/*.DAT "$work/linux/"
cp build-windows/bin/kestrix-cli.exe build-windows/bin/*.dat build-windows/bin/*.DAT \
    "$work/windows/"
linux_cli=$work/linux/kestrix-cli
windows_cli=$work/windows/kestrix-cli.exe

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
win() { "$wine" "$windows_cli" "$@"; }

# Drive D: of the prefix is a folder of ours; the game is installed there under a path with
# spaces and Chinese characters, as the installer writes it: in quotes on the command line.
mkdir -p "$work/d"
ln -s "$work/d" "$WINEPREFIX/dosdevices/d:"
install='D:\Games\信長之野望 天道 威力加強版\'
for key in 'Nobunaga13pk' 'Nobunaga13PK Tc'; do
    wine reg add "HKCU\\Software\\KOEI\\$key\\Install" /v InstallInfo /t REG_SZ /d "$install" /f \
        >/dev/null
done
wineserver -w  # user.reg written, for the Linux build's reading below

# Zad.ini in registry mode beside each program, so that both read the registry.
win zadini init >/dev/null
"$linux_cli" zadini init >/dev/null
"$linux_cli" paths --edition tc >"$work/linux-paths.txt" 2>/dev/null || true
# The portrait libraries where the Linux build finds them, so that both see them present.
grep -E '^(EditKaoLibPaths|KaoLibPaths)\[[0-9]+\]\.native=' "$work/linux-paths.txt" |
    cut -d= -f2- | while read -r file; do
        mkdir -p "$(dirname "$file")"
        : >"$file"
    done
"$linux_cli" paths --edition tc >"$work/linux-paths.txt"
win paths --edition tc | tr -d '\r' >"$work/windows-paths.txt"
cat "$work/windows-paths.txt"

grep -qxF "GamePath=$install" "$work/windows-paths.txt" ||
    fail "kestrix-cli.exe paths: GamePath is not the install path of the registry"
grep -qxF "GamePath.native=$install" "$work/windows-paths.txt" ||
    fail "kestrix-cli.exe paths: the native game path is not the Windows path"
# The Documents folder of the prefix, as SHGetKnownFolderPath gives it.
documents=$(sed -n 's/^BushouFolder=\(.*\)\\KOEI\\Nobunaga13 Tc\\EDIT\\BUSHOU\\$/\1/p' \
    "$work/windows-paths.txt")
[[ "$documents" =~ ^C:\\users\\[^\\]+\\Documents$ ]] ||
    fail "kestrix-cli.exe paths: BushouFolder is not in the prefix's Documents folder"
in_users=${documents#C:\\users\\}
[ -d "$WINEPREFIX/drive_c/users/${in_users//\\//}" ] ||
    fail "kestrix-cli.exe paths: $documents is not a folder of the prefix"
grep -qxF "Libraries=ok" "$work/windows-paths.txt" ||
    fail "kestrix-cli.exe paths: the portrait libraries on drive D: were not found"
# Apart from the native paths and the Zad.ini, the Linux build (user.reg read directly) agrees.
diff <(grep -v -e '\.native=' -e '^ZadIni=' "$work/linux-paths.txt") \
     <(grep -v -e '\.native=' -e '^ZadIni=' "$work/windows-paths.txt") ||
    fail "kestrix-cli paths: the Linux and Windows builds differ"

# Every conversion over every one- and two-byte code, byte for byte.
perl -e 'binmode STDOUT; print chr($_) for 1 .. 255;
    for my $lead (0x81 .. 0xFF) { print chr($lead), chr($_) for 0x40 .. 0xFF }
    print " \xD0\xC2\xCE\xE4\xBD\xAB "' >"$work/codes.bin"  # ends with " 新武将 " in GBK
for function in GbkToSjis SjisToGbk GbToBig5 Big5ToGb ToTraditional:1 ToTraditional:2 \
                 ToSimplified:1 ToSimplified:2 ToGameText:jp ToGameText:tc FromGameText:jp \
                 FromGameText:tc; do
    "$linux_cli" convert "$function" <"$work/codes.bin" >"$work/linux.out"
    win convert "$function" <"$work/codes.bin" >"$work/windows.out"
    [ -s "$work/linux.out" ] || fail "kestrix-cli convert $function gave nothing"
    cmp -s "$work/linux.out" "$work/windows.out" ||
        fail "kestrix-cli convert $function: the Windows build's bytes differ from the Linux build's"
done
echo "Windows build: core tests, registry, Documents folder and conversions agree"
