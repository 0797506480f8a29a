"""The puzzle board: blocks, removal flashes, battle-bar blocks, the board itself, the lights that
fly to the gauges and the x2 / x3 marks."""
import math

import cairo

from qvart import blocks, paint, palette, shapes, text
from qvart.sheet import Sheet

sheet = Sheet()

SHAPE = {"attack": "red rounded square with a sword", "magic": "blue orb with a star",
         "guard": "green shield with a boss", "skill": "gold diamond with a lightning bolt"}

for kind in blocks.KINDS:
    @sheet.picture("slot_%s.png" % kind, 48, 48, "Board block, %s: %s" % (kind, SHAPE[kind]),
                   "slotinfo.sm `tableslot`")
    def _(c, kind=kind):
        blocks.block(c, kind, 42, 1.6)

    @sheet.picture("slot_%s_fx.png" % kind, 48, 48, "Removal flash of a %s block (additive)" % kind,
                   "slotinfo.sm `effect`")
    def _(c, kind=kind):
        blocks.flash(c, kind, 34)

    @sheet.picture("miniblock_%s.png" % kind, 22, 22,
                   "Battle-bar block, %s (also the kind icon of cards, gauges, equipment)" % kind,
                   "slotinfo.sm `barslot`; item card icon; matchui gauges; equipui, campaigncharselectui marks")
    def _(c, kind=kind):
        blocks.block(c, kind, 17.5, 1.1)


@sheet.picture("puzzlebox.png", 288, 288, "The 6 x 6 board: checkered cells of 48 points; blocks are its children",
               "matchui `puzzlebox:` at (48, 92), anchor (0, 0)")
def _(c):
    ctx = c.ctx
    paint.fill(ctx, shapes.rounded_rect(0, 0, 288, 288, 6), paint.vertical(0, 288, [(0, (0.16, 0.2, 0.38), 0.92),
                                                                                  (1, (0.09, 0.11, 0.24), 0.94)]))
    for j in range(6):
        for i in range(6):
            x, y = j * 48, i * 48
            light = (i + j) % 2 == 0
            cell = shapes.rounded_rect(x + 2, y + 2, 44, 44, 7)
            top = (0.3, 0.37, 0.62) if light else (0.22, 0.27, 0.5)
            paint.fill(ctx, cell, paint.vertical(y, y + 48, [(0, top, 0.75), (1, palette.darker(top, 0.25), 0.75)]))
            paint.stroke(ctx, cell, (1, 1, 1, 0.08), 1)
    paint.stroke(ctx, shapes.rounded_rect(0.5, 0.5, 287, 287, 6), (*palette.INK, 0.9), 1)


@sheet.picture("board_frame.png", 312, 312,
               "Gold-trimmed frame around the board, open in the middle (lay it under `puzzlebox:`)",
               "matchui, centred on the board at (192, 236)")
def _(c):
    ctx = c.ctx
    outer = shapes.rounded_rect(3, 3, 306, 306, 16)
    inner = shapes.rounded_rect(12, 12, 288, 288, 6)
    paint.shadow(c, outer, 0, 3, 4, 0.5)

    def ring(ctx):
        outer(ctx)
        inner(ctx)
    ctx.save()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)  # fill the ring only, not the middle
    paint.outlined(ctx, ring, paint.vertical(0, 312, [(0, palette.GOLD.light), (0.5, palette.GOLD.base),
                                                    (1, palette.GOLD.dark)]), 1.6)
    ctx.restore()
    paint.stroke(ctx, shapes.rounded_rect(7.5, 7.5, 297, 297, 11), (*palette.GOLD.dark, 0.7), 1.2)
    paint.stroke(ctx, shapes.rounded_rect(5.5, 5.5, 301, 301, 14), (1, 1, 1, 0.5), 1)
    for x, y in ((10, 10), (302, 10), (10, 302), (302, 302)):
        gem = shapes.regular(x, y, 7, 4, smooth=1.5)
        paint.outlined(ctx, gem, paint.vertical(y - 7, y + 7, [(0, palette.lighter(palette.MAGIC.light, 0.4)),
                                                              (1, palette.MAGIC.dark)]), 1.1)
        paint.gloss(ctx, gem, y - 7, y, 0.7)


@sheet.picture("bright.png", 16, 16, "Light that flies from a removed block to its gauge (additive)",
               "board lights")
def _(c):
    ctx = c.ctx
    paint.soft_disc(ctx, 8, 8, 8, (1.0, 0.95, 0.7), 0.9, core=0.1)
    paint.soft_disc(ctx, 8, 8, 4, palette.WHITE, 1.0, core=0.4)
    paint.fill(ctx, shapes.star(8, 8, 7.5, 1.2, 4, rotation=0), (1, 1, 1, 0.9))
    c.fade_edges(2)


