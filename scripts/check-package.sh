#!/usr/bin/env bash
# Unpacks the .deb into a clean folder (no root, nothing installed) and runs the packaged
# kestrix-cli from there: its help, and one conversion through the packaged code tables.
set -euo pipefail
cd "$(dirname "$0")/.."
deb="$(ls build-package/kestrix_*.deb)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
cli="$root/usr/bin/kestrix-cli"
"$cli" --help >/dev/null
got="$(cd / && printf '\xd6\xaf\xcc\xef\xd0\xc5\xb3\xa4' | "$cli" convert GbkToSjis | od -An -tx1 | tr -d ' \n')"
if [ "$got" != "90449363904d92b7" ]; then
    echo "The packaged kestrix-cli converted 织田信长 to $got" >&2
    exit 1
fi
echo "Package $deb: kestrix-cli runs from the unpacked package and converts with its tables"
