#!/usr/bin/env python3
"""Lists candidates for jp_variants.txt, for a person to review.

For every character of code page 936 that Shift-JIS (code page 932) lacks, prints the Unihan
kZVariant and kSemanticVariant forms of the character, or of its Traditional forms, that Shift-JIS
has. Characters whose table entry is not the placeholder (OpenCC already gives a form) are left
out when the generated JISN.dat is given.

Usage: jp_variant_candidates.py [/usr/share/unicode/Unihan_Variants.txt.bz2] [build/bin/JISN.dat]
"""
import bz2
import collections
import struct
import sys

VARIANTS = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/Unihan_Variants.txt.bz2"
JISN = sys.argv[2] if len(sys.argv) > 2 else None
SJIS_PLACEHOLDER = 0x81AC


def encodable(char, codec):
    try:
        char.encode(codec)
        return True
    except UnicodeEncodeError:
        return False


def read_variants(path):
    fields = collections.defaultdict(lambda: collections.defaultdict(list))
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, values = line.rstrip("\n").split("\t")
            for value in values.split():
                fields[field][chr(int(code[2:], 16))].append(chr(int(value.split("<")[0][2:], 16)))
    return fields


def gbk_characters():
    for lead in range(0x81, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFF)):
            k = (lead - 0x81) * 190 + (trail - 0x40 if trail <= 0x7E else trail - 0x41)
            try:
                char = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(char) == 1 and "\u3400" <= char <= "\u9fff":
                yield k, char


def main():
    fields = read_variants(VARIANTS)
    placeholder = None
    if JISN:
        with open(JISN, "rb") as f:
            entries = struct.unpack("<23940H", f.read(47880))
        placeholder = {k for k, e in enumerate(entries) if e == SJIS_PLACEHOLDER}
    for k, char in gbk_characters():
        if encodable(char, "cp932") or (placeholder is not None and k not in placeholder):
            continue
        found = []
        for source in [char] + fields["kTraditionalVariant"].get(char, []):
            for field in ("kZVariant", "kSemanticVariant"):
                for form in fields[field].get(source, []):
                    if form != char and encodable(form, "cp932"):
                        via = "" if source == char else "/" + source
                        found.append(f"{char}\t{form}\t{field}{via}")
        if found:
            print("\n".join(found))


if __name__ == "__main__":
    main()
