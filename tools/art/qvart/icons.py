"""The game's icon vocabulary, drawn in the house style (dark outline, gradient body, gloss).

Each function draws one icon centred on (cx, cy) at a given size in points; every picture that
shows a sword, a star, a coin or a heart draws it with these, so they look alike everywhere.
"""
import math

from . import paint, palette, shapes
from .palette import INK, WHITE


def _ow(size):
    """Outline width for an icon of this size."""
    return max(0.9, size * 0.045)


def body(ctx, path, ramp, top, bottom, outline, shine=True):
    """Fills a shape with its ramp (light top to dark bottom), outlines it and adds the gloss."""
    paint.outlined(ctx, path, paint.vertical(top, bottom, [(0, ramp.light), (0.45, ramp.base), (1, ramp.dark)]),
                   outline)
    if shine:
        paint.gloss(ctx, path, top, top + (bottom - top) * 0.5, 0.5)


def sword(ctx, cx, cy, size, angle=-math.pi / 4, blade=(0.93, 0.95, 1.0), hilt=palette.GOLD):
    """A short sword, size = its length."""
    ow = _ow(size)
    blade_p, guard_p, grip_p, pommel_p = shapes.sword(cx, cy, size, angle)
    for p in (grip_p, guard_p, pommel_p, blade_p):
        paint.stroke(ctx, p, INK, ow * 2)
    paint.fill(ctx, grip_p, palette.WOOD.base)
    paint.fill(ctx, blade_p, paint.linear(cx - size * 0.3, cy - size * 0.3, cx + size * 0.3, cy + size * 0.3,
                                          [(0, WHITE), (0.5, blade), (1, palette.darker(blade, 0.25))]))
    # The fuller: a darker line along the blade.
    ux, uy = math.cos(angle), math.sin(angle)
    ctx.new_path()
    ctx.move_to(cx - ux * size * 0.08, cy - uy * size * 0.08)
    ctx.line_to(cx + ux * size * 0.34, cy + uy * size * 0.34)
    ctx.set_source_rgba(*palette.darker(blade, 0.35), 0.6)
    ctx.set_line_width(size * 0.035)
    ctx.stroke()
    paint.fill(ctx, guard_p, paint.vertical(cy - size * 0.2, cy + size * 0.2, [(0, hilt.light), (1, hilt.dark)]))
    paint.fill(ctx, pommel_p, hilt.base)


def star(ctx, cx, cy, size, ramp=None, points=5, inner=0.45, outline=None):
    """A plump star, size = its outer diameter."""
    ramp = ramp or palette.Ramp("#ffffff", "#fff3a0", "#f0b52a")
    path = shapes.star(cx, cy, size / 2, size / 2 * inner, points, smooth=size * 0.06)
    body(ctx, path, ramp, cy - size / 2, cy + size / 2, outline or _ow(size))


def shield(ctx, cx, cy, size, ramp=None, boss=True):
    """A heater shield with a rim and a boss, size = its height."""
    ramp = ramp or palette.Ramp("#ffffff", "#dfe7f5", "#8d9ab8")
    w = size * 0.82
    top = cy - size / 2
    outer = shapes.shield(cx, top, w, size)
    body(ctx, outer, ramp, top, top + size, _ow(size))
    inner = shapes.shield(cx, top + size * 0.12, w * 0.7, size * 0.74)
    paint.stroke(ctx, inner, (*palette.darker(ramp.base, 0.3), 0.5), size * 0.04)
    if boss:
        boss_p = shapes.circle(cx, cy - size * 0.06, size * 0.12)
        paint.outlined(ctx, boss_p, palette.GOLD.base, _ow(size) * 0.7)
        paint.gloss(ctx, boss_p, cy - size * 0.18, cy - size * 0.06, 0.7)


def bolt(ctx, cx, cy, size, ramp=None):
    ramp = ramp or palette.Ramp("#ffffff", "#fffbe0", "#ffd25a")
    path = shapes.bolt(cx, cy, size)
    body(ctx, path, ramp, cy - size / 2, cy + size / 2, _ow(size), shine=False)


