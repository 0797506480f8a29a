"""The four block kinds, each told apart by silhouette as well as by colour:

    attack  red rounded square   with a sword
    magic   blue round orb       with a star
    guard   green shield         with a boss
    skill   gold diamond         with a lightning bolt

The same silhouettes serve the board blocks, the battle-bar blocks, the removal flashes and the
kind icons of the gauges, so a player learns one shape per kind.
"""
import math

from . import icons, paint, palette, shapes

KINDS = ("attack", "magic", "guard", "skill")


def silhouette(kind, cx, cy, size):
    """The outline of a block of the kind, fitting a size x size square."""
    s = size / 2
    if kind == "attack":
        return shapes.rounded_rect(cx - s * 0.9, cy - s * 0.9, s * 1.8, s * 1.8, s * 0.42)
    if kind == "magic":
        return shapes.circle(cx, cy, s * 0.98)
    if kind == "guard":
        return shapes.shield(cx, cy - s * 0.96, s * 1.78, s * 1.96)
    if kind == "skill":
        return shapes.regular(cx, cy, s * 1.04, 4, rotation=-math.pi / 2, smooth=s * 0.28)
    raise ValueError(kind)


def emblem(ctx, kind, cx, cy, size):
    """The white sign inside a block."""
    if kind == "attack":
        icons.sword(ctx, cx, cy, size * 1.22, blade=(0.9, 0.93, 1.0))
    elif kind == "magic":
        icons.star(ctx, cx, cy + size * 0.02, size * 0.86)
    elif kind == "guard":
        # An inner rim and a big boss: reads as a shield's face at any size.
        rim = shapes.shield(cx, cy - size * 0.46, size * 0.78, size * 0.9)
        paint.stroke(ctx, rim, palette.INK, size * 0.16)
        paint.stroke(ctx, rim, palette.lighter(palette.GUARD.light, 0.55), size * 0.09)
        boss = shapes.circle(cx, cy - size * 0.05, size * 0.2)
        paint.outlined(ctx, boss, paint.vertical(cy - size * 0.25, cy + size * 0.15,
                                                 [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), size * 0.04)
        paint.gloss(ctx, boss, cy - size * 0.25, cy - size * 0.05, 0.8)
    elif kind == "skill":
        icons.bolt(ctx, cx, cy, size * 0.95)


def block(canvas, kind, size, outline):
    """A full block centred on the canvas: shadow, body, rim, gloss and emblem."""
    ctx = canvas.ctx
    ramp = palette.KINDS[kind]
    cx, cy = canvas.w / 2, canvas.h / 2
    path = silhouette(kind, cx, cy, size)
    paint.shadow(canvas, path, 0, size * 0.035, size * 0.04, 0.4)
    top = cy - size / 2
    paint.outlined(ctx, path, paint.radial(cx, cy - size * 0.1, size * 0.62,
                                           [(0, ramp.light), (0.55, ramp.base), (1, ramp.dark)],
                                           fx=cx - size * 0.12, fy=cy - size * 0.22), outline)
    paint.inner_shade(ctx, path, ramp.dark, size * 0.07, 0.55)
    paint.gloss(ctx, path, top, cy - size * 0.02, 0.42)
    emblem(ctx, kind, cx, cy + size * 0.02, size * 0.62)


def flash(canvas, kind, size):
    """The removal flash: the block's silhouette blown out to white with a glow of its colour.
    It is drawn additively, scaled up and faded by the game."""
    ctx = canvas.ctx
    ramp = palette.KINDS[kind]
    cx, cy = canvas.w / 2, canvas.h / 2
    paint.soft_disc(ctx, cx, cy, canvas.w * 0.5, ramp.light, 0.75, core=0.25)
    path = silhouette(kind, cx, cy, size)
    paint.glow(canvas, path, ramp.light, size * 0.16)
    paint.fill(ctx, path, paint.radial(cx, cy, size * 0.6, [(0, palette.WHITE), (0.6, palette.WHITE, 0.95),
                                                            (1, ramp.light, 0.9)]))
    canvas.fade_edges(3)
