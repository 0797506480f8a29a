"""Packs the pictures each screen draws together into atlas pages, at build time.

Each list in Art/atlases/ (`<atlas>.txt`: one picture name a line, `#` starts a comment) names
the pictures of one screen. For every picture folder of the packaged tree (`iphonehd/` and
`ipad/`, and the same in each language folder for the pictures with words), the listed pictures
that the folder holds are packed onto pages `atlas_<atlas>_<n>.png` (in a language folder
`atlas_<atlas>_words_<n>.png`), and the folder's
`atlases.txt` says where each lies: "name page x y width height" in pixels. The pictures stay in
their folders as they are; the engine's texture cache serves a listed picture from its page.

The packing is decided once in points, from the 1x folder, and drawn at both sizes, so a 2x page
is exactly twice its 1x page, like every other picture; of the page widths it tries, it keeps the
one that needs the fewest pages and, among those, the least area. Each picture gets a margin of one point
filled with copies of its own edge pixels (then one more of nothing), so filtering at a picture's
edge never picks up its neighbour on the page.

    atlas.py --resources DIR --stamp FILE LIST...
"""

import argparse
import os
import struct
import sys
import zlib

import numpy

# Sizes in points at 1x.
MAX_PAGE_WIDTH = 1024
MAX_PAGE_HEIGHT = 1024
EXTRUDE = 1   # edge copies around each picture
GAP = 1       # empty points between the copies of two pictures

LANGUAGES = ("eng", "kor", "jpn")
SCALES = (("iphonehd", 1), ("ipad", 2))
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_png(path):
    """The picture at `path` as an array of RGBA bytes (height x width x 4)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError(f"{path}: not a PNG file")
    at = len(PNG_SIGNATURE)
    header = None
    compressed = bytearray()
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    channels = {6: 4, 2: 3}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are packed")
    raw = numpy.frombuffer(zlib.decompress(bytes(compressed)), dtype=numpy.uint8)
    stride = width * channels
    rows = raw.reshape(height, stride + 1)
    out = numpy.zeros((height, stride), dtype=numpy.int32)
    previous = numpy.zeros(stride, dtype=numpy.int32)
    for y in range(height):
        kind = rows[y, 0]
        line = rows[y, 1:].astype(numpy.int32)
        if kind == 0:
            current = line
        elif kind == 2:
            current = (line + previous) & 0xFF
        elif kind in (1, 3, 4):
            current = numpy.zeros(stride, dtype=numpy.int32)
            for x in range(0, stride, channels):
                left = current[x - channels:x] if x else numpy.zeros(channels, dtype=numpy.int32)
                up = previous[x:x + channels]
                if kind == 1:
                    predicted = left
                elif kind == 3:
                    predicted = (left + up) // 2
                else:
                    upper_left = previous[x - channels:x] if x else numpy.zeros(channels, dtype=numpy.int32)
                    p = left + up - upper_left
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                    predicted = numpy.where((pa <= pb) & (pa <= pc), left, numpy.where(pb <= pc, up, upper_left))
                current[x:x + channels] = (line[x:x + channels] + predicted) & 0xFF
        else:
            raise ValueError(f"{path}: unknown row filter {kind}")
        out[y] = current
        previous = current
    pixels = out.astype(numpy.uint8).reshape(height, width, channels)
    if channels == 3:
        pixels = numpy.concatenate([pixels, numpy.full((height, width, 1), 255, numpy.uint8)], axis=2)
    return pixels


def write_png(path, pixels):
    height, width, _ = pixels.shape
    rows = numpy.zeros((height, width * 4 + 1), dtype=numpy.uint8)
    rows[:, 1:] = pixels.reshape(height, width * 4)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = (PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows.tobytes(), 9)) + chunk(b"IEND", b""))
    temporary = path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def read_list(path):
    names = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            name = line.split("#", 1)[0].strip()
            if not name:
                continue
            if name != name.lower() or "/" in name or not name.endswith(".png"):
                raise ValueError(f"{path}:{number}: {name!r} is not a lower-case picture name")
            names.append(name)
    return names


def pack_within(sizes, order, width_limit):
    """Shelf packing into pages at most `width_limit` points wide: {name: (page, x, y)} in points,
    and each page's size. A shelf is as high as its first (tallest) picture; the pictures after it
    stand in columns along it, and one that fits under the last picture of the shelf's last
    column, no wider than that column's first, goes there rather than beside it."""
    margin = EXTRUDE + GAP
    placed = {}
    pages = []    # [width, height] used
    shelf = None  # [page, y, height, next x]
    column = None  # [x, width, next y]
    for name in order:
        width, height = sizes[name][0] + 2 * margin, sizes[name][1] + 2 * margin
        if width > width_limit or height > MAX_PAGE_HEIGHT:
            raise ValueError(f"{name} is larger than a page")
        if shelf is not None and column is not None and width <= column[1] and column[2] + height <= shelf[1] + shelf[2]:
            x, y = column[0], column[2]
            column[2] += height
        else:
            if shelf is None or shelf[3] + width > width_limit:
                page = shelf[0] if shelf else 0
                y = shelf[1] + shelf[2] if shelf else 0
                if shelf is None or y + height > MAX_PAGE_HEIGHT:
                    page = len(pages)
                    pages.append([0, 0])
                    y = 0
                shelf = [page, y, height, 0]
            x, y = shelf[3], shelf[1]
            column = [x, width, y + height]
            shelf[3] += width
        page = shelf[0]
        placed[name] = (page, x + margin, y + margin)
        pages[page][0] = max(pages[page][0], x + width)
        pages[page][1] = max(pages[page][1], y + height)
    return placed, pages


