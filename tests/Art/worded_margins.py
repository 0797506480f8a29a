#!/usr/bin/python3
"""The words on worded pictures keep a margin from the body they sit on: every picture with words
is drawn in each language twice, with its words and with blank ones; where the picture has a body
under its words (a button, a plate, a ribbon, a banner), the pixels the words change (letters,
outlines, their shadows; not the faint end of a glow) must stay BODY_MARGIN points away from the
left and right ends of that body on every row they share. Letters may stand taller than a ribbon,
by design, but must not run into its ends. (Words against the picture's own edge are the concern
of the picture tests, which check every picture.)

    worded_margins.py --font-latin TTF --font-cjk TTC --linebreak TOOL SHEET...

Prints every picture that breaks the rule and exits 1 if any does.
"""
import argparse
import os
import sys

import numpy

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from qvart import text  # noqa: E402
from qvart.canvas import Canvas  # noqa: E402
from qvart.sheet import LANGUAGES  # noqa: E402
from render import load_sheet  # noqa: E402

BODY_MARGIN = 12    # points (pictures are checked at 1 pixel per point) from the ends of the body
CHANGED = 64        # a channel differing by more than this is a pixel the words drew (a faint glow is not)
BODY_ALPHA = 200    # a wordless pixel at least this opaque is the body the words sit on
BODY_SHARE = 0.25   # under this share of opaque pixels the picture has no body (a bare caption)


def blank(words):
    """The same words structure with every text a lone space: nothing to see, but still words, so
    a picture that places things around its words keeps them where they are."""
    if isinstance(words, str):
        return " "
    return type(words)(blank(part) for part in words)


def rendered(picture, words):
    canvas = Canvas(picture.width, picture.height, 1)
    picture.draw(canvas, words)
    return canvas.pixels().astype(numpy.int16)


def side_clearance(ink, body):
    """The least distance, in pixels, between the words and the ends of the body along the rows
    where both are: how close the words run to the body's left and right rims. Rows where the
    body is less than half its full width (the rounded top and bottom of a pill, the points of
    a banner) do not count: words standing taller than a body pass its narrowing ends there.
    None when they share no row."""
    spans = [(row.nonzero()[0].min(), row.nonzero()[0].max()) if row.any() else None for row in body]
    widest = max(last - first for first, last in filter(None, spans))
    least = None
    for y in numpy.nonzero(ink.any(axis=1))[0]:
        if spans[y] is None or spans[y][1] - spans[y][0] < widest / 2:
            continue
        words = numpy.nonzero(ink[y])[0]
        first, last = spans[y]
        gap = min(words.min() - first, last - words.max())
        least = gap if least is None else min(least, gap)
    return least


def problems(picture, lang):
    with_words = rendered(picture, picture.words[lang])
    without = rendered(picture, blank(picture.words[lang]))
    ink = (numpy.abs(with_words - without) > CHANGED).any(axis=2)
    if not ink.any():
        return ["its words draw nothing"]
    body = without[:, :, 3] >= BODY_ALPHA
    if body.mean() < BODY_SHARE:
        return []
    clearance = side_clearance(ink, body)
    if clearance is not None and clearance < BODY_MARGIN:
        return ["words %d points from the end of the body they sit on" % clearance]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--font-latin", required=True)
    parser.add_argument("--font-cjk", required=True)
    parser.add_argument("--linebreak", required=True)
    parser.add_argument("sheets", nargs="+")
    args = parser.parse_args()
    os.environ["QV_FONT_LATIN"] = args.font_latin
    os.environ["QV_FONT_CJK_BOLD"] = args.font_cjk
    os.environ["QV_LINEBREAK"] = args.linebreak
    failures = 0
    checked = 0
    for path in args.sheets:
        for picture in load_sheet(path).pictures:
            if picture.words is None:
                continue
            for lang in LANGUAGES:
                text.use_language(lang)
                checked += 1
                for problem in problems(picture, lang):
                    print("%s/%s (%s): %s" % (lang, picture.name, repr(picture.words[lang])[:40], problem))
                    failures += 1
    print("worded_margins: %d pictures checked, %d problems" % (checked, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
