#!/usr/bin/python3
"""Contact sheet: one PNG showing every generated picture with its name, for review.

    contactsheet.py --resources DIR --output FILE [--res ipad|iphonehd] [--only PREFIX...]
                    [--box PIXELS] [--width PIXELS]

Sections: the shared pictures of the resolution folder, then the worded pictures of each
language folder. Pictures larger than the box are scaled down to fit it; smaller ones are shown
at their pixel size. A checkerboard behind each picture shows its transparency.
"""
import argparse
import os
import sys

import cairo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from qvart import text  # noqa: E402

LANGUAGES = ("eng", "kor", "jpn")
PAD = 10
LABEL = 13
HEADER = 34


def collect(resources, res, only):
    sections = [("shared: %s/" % res, os.path.join(resources, res))]
    sections += [("%s: %s/%s/" % (lang, lang, res), os.path.join(resources, lang, res)) for lang in LANGUAGES]
    result = []
    for title, folder in sections:
        if not os.path.isdir(folder):
            continue
        names = sorted(n for n in os.listdir(folder) if n.endswith(".png") and not n.startswith("font"))
        if only:
            names = [n for n in names if any(n.startswith(p) for p in only)]
        if names:
            result.append((title, [(n, os.path.join(folder, n)) for n in names]))
    return result


def checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.42, 0.45, 0.52)
    ctx.paint()
    ctx.set_source_rgb(0.5, 0.53, 0.6)
    step = 8
    for j in range(int(h // step) + 1):
        for i in range(int(w // step) + 1):
            if (i + j) % 2:
                ctx.rectangle(x + i * step, y + j * step, step, step)
    ctx.fill()
    ctx.restore()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--res", default="ipad", choices=("ipad", "iphonehd"))
    parser.add_argument("--only", nargs="*", default=[])
    parser.add_argument("--box", type=int, default=240)
    parser.add_argument("--width", type=int, default=2400)
    args = parser.parse_args()
    fonts = text.FaceChain([text.face(os.environ.get(
        "QV_FONT_LATIN", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"))])

    sections = collect(args.resources, args.res, args.only)
    if not sections:
        raise SystemExit("contactsheet: no pictures under %s" % args.resources)

    # Lay out: shelves of cells, a header line per section.
    placed = []
    y = PAD
    total = 0
    for title, items in sections:
        placed.append(("header", title, PAD, y))
        y += HEADER
        x, shelf = PAD, 0
        for name, path in items:
            image = cairo.ImageSurface.create_from_png(path)
            w, h = image.get_width(), image.get_height()
            k = min(1.0, args.box / max(w, h))
            label = fonts.width(name, LABEL)
            cell_w = max(w * k, label) + PAD
            cell_h = h * k + LABEL + 8 + PAD
            if x + cell_w > args.width - PAD and x > PAD:
                x, y, shelf = PAD, y + shelf, 0
            placed.append(("picture", (name, image, k), x, y))
            x += cell_w
            shelf = max(shelf, cell_h)
            total += 1
        y += shelf + PAD
    height = int(y + PAD)

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, args.width, height)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.13, 0.14, 0.19)
    ctx.paint()
    for kind, what, x, y in placed:
        if kind == "header":
            ctx.new_path()
            fonts.path(what, x, y + 24, 22)(ctx)
            ctx.set_source_rgb(1.0, 0.85, 0.4)
            ctx.fill()
            continue
        name, image, k = what
        w, h = image.get_width() * k, image.get_height() * k
        checker(ctx, x, y, w, h)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(k, k)
        ctx.set_source_surface(image, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        ctx.new_path()
        fonts.path(name, x, y + h + LABEL + 2, LABEL)(ctx)
        ctx.set_source_rgb(0.92, 0.93, 0.97)
        ctx.fill()
    surface.write_to_png(args.output)
    print("contactsheet: %d pictures -> %s (%d x %d)" % (total, args.output, args.width, height))


if __name__ == "__main__":
    main()
