"""Item icons: one weapon and one armour shape per character class, dressed by grade.

A grade (1-7) sets the tile's frame colour, the metal of the item (iron, steel, gold, radiant),
the colour of its gems and cloth, and a numbered badge in the corner; grades 5 and up glow, and
the frame grows with the grade (corner studs from 3, a second rim from 5, a white-gold crown of
rays at 7), so grades read at 1x by number and frame as well as by hue. Everything is drawn in a
40 x 40 point box and scaled to the canvas.
"""
import math

from . import icons, paint, palette, shapes, text
from .palette import INK, WHITE

CLASSES = ("warrior", "archer", "magician", "pikeman", "wizard", "ranger", "priest", "sorcerer", "gradiater", "warlock")
SLOTS = ("weapon", "armor")

IRON = palette.Ramp("#f2f4f8", "#b9c0cf", "#6b7286")
STEEL = palette.Ramp("#f4fbff", "#a9cce8", "#4f7396")
GOLDEN = palette.Ramp("#fffbe0", "#f5c84a", "#a8681a")
RADIANT = palette.Ramp("#ffffff", "#fff1a0", "#e0a020")
WOODEN = palette.Ramp("#d9a06a", "#9a6236", "#54321c")


def metal(grade):
    return (IRON, IRON, STEEL, STEEL, GOLDEN, GOLDEN, RADIANT)[grade - 1]


def accent(grade):
    return palette.GRADES[grade - 1]


def tile(ctx, grade):
    """The grade's frame: its colour, and more of it as the grade rises. The frame ends a point
    inside the box, outline included, so icons side by side in the inventory keep a gap."""
    ramp = accent(grade)
    frame = shapes.rounded_rect(2.5, 2.5, 35, 35, 8)
    paint.outlined(ctx, frame, paint.vertical(2.5, 37.5, [(0, ramp.light), (0.5, ramp.base), (1, ramp.dark)]), 1.1)
    inner = shapes.rounded_rect(4.8, 4.8, 30.4, 30.4, 6)
    paint.fill(ctx, inner, paint.radial(20, 17, 24, [(0, palette.lighter(ramp.dark, 0.25)), (1, palette.darker(ramp.dark, 0.45))]))
    if grade >= 5:
        paint.clipped(ctx, inner, lambda: paint.radial_burst(ctx, 20, 19, 26, ramp.light, rays=10, width=0.4,
                                                             alpha=0.25 + 0.08 * (grade - 5)))
        # A second, light rim inside the frame.
        paint.stroke(ctx, shapes.rounded_rect(4.8, 4.8, 30.4, 30.4, 6), palette.lighter(ramp.light, 0.3), 0.9)
    if grade >= 7:
        paint.clipped(ctx, inner, lambda: paint.radial_burst(ctx, 20, 19, 28, WHITE, rays=16, width=0.35, alpha=0.35))
    paint.gloss(ctx, frame, 2.5, 12, 0.35)
    if grade >= 3:
        for x, y in ((5.2, 5.2), (34.8, 5.2), (5.2, 34.8)):
            paint.outlined(ctx, shapes.circle(x, y, 1.9), metal(grade).light, 0.55)


def badge(ctx, grade):
    """The grade as a number on a dark round badge in the lower right corner: big enough to read
    on a 40-pixel icon."""
    ramp = accent(grade)
    cx, cy, r = 31.5, 31.5, 6.4
    disc = shapes.circle(cx, cy, r)
    paint.outlined(ctx, disc, paint.vertical(cy - r, cy + r, [(0, ramp.base), (1, ramp.dark)]), 1.0)
    paint.stroke(ctx, shapes.circle(cx, cy, r - 1.3), palette.lighter(ramp.light, 0.4), 0.7)
    fonts = text.chain()
    size = 10.5
    digit = str(grade)
    w = fonts.width(digit, size)
    path = fonts.path(digit, cx - w / 2, cy + fonts.main.cap_height * size / 2, size)
    paint.stroke(ctx, path, INK, 1.6)
    paint.fill(ctx, path, WHITE)


def _line(ctx, points, width, colour, outline=0.9):
    paint.inked_line(ctx, shapes.polyline(points), colour, width, outline)


def _shaft(ctx, x0, y0, x1, y1, ramp=WOODEN, width=2.6):
    _line(ctx, [(x0, y0), (x1, y1)], width, ramp.base)


