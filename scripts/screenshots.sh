#!/usr/bin/env bash
# Makes the README's pictures of the launcher, the splash, the officer editor with its list window,
# the item editor, Zad and the tutorial viewer, headless, into docs/, and the pictures of the guide
# help.ini into data/help/. The editors and Zad read the demo game in registry mode.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
cmake --preset default >/dev/null
cmake --build --preset default --target kestrix_screenshots kestrix-cli kestrix_tables
demo="$(mktemp -d)"
trap 'rm -rf "$demo"' EXIT
build/bin/kestrix-cli demo "$demo/prefix" >/dev/null
mkdir -p docs
WINEPREFIX="$demo/prefix" QT_QPA_PLATFORM=offscreen \
    build/tools/screenshots/kestrix_screenshots "$root/build/bin" "$root/docs" "$root/data"
echo "Wrote docs/launcher.png, docs/splash.png, docs/officers.png, docs/items.png, docs/items_chooser.png,"
echo "      docs/zad.png, docs/tutorial.png and the guide's pictures in data/help/"
