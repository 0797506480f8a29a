#!/usr/bin/python3
"""Packages one TrueType face: copies a .ttf, or extracts one face of a .ttc collection into a
plain .ttf (so every loader can open it without a face index).

    packface.py SOURCE DESTINATION [--index N]
"""
import argparse
import os

from fontTools.ttLib import TTCollection

parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("source")
parser.add_argument("destination")
parser.add_argument("--index", type=int, default=0)
args = parser.parse_args()

os.makedirs(os.path.dirname(args.destination), exist_ok=True)
temporary = args.destination + ".tmp"
if args.source.lower().endswith(".ttc"):
    TTCollection(args.source).fonts[args.index].save(temporary)
else:
    with open(args.source, "rb") as src, open(temporary, "wb") as dst:
        dst.write(src.read())
os.replace(temporary, args.destination)
print("packface: %s -> %s" % (os.path.basename(args.source), args.destination))