def _fill(ctx, path, ramp, top, bottom, outline=0.9, shine=True):
    paint.outlined(ctx, path, paint.vertical(top, bottom, [(0, ramp.light), (0.5, ramp.base), (1, ramp.dark)]), outline)
    if shine:
        paint.gloss(ctx, path, top, (top + bottom) / 2, 0.4)


# Weapons ------------------------------------------------------------------------------------

def w_warrior(ctx, g):
    icons.sword(ctx, 20, 19, 34, blade=metal(g).light, hilt=accent(g) if g > 1 else palette.GOLD)


def w_archer(ctx, g):
    paint.inked_line(ctx, lambda ctx: ctx.arc(11, 19, 14, -1.15, 1.15), WOODEN.base if g < 5 else metal(g).base, 2.8, 0.9)
    top = (11 + 14 * math.cos(-1.15), 19 + 14 * math.sin(-1.15))
    bottom = (11 + 14 * math.cos(1.15), 19 + 14 * math.sin(1.15))
    _line(ctx, [top, bottom], 0.6, WHITE, 0.3)
    _shaft(ctx, 7, 19, 31, 19, WOODEN, 1.8)
    head = shapes.polygon([(35, 19), (29, 15.5), (30, 19), (29, 22.5)])
    _fill(ctx, head, metal(g), 15, 23)
    fletch = shapes.polygon([(6, 19), (3, 15.5), (9, 16.5), (11, 19), (9, 21.5), (3, 22.5)])
    _fill(ctx, fletch, accent(g), 15, 23, 0.7)


def w_magician(ctx, g):
    _shaft(ctx, 11, 31, 25, 13, WOODEN, 3.0)
    icons.star(ctx, 27, 11, 15, accent(g) if g > 1 else None)


def w_pikeman(ctx, g):
    _shaft(ctx, 7, 33, 27, 13, WOODEN, 2.6)
    head = shapes.polygon([(34, 6), (24, 11), (27, 13), (29, 16)], smooth=0.6)
    _fill(ctx, head, metal(g), 6, 16)
    paint.outlined(ctx, shapes.polygon([(22.5, 14.5), (25.5, 17.5), (27, 16), (24, 13)]), accent(g).base, 0.7)


def w_wizard(ctx, g):
    """A frost staff: a crystal of ice held in a forked head."""
    _line(ctx, [(12, 35), (19, 16), (17, 12)], 2.8, WOODEN.base)
    ice = palette.Ramp("#ffffff", "#aee6ff", "#3f8fd0")
    paint.soft_disc(ctx, 21, 10, 7.5, ice.light, 0.6)
    crystal = shapes.polygon([(21, 3.5), (25.5, 9), (21.5, 16), (16.5, 10)], smooth=0.4)
    _fill(ctx, crystal, ice, 3.5, 16)
    _line(ctx, [(21, 5), (21.3, 14)], 0.6, WHITE, 0.0)
    _line(ctx, [(15, 13.5), (17, 15.5)], 1.6, metal(g).base, 0.6)
    _line(ctx, [(26, 12.5), (23.5, 14.5)], 1.6, metal(g).base, 0.6)
    paint.outlined(ctx, shapes.circle(19, 17, 1.6), accent(g).light, 0.5)


def w_ranger(ctx, g):
    """A crossbow seen from above, bolt loaded, pointing up-right."""
    ctx.save()
    ctx.translate(20, 20)
    ctx.rotate(-math.pi / 4)
    stock = shapes.rounded_rect(-15, -2.2, 26, 4.4, 1.5)
    _fill(ctx, stock, WOODEN, -2.2, 2.2)
    paint.inked_line(ctx, lambda ctx: ctx.arc(10, 0, 11, math.pi / 2 + 0.35, 3 * math.pi / 2 - 0.35), metal(g).base, 2.6, 0.9)
    _line(ctx, [(10 + 11 * math.cos(math.pi / 2 + 0.35), 11 * math.sin(math.pi / 2 + 0.35)), (-5, 0),
                (10 + 11 * math.cos(3 * math.pi / 2 - 0.35), 11 * math.sin(3 * math.pi / 2 - 0.35))], 0.5, WHITE, 0.3)
    _line(ctx, [(-6, 0), (15, 0)], 1.2, WOODEN.light, 0.5)
    paint.outlined(ctx, shapes.polygon([(17.5, 0), (14, -2.2), (14, 2.2)]), metal(g).light, 0.6)
    paint.outlined(ctx, shapes.rounded_rect(-4, 2, 3, 5, 1), accent(g).base, 0.5)
    ctx.restore()


