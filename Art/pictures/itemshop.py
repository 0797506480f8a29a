"""The item shop: the two treasure boxes (closed, open and their glows), the item card that
shows a drawn item, and the sparkle behind it."""
import math

from qvart import icons, paint, palette, shapes
from qvart.palette import WHITE
from qvart.sheet import Sheet

sheet = Sheet()

BOX_W, BOX_H = 110, 100
OPEN_H = 110

BOXES = {
    "cube": (palette.BUTTON_PURPLE, icons.cube, "cube box (cube draw, grades 4-7)"),
    "gold": (palette.WOOD, icons.coin, "gold box (gold draw, grades 1-4)"),
}


def chest_body(ctx, ramp, top, bottom):
    body = shapes.rounded_rect(8, top, BOX_W - 16, bottom - top, 8)
    paint.outlined(ctx, body, paint.vertical(top, bottom, [(0, ramp.light), (0.5, ramp.base), (1, ramp.dark)]), 1.8)
    for x in (22, BOX_W - 22):
        paint.outlined(ctx, shapes.rounded_rect(x - 5, top, 10, bottom - top, 2),
                       paint.vertical(top, bottom, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), 1.2)
    return body


def closed_box(c, kind):
    ctx = c.ctx
    ramp, emblem, _ = BOXES[kind]
    paint.fill(ctx, shapes.ellipse(55, 94, 46, 4.5), (0, 0, 0, 0.3))
    chest_body(ctx, ramp, 50, 92)
    lid = shapes.union(shapes.rounded_rect(6, 22, BOX_W - 12, 32, 14))
    paint.outlined(ctx, lid, paint.vertical(22, 54, [(0, palette.lighter(ramp.light, 0.2)), (1, ramp.base)]), 1.8)
    paint.gloss(ctx, lid, 22, 36, 0.45)
    for x in (22, BOX_W - 22):
        paint.outlined(ctx, shapes.rounded_rect(x - 5, 22, 10, 32, 2),
                       paint.vertical(22, 54, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), 1.2)
    plate = shapes.rounded_rect(40, 42, 30, 26, 6)
    paint.outlined(ctx, plate, paint.vertical(42, 68, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), 1.4)
    emblem(ctx, 55, 55, 18)


def open_box(c, kind):
    ctx = c.ctx
    ramp, emblem, _ = BOXES[kind]
    paint.fill(ctx, shapes.ellipse(55, 104, 46, 4.5), (0, 0, 0, 0.3))
    # Light pouring out.
    beam = shapes.polygon([(22, 62), (88, 62), (110, 0), (0, 0)])
    paint.fill(ctx, beam, paint.vertical(0, 62, [(0, (1, 0.95, 0.7), 0.0), (1, (1, 0.95, 0.7), 0.85)]))
    lid = shapes.polygon([(10, 40), (100, 40), (92, 8), (18, 8)], smooth=6)
    paint.outlined(ctx, lid, paint.vertical(8, 40, [(0, ramp.dark), (1, ramp.base)]), 1.8)
    inside = shapes.rounded_rect(12, 56, BOX_W - 24, 14, 5)
    paint.outlined(ctx, inside, (1.0, 0.92, 0.6), 1.4)
    paint.soft_disc(ctx, 55, 60, 40, WHITE, 0.7)
    chest_body(ctx, ramp, 62, 102)
    emblem(ctx, 55, 82, 18)


def glow_of(c, draw):
    """The white glow laid over a box (anchor 0, 0, same size): the box's shape blown to white."""
    layer = c.layer()
    draw(layer)
    px = layer.pixels()
    alpha = px[:, :, 3].copy()
    px[:, :, 0] = alpha
    px[:, :, 1] = alpha
    px[:, :, 2] = alpha
    layer.surface.mark_dirty()
    halo = c.layer()
    halo.paint_layer(layer)
    halo.blur(4)
    halo.fade_edges(4)
    c.paint_layer(halo, 0.9)
    c.paint_layer(layer, 0.85)