def coin(ctx, cx, cy, size):
    """A gold coin with a raised star, size = its diameter."""
    r = size / 2
    ow = _ow(size)
    edge = shapes.circle(cx, cy, r)
    paint.outlined(ctx, edge, paint.vertical(cy - r, cy + r, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), ow)
    face = shapes.circle(cx, cy - r * 0.04, r * 0.76)
    paint.fill(ctx, face, paint.vertical(cy - r, cy + r, [(0, palette.GOLD.base), (1, palette.GOLD.light)]))
    paint.stroke(ctx, face, (*palette.GOLD.dark, 0.8), ow * 0.6)
    emblem = shapes.star(cx, cy - r * 0.04, r * 0.45, r * 0.2, 5, smooth=r * 0.04)
    paint.fill(ctx, emblem, palette.GOLD.dark)
    paint.gloss(ctx, edge, cy - r, cy, 0.55)


def cube(ctx, cx, cy, size, ramp=palette.CUBE):
    """The premium currency: a glowing crystal cube, size = its width."""
    r = size / 2
    top, left, right, outline = shapes.cube_faces(cx, cy, r)
    paint.stroke(ctx, outline, INK, _ow(size) * 2)
    paint.fill(ctx, left, paint.vertical(cy - r, cy + r, [(0, ramp.base), (1, ramp.dark)]))
    paint.fill(ctx, right, paint.vertical(cy - r, cy + r, [(0, palette.darker(ramp.base, 0.15)),
                                                         (1, palette.darker(ramp.dark, 0.3))]))
    paint.fill(ctx, top, paint.vertical(cy - r, cy, [(0, WHITE), (1, ramp.light)]))
    # A sparkle on the top face.
    paint.fill(ctx, shapes.star(cx - r * 0.05, cy - r * 0.42, r * 0.28, r * 0.07, 4, rotation=0), (1, 1, 1, 0.95))


def heart(ctx, cx, cy, size, ramp=palette.HEART):
    path = shapes.heart(cx, cy, size)
    body(ctx, path, ramp, cy - size / 2, cy + size / 2, _ow(size))


def lock(ctx, cx, cy, size, ramp=palette.GOLD):
    """A padlock, size = its height."""
    ow = _ow(size)
    w = size * 0.78
    body_top = cy - size * 0.08
    shackle_r = w * 0.3
    paint.inked_line(ctx, lambda ctx: ctx.arc(cx, body_top, shackle_r, math.pi, 0), palette.STONE.light, size * 0.13, ow)
    case = shapes.rounded_rect(cx - w / 2, body_top, w, size * 0.58, size * 0.1)
    body(ctx, case, ramp, body_top, body_top + size * 0.58, ow)
    hole = shapes.union(shapes.circle(cx, body_top + size * 0.24, size * 0.07),
                        shapes.polygon([(cx - size * 0.035, body_top + size * 0.26), (cx + size * 0.035, body_top + size * 0.26),
                                        (cx + size * 0.05, body_top + size * 0.44), (cx - size * 0.05, body_top + size * 0.44)]))
    paint.fill(ctx, hole, INK)


def arrow_left(ctx, cx, cy, size, ramp=palette.GOLD):
    """A bold arrow pointing left (the right arrow is the same picture flipped by the game)."""
    s = size / 2
    pts = [(-1.0, 0), (-0.05, -0.9), (-0.05, -0.42), (0.95, -0.42), (0.95, 0.42), (-0.05, 0.42), (-0.05, 0.9)]
    path = shapes.polygon([(cx + x * s, cy + y * s) for x, y in pts], smooth=size * 0.06)
    body(ctx, path, ramp, cy - s, cy + s, _ow(size))


def cross(ctx, cx, cy, size, colour=WHITE):
    """An X for closing, size = its width."""
    s = size / 2

    def path(ctx):
        ctx.move_to(cx - s, cy - s)
        ctx.line_to(cx + s, cy + s)
        ctx.move_to(cx + s, cy - s)
        ctx.line_to(cx - s, cy + s)
    paint.inked_line(ctx, path, colour, size * 0.28, _ow(size))


def check(ctx, cx, cy, size, colour=WHITE):
    s = size / 2

    def path(ctx):
        ctx.move_to(cx - s * 0.9, cy + s * 0.05)
        ctx.line_to(cx - s * 0.25, cy + s * 0.7)
        ctx.line_to(cx + s * 0.95, cy - s * 0.65)
    paint.inked_line(ctx, path, colour, size * 0.26, _ow(size))


def plus(ctx, cx, cy, size, colour=WHITE):
    s = size / 2

    def path(ctx):
        ctx.move_to(cx - s, cy)
        ctx.line_to(cx + s, cy)
        ctx.move_to(cx, cy - s)
        ctx.line_to(cx, cy + s)
    paint.inked_line(ctx, path, colour, size * 0.3, _ow(size))