def w_priest(ctx, g):
    _shaft(ctx, 9, 33, 22, 16, WOODEN, 3.0)
    head = shapes.star(25, 12, 8.5, 5.5, 8, smooth=0.8)
    _fill(ctx, head, metal(g), 4, 20)
    paint.outlined(ctx, shapes.circle(25, 12, 3), accent(g).light, 0.7)


def w_sorcerer(ctx, g):
    ramp = accent(g)
    stand = shapes.polygon([(13, 33), (27, 33), (24, 28), (26, 23), (22, 25.5), (20, 22), (18, 25.5), (14, 23), (16, 28)], smooth=0.6)
    _fill(ctx, stand, metal(g), 22, 33)
    paint.soft_disc(ctx, 20, 15, 12, ramp.light, 0.55)
    orb = shapes.circle(20, 15, 8)
    paint.outlined(ctx, orb, paint.radial(17.5, 12, 9, [(0, WHITE), (0.45, ramp.light), (1, ramp.dark)]), 1.0)
    paint.fill(ctx, shapes.star(17.5, 12.5, 3, 0.8, 4, rotation=0), (1, 1, 1, 0.9))


def w_gradiater(ctx, g):
    """A gladius: a short, broad, leaf-shaped blade with a round pommel."""
    ctx.save()
    ctx.translate(20, 20)
    ctx.rotate(-math.pi / 4)
    blade = shapes.polygon([(-3, -3.6), (8, -4.4), (14, -2), (17, 0), (14, 2), (8, 4.4), (-3, 3.6)], smooth=1.2)
    _fill(ctx, blade, metal(g), -4.4, 4.4)
    _line(ctx, [(-2, 0), (13, 0)], 0.7, palette.darker(metal(g).base, 0.3), 0.0)
    guard = shapes.rounded_rect(-5.5, -6, 3, 12, 1.2)
    _fill(ctx, guard, accent(g), -6, 6, 0.7)
    grip = shapes.rounded_rect(-12, -1.8, 6.5, 3.6, 1)
    _fill(ctx, grip, WOODEN, -1.8, 1.8, 0.7, False)
    paint.outlined(ctx, shapes.circle(-13.5, 0, 3), metal(g).base, 0.7)
    ctx.restore()


def w_warlock(ctx, g):
    """A grimoire: a dark tome with metal corners and a glowing eye."""
    ramp = accent(g)
    cover = shapes.rounded_rect(9, 6, 22, 25, 3)
    pages = shapes.rounded_rect(11, 8, 21, 24, 2.5)
    paint.outlined(ctx, pages, palette.PARCHMENT.base, 0.8)
    _fill(ctx, cover, palette.Ramp("#7a6090", "#45305e", "#1f1430"), 6, 31)
    for x, y in ((9, 6), (31, 6), (9, 31), (31, 31)):
        paint.outlined(ctx, shapes.regular(x, y, 3, 4, smooth=0.4), metal(g).base, 0.5)
    paint.soft_disc(ctx, 20, 18.5, 9, ramp.light, 0.6)
    paint.outlined(ctx, shapes.ellipse(20, 18.5, 6, 3.6), ramp.light, 0.7)
    paint.fill(ctx, shapes.circle(20, 18.5, 1.8), INK)


def a_warrior(ctx, g):
    m = metal(g)
    chest = shapes.polygon([(9, 9), (15, 7), (20, 10), (25, 7), (31, 9), (30, 20), (27, 31), (13, 31), (10, 20)], smooth=2)
    _fill(ctx, chest, m, 7, 31)
    _line(ctx, [(20, 11), (20, 29)], 0.8, palette.darker(m.base, 0.3), 0.0)
    paint.outlined(ctx, shapes.rounded_rect(13, 24, 14, 3.5, 1.5), accent(g).base, 0.6)
    for x in (8, 32):
        paint.outlined(ctx, shapes.circle(x, 11, 4), m.base, 0.8)