def multiplier(c, digit, ramp):
    ctx = c.ctx
    line = text.Line("x" + digit, 26, max_width=34)
    path = line.path_centred(c.w / 2, c.h / 2)
    paint.shadow(c, path, 0, 1.5, 1.5, 0.5)
    paint.stroke(ctx, path, palette.INK, 4.2)
    paint.fill(ctx, path, paint.vertical(c.h / 2 - 9, c.h / 2 + 9, [(0, palette.WHITE), (0.35, ramp.light),
                                                                   (1, ramp.base)]))


@sheet.picture("x2.png", 40, 32, "Mark x2 over the blocks of a four-run or a cross", "board marks")
def _(c):
    multiplier(c, "2", palette.Ramp("#fff7c0", "#ffd23a", "#c47a00"))


@sheet.picture("x3.png", 40, 32, "Mark x3 over the blocks of a five-run", "board marks")
def _(c):
    multiplier(c, "3", palette.Ramp("#ffd0c0", "#ff7a3c", "#b02a10"))


def mark_glow(c, colour):
    paint.soft_disc(c.ctx, c.w / 2, c.h / 2, c.w / 2, colour, 0.9, core=0.15)
    paint.radial_burst(c.ctx, c.w / 2, c.h / 2, c.w / 2, palette.WHITE, rays=8, width=0.35, alpha=0.7)
    c.fade_edges(3)


@sheet.picture("x2_fx.png", 40, 40, "Glow behind the x2 mark (additive, grows to 3x)", "board marks")
def _(c):
    mark_glow(c, (1.0, 0.85, 0.3))


@sheet.picture("x3_fx.png", 40, 40, "Glow behind the x3 mark (additive, grows to 3x)", "board marks")
def _(c):
    mark_glow(c, (1.0, 0.5, 0.2))


@sheet.picture("fx_miniblock_crush1.png", 48, 48, "First stage of the burst on a clashing bar block (additive)",
               "fight phase")
def _(c):
    ctx = c.ctx
    paint.soft_disc(ctx, 24, 24, 24, (1.0, 0.8, 0.4), 0.8, core=0.1)
    paint.fill(ctx, shapes.star(24, 24, 22, 7, 8, smooth=1), paint.radial(24, 24, 22, [(0, palette.WHITE),
                                                                                       (1, (1.0, 0.85, 0.4), 0.6)]))
    paint.fill(ctx, shapes.star(24, 24, 13, 5, 8, rotation=math.pi / 8), palette.WHITE)


@sheet.picture("fx_miniblock_crush2.png", 48, 48, "Second stage of the clash burst: a ring of sparks (additive)",
               "fight phase")
def _(c):
    ctx = c.ctx
    ctx.new_path()
    ctx.arc(24, 24, 18, 0, 2 * math.pi)
    ctx.set_line_width(5)
    ctx.set_source(paint.radial(24, 24, 22, [(0.6, (1.0, 0.9, 0.5), 0.0), (0.82, (1.0, 0.95, 0.7), 0.9),
                                             (1, (1.0, 0.7, 0.3), 0.0)]))
    ctx.stroke()
    for i in range(10):
        a = i * 2 * math.pi / 10 + 0.2
        x, y = 24 + 19 * math.cos(a), 24 + 19 * math.sin(a)
        paint.fill(ctx, shapes.star(x, y, 4.2, 1.1, 4, rotation=a), (1, 1, 0.9, 0.95))


@sheet.picture("fx_miniblock.png", 32, 32, "Puff when a bar block is played", "fight phase")
def _(c):
    ctx = c.ctx
    for i in range(7):
        a = i * 2 * math.pi / 7
        paint.soft_disc(ctx, 16 + 8 * math.cos(a), 16 + 8 * math.sin(a), 7.5, palette.WHITE, 0.75, core=0.3)
    paint.soft_disc(ctx, 16, 16, 10, palette.WHITE, 0.9, core=0.4)


@sheet.picture("fx_miniblock_break.png", 40, 40, "Shards when a guard breaks a bar block", "fight phase")
def _(c):
    ctx = c.ctx
    paint.soft_disc(ctx, 20, 20, 14, (1.0, 0.95, 0.85), 0.7, core=0.1)
    pieces = [(0, 11.5, 5.5), (1.1, 13.5, 4.5), (2.0, 11, 5), (2.9, 13.5, 4), (3.8, 11.5, 5.5), (4.6, 12.5, 4.5), (5.5, 11, 4)]
    for a, r, s in pieces:
        x, y = 20 + r * math.cos(a), 20 + r * math.sin(a)
        shard = shapes.polygon([(x + s * math.cos(a), y + s * math.sin(a)),
                                (x + s * 0.6 * math.cos(a + 2.2), y + s * 0.6 * math.sin(a + 2.2)),
                                (x + s * 0.7 * math.cos(a - 2.4), y + s * 0.7 * math.sin(a - 2.4))])
        paint.outlined(ctx, shard, paint.vertical(y - s, y + s, [(0, palette.WHITE), (1, palette.STONE.light)]), 0.8)