def pause(ctx, cx, cy, size, colour=WHITE):
    w = size * 0.28
    for x in (cx - size * 0.22, cx + size * 0.22):
        paint.outlined(ctx, shapes.rounded_rect(x - w / 2, cy - size / 2, w, size, w * 0.35), colour, _ow(size))


def note(ctx, cx, cy, size, colour=WHITE):
    """A pair of beamed eighth notes (music)."""
    s = size
    heads = shapes.union(shapes.ellipse(cx - s * 0.28, cy + s * 0.3, s * 0.17, s * 0.13),
                         shapes.ellipse(cx + s * 0.26, cy + s * 0.22, s * 0.17, s * 0.13))
    stems = shapes.union(
        shapes.polygon([(cx - s * 0.16, cy + s * 0.3), (cx - s * 0.16, cy - s * 0.36), (cx + s * 0.38, cy - s * 0.46),
                        (cx + s * 0.38, cy + s * 0.22), (cx + s * 0.3, cy + s * 0.22), (cx + s * 0.3, cy - s * 0.3),
                        (cx - s * 0.08, cy - s * 0.22), (cx - s * 0.08, cy + s * 0.3)]))
    both = shapes.union(heads, stems)
    paint.stroke(ctx, both, INK, _ow(size) * 2)
    paint.fill(ctx, both, colour)


def speaker(ctx, cx, cy, size, colour=WHITE, waves=True):
    s = size
    cone = shapes.polygon([(cx - s * 0.45, cy - s * 0.14), (cx - s * 0.22, cy - s * 0.14), (cx + s * 0.05, cy - s * 0.4),
                           (cx + s * 0.05, cy + s * 0.4), (cx - s * 0.22, cy + s * 0.14), (cx - s * 0.45, cy + s * 0.14)],
                          smooth=s * 0.03)
    paint.outlined(ctx, cone, colour, _ow(size))
    if waves:
        for r in (s * 0.2, s * 0.36):
            paint.inked_line(ctx, lambda ctx, r=r: ctx.arc(cx + s * 0.08, cy, r, -0.9, 0.9), colour, s * 0.09, _ow(size))


def bulb(ctx, cx, cy, size, colour=(1.0, 0.86, 0.32)):
    """A light bulb with its screw base (hints)."""
    s = size
    glass = shapes.union(shapes.ellipse(cx, cy - s * 0.12, s * 0.3, s * 0.3),
                         shapes.polygon([(cx - s * 0.2, cy + s * 0.02), (cx + s * 0.2, cy + s * 0.02),
                                         (cx + s * 0.13, cy + s * 0.2), (cx - s * 0.13, cy + s * 0.2)]))
    paint.outlined(ctx, glass, colour, _ow(size))
    paint.outlined(ctx, shapes.rounded_rect(cx - s * 0.14, cy + s * 0.2, s * 0.28, s * 0.22, s * 0.05), WHITE, _ow(size))


def slash(ctx, cx, cy, size, colour=palette.BUTTON_RED.base):
    """The red bar over a switched-off sound icon."""
    s = size / 2

    def path(ctx):
        ctx.move_to(cx - s, cy - s)
        ctx.line_to(cx + s, cy + s)
    paint.inked_line(ctx, path, colour, size * 0.14, _ow(size))


def trophy(ctx, cx, cy, size, ramp=palette.GOLD):
    s = size
    ow = _ow(size)
    # Handles.
    for sign in (-1, 1):
        paint.inked_line(ctx, shapes.circle(cx + sign * s * 0.3, cy - s * 0.2, s * 0.15), ramp.base, s * 0.07, ow)
    cup = shapes.polygon([(cx - s * 0.32, cy - s * 0.42), (cx + s * 0.32, cy - s * 0.42), (cx + s * 0.26, cy - s * 0.02),
                          (cx + s * 0.06, cy + s * 0.12), (cx + s * 0.06, cy + s * 0.26), (cx + s * 0.22, cy + s * 0.3),
                          (cx + s * 0.22, cy + s * 0.42), (cx - s * 0.22, cy + s * 0.42), (cx - s * 0.22, cy + s * 0.3),
                          (cx - s * 0.06, cy + s * 0.26), (cx - s * 0.06, cy + s * 0.12), (cx - s * 0.26, cy - s * 0.02)],
                         smooth=s * 0.04)
    body(ctx, cup, ramp, cy - s * 0.42, cy + s * 0.42, ow)
    paint.fill(ctx, shapes.star(cx, cy - s * 0.2, s * 0.11, s * 0.05, 5), ramp.dark)