def a_archer(ctx, g):
    """A hooded leather jerkin."""
    leather = palette.Ramp("#c99a66", "#8c5f35", "#4f341d")
    hood = shapes.ellipse(20, 10, 9, 6)
    _fill(ctx, hood, palette.Ramp("#8fc98a", "#4f8a52", "#2a5230"), 4, 16)
    vest = shapes.polygon([(10, 11), (16, 10), (20, 16), (24, 10), (30, 11), (30, 32), (10, 32)], smooth=2)
    _fill(ctx, vest, leather, 10, 32)
    for y in (19, 23, 27):
        _line(ctx, [(18, y), (22, y + 1.5)], 0.8, accent(g).light, 0.3)
    _line(ctx, [(10.5, 29.5), (29.5, 29.5)], 1.8, accent(g).base, 0.5)


def a_magician(ctx, g):
    robe = shapes.polygon([(14, 8), (26, 8), (31, 33), (9, 33)], smooth=2)
    _fill(ctx, robe, palette.Ramp("#6f8be0", "#34479c", "#18204f"), 8, 33)
    _line(ctx, [(10.5, 30.5), (29.5, 30.5)], 2.0, accent(g).light, 0.5)
    collar = shapes.polygon([(14, 8), (20, 15), (26, 8), (22, 7), (20, 10), (18, 7)], smooth=0.5)
    _fill(ctx, collar, metal(g), 7, 15, 0.6)
    icons.star(ctx, 20, 24, 8, palette.Ramp("#ffffff", "#fff3a0", "#f0b52a"))


def a_pikeman(ctx, g):
    """A tabard with the grade's emblem over mail."""
    mail = shapes.polygon([(7, 11), (14, 7), (26, 7), (33, 11), (33, 22), (7, 22)], smooth=2)
    _fill(ctx, mail, metal(g), 7, 22)
    for y in (12, 16, 20):
        for x in range(9, 32, 3):
            paint.stroke(ctx, shapes.circle(x + (y % 2), y, 1.0), (*palette.darker(metal(g).base, 0.35), 0.6), 0.5)
    tabard = shapes.polygon([(13, 8), (27, 8), (28, 33), (20, 30), (12, 33)], smooth=1.2)
    _fill(ctx, tabard, accent(g), 8, 33)
    paint.outlined(ctx, shapes.shield(20, 14, 8, 10), palette.lighter(accent(g).light, 0.5), 0.6)


def a_wizard(ctx, g):
    """A long robe with a deep collar and a sash in the grade's colour."""
    robe = shapes.polygon([(13, 6), (27, 6), (33, 34), (7, 34)], smooth=2)
    _fill(ctx, robe, palette.Ramp("#b9c8f0", "#6a7fc0", "#2f3d7a"), 6, 34)
    collar = shapes.polygon([(12, 6), (20, 16), (28, 6), (24, 4), (20, 9), (16, 4)], smooth=0.6)
    _fill(ctx, collar, palette.Ramp("#ffffff", "#dfe6ff", "#9aa8d8"), 4, 16, 0.7)
    _line(ctx, [(10.5, 21), (29.5, 21)], 2.4, accent(g).base, 0.6)
    paint.outlined(ctx, shapes.regular(20, 21, 3, 4, smooth=0.3), metal(g).light, 0.6)
    icons.star(ctx, 14, 28, 4.5, palette.Ramp("#ffffff", "#e8f4ff", "#9fc8ff"))
    icons.star(ctx, 26, 30, 3.5, palette.Ramp("#ffffff", "#e8f4ff", "#9fc8ff"))


def a_ranger(ctx, g):
    cloak = palette.Ramp("#a8e0a0", "#4f9a56", "#24502e")
    hood = shapes.polygon([(20, 4), (30, 11), (32, 33), (8, 33), (10, 11)], smooth=4)
    _fill(ctx, hood, cloak, 4, 33)
    face = shapes.ellipse(20, 15, 6, 6.5)
    paint.fill(ctx, face, (0.08, 0.06, 0.12))
    _line(ctx, [(11, 26), (29, 26)], 2.2, accent(g).base, 0.5)
    paint.outlined(ctx, shapes.circle(20, 26, 2.6), metal(g).base, 0.6)


