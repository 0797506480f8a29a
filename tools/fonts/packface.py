#!/usr/bin/python3
"""Packages one font face: copies a font file, or extracts from a collection (.ttc) the face made
for a language's region into a plain file (so every loader opens it without a face index).

    packface.py SOURCE DESTINATION [--lang LANG] [--scan DIR...]

With --scan the face keeps only the characters the game can draw in that language: printable
ASCII, the common punctuation, kana and full-width forms, the language's everyday characters
(the Hangul syllables of KS X 1001 for Korean, the level-1 kanji of JIS X 0208 for Japanese) and
every character the scanned texts of the language use. That keeps a CJK face near a tenth of
its size while the data's texts, checked by the asset tests, always find their glyphs.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from qvart import text  # noqa: E402
from textscan import scan  # noqa: E402

# Punctuation, CJK symbols, kana and full-width forms: small blocks any text may reach for.
SHARED_BLOCKS = ((0x20, 0x7F), (0xA0, 0x100), (0x2010, 0x2060), (0x3000, 0x3100), (0xFF01, 0xFFA0))


def encodable(codec, first, last, accept=lambda encoded: True):
    found = set()
    for code in range(first, last):
        try:
            encoded = chr(code).encode(codec)
        except UnicodeEncodeError:
            continue
        if accept(encoded):
            found.add(code)
    return found


def everyday(lang):
    """The characters of the language's basic national character set."""
    if lang == "kor":
        return encodable("iso2022_kr", 0xAC00, 0xD7A4)
    if lang == "jpn":
        # Level 1 of JIS X 0208: rows 16-47, the lead bytes 0xB0-0xCF in EUC-JP.
        return encodable("euc_jp", 0x4E00, 0xA000, lambda b: len(b) == 2 and 0xB0 <= b[0] <= 0xCF)
    return set()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("destination")
    parser.add_argument("--lang", default="eng", help="the language whose face of a collection is taken")
    parser.add_argument("--scan", action="append", default=[], help="keep only what these texts and the language need")
    args = parser.parse_args()

    os.makedirs(os.path.dirname(args.destination), exist_ok=True)
    temporary = args.destination + ".tmp"
    if not args.scan and not args.source.lower().endswith(".ttc"):
        with open(args.source, "rb") as src, open(temporary, "wb") as dst:
            dst.write(src.read())
    else:
        font = TTFont(args.source, fontNumber=text.regional_index(args.source, args.lang))
        if args.scan:
            codes = {ord(ch) for ch in scan(args.scan)[args.lang]} | everyday(args.lang)
            for first, last in SHARED_BLOCKS:
                codes |= set(range(first, last))
            options = subset.Options()
            options.name_IDs = ["*"]  # the names carry the licence and the family
            options.notdef_outline = True
            subsetter = subset.Subsetter(options)
            subsetter.populate(unicodes=codes)
            subsetter.subset(font)
        font.save(temporary)
    os.replace(temporary, args.destination)
    print("packface: %s -> %s (%d KB)" % (os.path.basename(args.source), args.destination,
                                          os.path.getsize(args.destination) // 1024))


if __name__ == "__main__":
    main()
