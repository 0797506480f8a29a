#!/usr/bin/env python3
"""Writes the fixture pictures and the bitmap font of the layout tests.

Each picture is a flat colour with a darker border, drawn at 1 pixel per point into iphonehd/
and at 2 pixels per point into ipad/, as the packaged art is. The font "digits.fnt" has the
digits 0-9 and a space as white bars. Run it from anywhere; it rewrites the files in place.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# name: (width, height in points, colour 0xRRGGBB)
PICTURES = {
    "panel.png": (200, 120, 0xC03030),
    "glow.png": (40, 40, 0xFFD020),
    "button.png": (80, 40, 0x30A040),
    "button_on.png": (80, 40, 0x206020),
    "close.png": (40, 40, 0x909090),
    "cube.png": (60, 60, 0x3060FF),
    "cube_on.png": (60, 60, 0x2040A0),
}

GLYPH_WIDTH, GLYPH_HEIGHT, LINE_HEIGHT = 8, 12, 14  # points
DIGITS = "0123456789"


def png(width, height, pixel):
    """A PNG file of RGBA pixels; pixel(x, y) gives (r, g, b, a), origin top left."""
    rows = b"".join(b"\0" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def bordered(width, height, colour, border):
    r, g, b = colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF

    def pixel(x, y):
        edge = x < border or y < border or x >= width - border or y >= height - border
        return (r * 3 // 5, g * 3 // 5, b * 3 // 5, 255) if edge else (r, g, b, 255)

    return png(width, height, pixel)


def font(scale):
    """The page picture and the .fnt text of the digits font at `scale` pixels per point."""
    w, h = GLYPH_WIDTH * scale, GLYPH_HEIGHT * scale
    page = png(w * len(DIGITS), h, lambda x, y: (255, 255, 255, 255) if x % w < w - scale else (0, 0, 0, 0))
    lines = [
        f"info face=\"digits\" size={GLYPH_HEIGHT * scale}",
        f"common lineHeight={LINE_HEIGHT * scale} base={GLYPH_HEIGHT * scale} scaleW={w * len(DIGITS)} scaleH={h} pages=1",
        "page id=0 file=\"digits.png\"",
        f"chars count={len(DIGITS) + 1}",
    ]
    for i, digit in enumerate(DIGITS):
        lines.append(f"char id={ord(digit)} x={i * w} y=0 width={w} height={h} xoffset=0 yoffset={scale} "
                     f"xadvance={w + scale} page=0")
    lines.append(f"char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance={w} page=0")
    return page, "\n".join(lines) + "\n"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode())
    print("wrote", os.path.relpath(path, HERE))


for folder, scale in (("iphonehd", 1), ("ipad", 2)):
    for name, (width, height, colour) in PICTURES.items():
        write(os.path.join(HERE, folder, name), bordered(width * scale, height * scale, colour, 2 * scale))
    page, fnt = font(scale)
    write(os.path.join(HERE, folder, "digits.png"), page)
    write(os.path.join(HERE, folder, "digits.fnt"), fnt)