for kind, (_, _, about) in BOXES.items():
    @sheet.picture("cp_%sbox.png" % kind, BOX_W, BOX_H, "Closed %s" % about, "itemshopui `%sbox:`" % kind)
    def _(c, kind=kind):
        closed_box(c, kind)

    @sheet.picture("cp_%sbox_white.png" % kind, BOX_W, BOX_H, "White glow over the closed %s while it shakes" % about,
                   "item purchase effect")
    def _(c, kind=kind):
        glow_of(c, lambda layer: closed_box(layer, kind))

    @sheet.picture("cp_%sbox_open.png" % kind, BOX_W, OPEN_H, "Opened %s, light pouring out" % about, "item purchase effect")
    def _(c, kind=kind):
        open_box(c, kind)

    @sheet.picture("cp_%sbox_open_white.png" % kind, BOX_W, OPEN_H, "White glow over the opened %s" % about,
                   "item purchase effect")
    def _(c, kind=kind):
        glow_of(c, lambda layer: open_box(layer, kind))


CARD_W, CARD_H = 150, 190


def card_shape():
    return shapes.rounded_rect(3, 3, CARD_W - 6, CARD_H - 6, 14)


@sheet.picture("cp_item_table.png", CARD_W, CARD_H,
               "Item card: a lit window for the item (its centre at 64 % of the height) above a paper strip for the "
               "kind icon and the value (at 25 %)", "item purchase effect")
def _(c):
    ctx = c.ctx
    card = card_shape()
    paint.shadow(c, card, 0, 3, 4, 0.5)
    paint.outlined(ctx, card, paint.vertical(0, CARD_H, [(0, palette.GOLD.light), (0.5, palette.GOLD.base), (1, palette.GOLD.dark)]), 1.8)
    window = shapes.rounded_rect(12, 12, CARD_W - 24, 112, 10)
    paint.outlined(ctx, window, paint.vertical(12, 124, [(0, palette.NAVY.light), (1, palette.NAVY.dark)]), 1.2)
    cy = CARD_H * 0.36
    paint.clipped(ctx, window, lambda: (paint.radial_burst(ctx, 75, cy, 90, (1, 0.9, 0.6), rays=12, width=0.5, alpha=0.35),
                                        paint.soft_disc(ctx, 75, cy, 50, (1, 0.95, 0.75), 0.45)))
    strip = shapes.rounded_rect(12, 128, CARD_W - 24, 48, 10)
    paint.outlined(ctx, strip, paint.vertical(128, 176, [(0, palette.PARCHMENT.light), (1, palette.PARCHMENT.dark)]), 1.2)
    for x, y in ((12, 12), (CARD_W - 12, 12), (12, CARD_H - 12), (CARD_W - 12, CARD_H - 12)):
        paint.outlined(ctx, shapes.regular(x, y, 6, 4, smooth=1), paint.vertical(y - 6, y + 6, [(0, WHITE), (1, palette.MAGIC.base)]), 1)


@sheet.picture("cp_item_table_white.png", CARD_W, CARD_H, "Glow of the item card as it appears (additive)",
               "item purchase effect")
def _(c):
    paint.glow(c, card_shape(), (1, 1, 0.9), 6)
    paint.fill(c.ctx, card_shape(), (1, 1, 0.95, 0.9))


@sheet.picture("cp_itemfx.png", 260, 260, "Sparkle rays turning behind the item card (additive)", "item purchase effect")
def _(c):
    ctx = c.ctx
    paint.radial_burst(ctx, 130, 130, 130, (1.0, 0.9, 0.5), rays=14, width=0.45, alpha=0.75)
    for i in range(10):
        a = i * 2 * math.pi / 10 + 0.3
        r = 90 + (i % 3) * 14
        paint.fill(ctx, shapes.star(130 + r * math.cos(a), 130 + r * math.sin(a), 7, 1.6, 4), (1, 1, 0.9, 0.95))