def share(ctx, cx, cy, size, colour=WHITE):
    """Three linked dots: share with friends."""
    s = size
    pts = [(cx - s * 0.3, cy), (cx + s * 0.28, cy - s * 0.3), (cx + s * 0.28, cy + s * 0.3)]
    paint.inked_line(ctx, shapes.polyline([pts[1], pts[0], pts[2]]), colour, s * 0.1, _ow(size))
    for p in pts:
        paint.outlined(ctx, shapes.circle(p[0], p[1], s * 0.16), colour, _ow(size))


def question(ctx, cx, cy, size, colour=WHITE):
    s = size
    def hook(ctx):
        ctx.arc(cx, cy - s * 0.18, s * 0.24, math.pi * 1.05, math.pi * 2.35)
        ctx.curve_to(cx + s * 0.02, cy + s * 0.02, cx, cy + s * 0.06, cx, cy + s * 0.16)
    paint.inked_line(ctx, hook, colour, s * 0.17, _ow(size))
    paint.outlined(ctx, shapes.circle(cx, cy + s * 0.38, s * 0.1), colour, _ow(size))


def castle(ctx, cx, bottom, size, ramp=palette.STONE, roof=palette.BUTTON_RED, flag=palette.GOLD):
    """A small castle: keep with two towers, size = its height."""
    s = size
    ow = _ow(size)
    ink_w = ow * 2

    def tower(x, w, h, roof_h):
        wall = shapes.rounded_rect(x - w / 2, bottom - h, w, h, w * 0.06)
        cone = shapes.polygon([(x - w * 0.62, bottom - h + 1), (x, bottom - h - roof_h), (x + w * 0.62, bottom - h + 1)],
                              smooth=w * 0.04)
        return wall, cone

    parts = [tower(cx - s * 0.3, s * 0.24, s * 0.55, s * 0.26), tower(cx + s * 0.3, s * 0.24, s * 0.55, s * 0.26),
             tower(cx, s * 0.36, s * 0.7, s * 0.3)]
    for wall, cone in parts:
        paint.stroke(ctx, wall, INK, ink_w)
        paint.stroke(ctx, cone, INK, ink_w)
    for wall, cone in parts:
        paint.fill(ctx, wall, paint.vertical(bottom - s * 0.7, bottom, [(0, ramp.light), (1, ramp.dark)]))
        paint.fill(ctx, cone, paint.vertical(bottom - s, bottom - s * 0.4, [(0, roof.light), (1, roof.dark)]))
    gate = shapes.rounded_rect(cx - s * 0.08, bottom - s * 0.22, s * 0.16, s * 0.22, s * 0.08)
    paint.fill(ctx, gate, INK)
    for x, y in ((cx - s * 0.3, bottom - s * 0.4), (cx + s * 0.3, bottom - s * 0.4), (cx, bottom - s * 0.5)):
        paint.fill(ctx, shapes.rounded_rect(x - s * 0.03, y - s * 0.06, s * 0.06, s * 0.1, s * 0.03), (*INK, 0.85))
    # Pennant on the keep.
    pole_top = bottom - s * 1.08
    ctx.new_path()
    ctx.move_to(cx, bottom - s * 0.98)
    ctx.line_to(cx, pole_top)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(ow * 1.2)
    ctx.stroke()
    paint.outlined(ctx, shapes.polygon([(cx, pole_top), (cx + s * 0.2, pole_top + s * 0.05), (cx, pole_top + s * 0.1)]),
                   flag.base, ow * 0.6)


def gem(ctx, cx, cy, size, ramp):
    """A cut gem (octagon with facets), size = its width."""
    r = size / 2
    outer = shapes.regular(cx, cy, r, 8, rotation=math.pi / 8)
    paint.outlined(ctx, outer, paint.vertical(cy - r, cy + r, [(0, ramp.light), (1, ramp.dark)]), _ow(size))
    table = shapes.regular(cx, cy - r * 0.08, r * 0.52, 8, rotation=math.pi / 8)
    paint.fill(ctx, table, paint.vertical(cy - r, cy + r * 0.5, [(0, WHITE), (1, ramp.base)]))
    paint.stroke(ctx, table, (*ramp.dark, 0.5), size * 0.03)
