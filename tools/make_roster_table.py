#!/usr/bin/env python3
"""Writes data/roster.tsv, the built-in rows of the historical-officer roster.

The game's own officer list is not ours to ship. The table keeps the rows we know and an empty
row for every other one (Kestrix shows an empty row outside the placeholder ranges by its officer
number), so the row numbering (officer number v is row v + 1) holds and a player can install a
complete table. The header is the one kestrix-cli roster export writes.

Run from the repository root: python3 tools/make_roster_table.py
"""

from pathlib import Path

ROWS = 2307

# Placeholder rows: empty name, portrait and blood clan, abilities "1".
PLACEHOLDER_RANGES = [(1193, 1500), (1506, 1600), (1666, 1666), (1692, 2000), (2071, 2200),
                      (2213, 2240)]

# Rows whose contents we know: name, portrait number, the four abilities, blood clan.
KNOWN = {
    0: ("无", "CG", "統率", "武勇", "知略", "政治", "血族"),
    1: ("蠣崎季広", "75", "68", "49", "76", "79", "0"),
    339: ("织田信长", "0", "100", "89", "94", "97", "44"),
    1192: ("世良田元信", "1191", "89", "62", "102", "92", "42"),
    1664: ("浅井茶々", "4000", "12", "42", "79", "80", "44"),
    2306: ("三田井亲武", "7015", "76", "81", "89", "68", "999"),
}

HEADER = """\
# Kestrix: built-in rows of the historical-officer roster.
#
# UTF-8 text, one roster row a line, rows 0 .. 2306 in order: exactly 2307 rows. A line that
# starts with '#' is a comment and is skipped. Each row has eight cells separated by one tab:
#   name  portraitNumber  leadership(統率)  valour(武勇)  intellect(知略)  politics(政治)  nameCopy  bloodClan
# name and nameCopy hold the officer's family name followed by the given name in Simplified
# Chinese (the same text in both); portraitNumber is the game's roster portrait number or
# empty; the abilities are whole numbers 1 .. 120; bloodClan is 0 .. 999 or empty. Row 0 is
# the "无" (none) row with the column titles. Officer number v is row v + 1. Placeholder rows
# have an empty name, portrait number and blood clan, abilities 1. A row with an empty name
# outside the placeholder ranges is a stand-in for an officer whose data is not included
# here; Kestrix shows it by its officer number (#338). Install a complete table with
# "kestrix-cli roster import FILE".
"""


def placeholder(row):
    return any(first <= row <= last for first, last in PLACEHOLDER_RANGES)


def cells(row):
    if row in KNOWN:
        name, portrait, lead, val, intel, pol, clan = KNOWN[row]
    else:
        # Placeholder rows and stand-ins alike: no name, no portrait, abilities 1.
        name, portrait, lead, val, intel, pol, clan = "", "", "1", "1", "1", "1", ""
    return [name, portrait, lead, val, intel, pol, name, clan]


def main():
    out = Path(__file__).resolve().parent.parent / "data" / "roster.tsv"
    lines = [HEADER] + ["\t".join(cells(row)) + "\n" for row in range(ROWS)]
    out.write_text("".join(lines), encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