def a_priest(ctx, g):
    robe = shapes.polygon([(13, 7), (27, 7), (32, 33), (8, 33)], smooth=2)
    _fill(ctx, robe, palette.Ramp("#ffffff", "#eef0f8", "#b9bfd4"), 7, 33)
    _line(ctx, [(20, 9), (20, 32)], 2.6, accent(g).base, 0.6)
    sun = shapes.star(20, 18, 6, 3.4, 8, smooth=0.4)
    _fill(ctx, sun, metal(g) if g > 2 else GOLDEN, 12, 24, 0.7)


def a_sorcerer(ctx, g):
    ramp = accent(g)
    cape = shapes.polygon([(8, 10), (32, 10), (35, 33), (20, 29), (5, 33)], smooth=2)
    _fill(ctx, cape, palette.Ramp("#5a4a80", "#33285a", "#17112e"), 10, 33)
    lining = shapes.polygon([(13, 12), (27, 12), (28, 28), (20, 26), (12, 28)], smooth=2)
    _fill(ctx, lining, ramp, 12, 28, 0.6, False)
    collar = shapes.polygon([(8, 10), (13, 3), (20, 8), (27, 3), (32, 10)], smooth=1)
    _fill(ctx, collar, ramp.darker(0.2), 3, 10, 0.8)
    paint.outlined(ctx, shapes.circle(20, 11, 2.4), metal(g).light, 0.6)


def a_gradiater(ctx, g):
    m = metal(g)
    rim = shapes.circle(20, 19, 15)
    _fill(ctx, rim, m, 4, 34)
    face = shapes.circle(20, 19, 11.5)
    _fill(ctx, face, accent(g), 7, 31, 0.7, False)
    for i in range(8):
        a = i * math.pi / 4
        paint.fill(ctx, shapes.circle(20 + 13.2 * math.cos(a), 19 + 13.2 * math.sin(a), 0.9), palette.darker(m.base, 0.4))
    boss = shapes.circle(20, 19, 4)
    _fill(ctx, boss, m, 15, 23, 0.7)


def a_warlock(ctx, g):
    dark = palette.Ramp("#6b5a7a", "#3d3050", "#1d1628")
    for sign in (-1, 1):
        horn = shapes.polygon([(20 + sign * 7, 14), (20 + sign * 15, 10), (20 + sign * 17, 2), (20 + sign * 12, 9), (20 + sign * 5, 10)],
                              smooth=1)
        _fill(ctx, horn, metal(g), 2, 14, 0.8)
    helm = shapes.polygon([(9, 31), (8, 17), (13, 9), (27, 9), (32, 17), (31, 31), (24, 28), (20, 31), (16, 28)], smooth=2)
    _fill(ctx, helm, dark, 9, 31)
    for x in (15.5, 24.5):
        paint.fill(ctx, shapes.ellipse(x, 19, 2.8, 1.6), accent(g).light)


WEAPONS = {"warrior": w_warrior, "archer": w_archer, "magician": w_magician, "pikeman": w_pikeman, "wizard": w_wizard,
           "ranger": w_ranger, "priest": w_priest, "sorcerer": w_sorcerer, "gradiater": w_gradiater, "warlock": w_warlock}
ARMOURS = {"warrior": a_warrior, "archer": a_archer, "magician": a_magician, "pikeman": a_pikeman, "wizard": a_wizard,
           "ranger": a_ranger, "priest": a_priest, "sorcerer": a_sorcerer, "gradiater": a_gradiater, "warlock": a_warlock}

# The things the icons show, as the item data names them.
WEAPON_NAMES = {"warrior": "broadsword", "archer": "short bow", "magician": "star wand", "pikeman": "pike",
                "wizard": "frost staff", "ranger": "crossbow", "priest": "sun mace", "sorcerer": "mirror orb",
                "gradiater": "gladius", "warlock": "grimoire"}
ARMOUR_NAMES = {"warrior": "plate armour", "archer": "hooded jerkin", "magician": "star coat", "pikeman": "tabard over mail",
                "wizard": "robe", "ranger": "cloak", "priest": "vestment", "sorcerer": "mantle",
                "gradiater": "round arena shield", "warlock": "horned cowl"}


def draw_item(canvas, cls, slot, grade):
    """The icon of the class's weapon or armour at a grade, filling the canvas."""
    ctx = canvas.ctx
    ctx.save()
    ctx.scale(canvas.w / 40.0, canvas.h / 40.0)
    tile(ctx, grade)
    (WEAPONS if slot == "weapon" else ARMOURS)[cls](ctx, grade)
    badge(ctx, grade)
    ctx.restore()