def pack(sizes):
    """The packing of `sizes` ({name: (width, height)} in points) with the least page area: shelf
    packing (tallest first) tried at every page width from the widest picture's to the largest
    page's, in steps of 8 points. {name: (page, x, y)} in points, and each page's size."""
    margin = EXTRUDE + GAP
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    widest = max(sizes[n][0] for n in sizes) + 2 * margin
    if widest > MAX_PAGE_WIDTH:
        raise ValueError(f"{max(sizes, key=lambda n: sizes[n][0])} is larger than a page")
    best = None
    for limit in list(range(widest, MAX_PAGE_WIDTH, 8)) + [MAX_PAGE_WIDTH]:
        placed, pages = pack_within(sizes, order, limit)
        area = sum(w * h for w, h in pages)
        if best is None or (len(pages), area) < (len(best[1]), best[2]):
            best = (placed, pages, area)
    return best[0], best[1]


def draw_page(size, scale, pictures, placed, page):
    width, height = size[0] * scale, size[1] * scale
    canvas = numpy.zeros((height, width, 4), dtype=numpy.uint8)
    extrude = EXTRUDE * scale
    for name, (on, x, y) in placed.items():
        if on != page:
            continue
        pixels = pictures[name]
        h, w, _ = pixels.shape
        x, y = x * scale, y * scale
        padded = numpy.pad(pixels, ((extrude, extrude), (extrude, extrude), (0, 0)), mode="edge")
        canvas[y - extrude:y + h + extrude, x - extrude:x + w + extrude] = padded
    return canvas


def build_folder_pair(resources, prefix, atlases):
    """Packs the lists' pictures held by `prefix`iphonehd/ and `prefix`ipad/; returns the files written."""
    written = []
    index = {folder: [] for folder, _ in SCALES}
    language = prefix.rstrip("/")
    for atlas, names in atlases:
        base_folder = os.path.join(resources, prefix + SCALES[0][0])
        present = [n for n in names if os.path.isfile(os.path.join(base_folder, n))]
        if not present:
            continue
        sizes = {}
        pictures = {}
        for folder, scale in SCALES:
            for name in present:
                pixels = read_png(os.path.join(resources, prefix + folder, name))
                pictures[(folder, name)] = pixels
                if scale == 1:
                    sizes[name] = (pixels.shape[1], pixels.shape[0])
                elif pixels.shape[1] != 2 * sizes[name][0] or pixels.shape[0] != 2 * sizes[name][1]:
                    raise ValueError(f"{prefix}{folder}/{name} is not twice its 1x size")
        placed, pages = pack(sizes)
        for folder, scale in SCALES:
            for page, size in enumerate(pages):
                # Worded pages have the same names in every language, as other worded pictures do.
                stem = f"atlas_{atlas}_words_{page}" if language else f"atlas_{atlas}_{page}"
                file = os.path.join(resources, prefix + folder, stem + ".png")
                canvas = draw_page(size, scale, {n: pictures[(folder, n)] for n in present}, placed, page)
                write_png(file, canvas)
                written.append(file)
                for name in present:
                    on, x, y = placed[name]
                    if on == page:
                        w, h = sizes[name]
                        index[folder].append(f"{name} {stem}.png {x * scale} {y * scale} {w * scale} {h * scale}")
    for folder, _ in SCALES:
        # Pages of an earlier packing that this one did not write again.
        directory = os.path.join(resources, prefix + folder)
        if os.path.isdir(directory):
            for name in os.listdir(directory):
                path = os.path.join(directory, name)
                if name.startswith("atlas_") and name.endswith(".png") and path not in written:
                    os.remove(path)
        file = os.path.join(resources, prefix + folder, "atlases.txt")
        if index[folder]:
            with open(file + ".tmp", "w", encoding="utf-8") as f:
                f.write("\n".join(sorted(index[folder])) + "\n")
            os.replace(file + ".tmp", file)
            written.append(file)
        elif os.path.exists(file):
            os.remove(file)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("lists", nargs="+")
    args = parser.parse_args()
    try:
        atlases = []
        listed = {}
        for path in sorted(args.lists):
            atlas = os.path.splitext(os.path.basename(path))[0]
            names = read_list(path)
            for name in names:
                # A folder's index holds one place for a name.
                if listed.setdefault(name, atlas) != atlas:
                    raise ValueError(f"{path}: {name} is on the {listed[name]} list already")
            atlases.append((atlas, names))
        for prefix in [""] + [language + "/" for language in LANGUAGES]:
            build_folder_pair(args.resources, prefix, atlases)
    except (OSError, ValueError) as error:
        print(f"atlas: {error}", file=sys.stderr)
        return 1
    with open(args.stamp, "w", encoding="utf-8") as f:
        f.write("packed\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
