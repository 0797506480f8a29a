#!/usr/bin/python3
"""Bitmap font generator: writes a BMFont text descriptor and its page picture.

    bmfont.py --name font --size 20 --outline 1.4 --font-latin TTF --font-cjk TTC
              --resources DIR --scan DIR [--scan DIR...]

For every language (eng, kor, jpn) and both resolutions it writes
DIR/<lang>/<res>/<name>.fnt and its page DIR/<lang>/<res>/<name>_<lang>.png, with the glyphs of
printable ASCII plus every character found in the scanned text files that belong to the
language (a file belongs to a language when a folder on its path is named after it, otherwise to
every language). Sizes are in points: iphonehd/ glyphs are drawn at 1 px per point, ipad/ at 2.
Glyphs are white with a dark outline, so the game can tint them; Latin characters come from the
Latin face, the others from the language's own face of the CJK collection.
"""
import argparse
import math
import os
import sys

import cairo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from qvart import text  # noqa: E402
from textscan import LANGUAGES, scan  # noqa: E402

RESOLUTIONS = (("iphonehd", 1), ("ipad", 2))
MAX_PAGE = 4096


class Glyph:
    def __init__(self, ch, face, size, pad):
        self.ch = ch
        self.face = face
        self.advance = face.advance(ch) * size
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)
        ctx = cairo.Context(surface)
        face.draw(ctx, ch, 0, 0, size)
        x0, y0, x1, y1 = ctx.path_extents()
        if x1 <= x0 or y1 <= y0:
            self.empty = True
            self.left = self.top = 0
            self.w = self.h = 0
        else:
            self.empty = False
            self.left = math.floor(x0) - pad
            self.top = math.floor(y0) - pad
            self.w = math.ceil(x1) + pad - self.left
            self.h = math.ceil(y1) + pad - self.top
        self.x = self.y = 0


def pack(glyphs, width, height, spacing):
    """Shelf packing, tallest first. Returns False when the glyphs do not fit the page."""
    x = y = shelf = 0
    for g in sorted(glyphs, key=lambda g: (-g.h, g.ch)):
        if g.empty:
            continue
        if x + g.w > width:
            x, y, shelf = 0, y + shelf + spacing, 0
        if y + g.h > height or g.w > width:
            return False
        g.x, g.y = x, y
        x += g.w + spacing
        shelf = max(shelf, g.h)
    return True


def page_size(glyphs, spacing):
    width = height = 128
    while not pack(glyphs, width, height, spacing):
        if width > height:
            height *= 2
        else:
            width *= 2
        if width > MAX_PAGE or height > MAX_PAGE:
            raise SystemExit("bmfont: %d glyphs do not fit one %d x %d page" % (len(glyphs), MAX_PAGE, MAX_PAGE))
    return width, height


def build(name, lang, res, scale, chars, fonts, size_points, outline_points, out_dir):
    size = size_points * scale
    outline = outline_points * scale
    pad = int(math.ceil(outline)) + 1
    spacing = 1
    glyphs = [Glyph(ch, fonts.face_for(ch), size, pad) for ch in sorted(chars)]
    width, height = page_size(glyphs, spacing)

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for g in glyphs:
        if g.empty:
            continue
        origin_x, origin_y = g.x - g.left, g.y - g.top
        ctx.new_path()
        g.face.draw(ctx, g.ch, origin_x, origin_y, size)
        path = ctx.copy_path()
        ctx.set_source_rgba(0.1, 0.06, 0.16, 0.85)
        ctx.set_line_width(outline * 2)
        ctx.stroke()
        ctx.append_path(path)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    page = "%s_%s.png" % (name, lang)
    os.makedirs(out_dir, exist_ok=True)
    surface.write_to_png(os.path.join(out_dir, page + ".tmp"))
    os.replace(os.path.join(out_dir, page + ".tmp"), os.path.join(out_dir, page))

    main = fonts.main
    base = round(main.ascent * size)
    line_height = round((main.ascent + main.descent) * size)
    lines = [
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=%d,%d,%d,%d spacing=%d,%d outline=%d' % (
            main.font["name"].getDebugName(1), round(size), pad, pad, pad, pad, spacing, spacing, round(outline)),
        'common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=0 '
        'greenChnl=0 blueChnl=0' % (line_height, base, width, height),
        'page id=0 file="%s"' % page,
        'chars count=%d' % len(glyphs),
    ]
    for g in glyphs:
        lines.append('char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15' % (
            ord(g.ch), g.x, g.y, g.w, g.h, g.left, base + g.top, round(g.advance)))
    descriptor = os.path.join(out_dir, name + ".fnt")
    with open(descriptor + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(descriptor + ".tmp", descriptor)
    return len(glyphs), width, height


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--name", required=True)
    parser.add_argument("--size", type=float, required=True, help="em size in points")
    parser.add_argument("--outline", type=float, default=1.0, help="outline width in points")
    parser.add_argument("--font-latin", required=True)
    parser.add_argument("--font-cjk", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--scan", action="append", default=[])
    args = parser.parse_args()

    found = scan(args.scan)
    ascii_chars = {chr(c) for c in range(0x20, 0x7F)}
    for lang in LANGUAGES:
        fonts = text.FaceChain([text.face(args.font_latin), text.regional_face(args.font_cjk, lang)])
        missing = "".join(sorted(ch for ch in found[lang] if not fonts.has(ch)))
        if missing:
            raise SystemExit("bmfont: the %s texts use characters no packaged font has: %s" % (lang, missing))
        chars = ascii_chars | found[lang]
        for res, scale in RESOLUTIONS:
            count, w, h = build(args.name, lang, res, scale, chars, fonts, args.size, args.outline,
                                os.path.join(args.resources, lang, res))
        print("bmfont: %s/%s.fnt: %d glyphs, ipad page %d x %d" % (lang, args.name, count, w, h))


if __name__ == "__main__":
    main()
