"""The five battle stages. Each is 320 x 160 points; the two fighters stand on its ground at
(75, 5) and (245, 5) from the bottom-left, so the ground line runs along the bottom 30 points
and the middle stays clear for the fight."""
import math

from qvart import icons, paint, palette, shapes
from qvart.palette import INK
from qvart.sheet import Sheet

sheet = Sheet()
W, H = 320, 160


def sky(ctx, top, bottom):
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(paint.vertical(0, H, [(0, top), (1, bottom)]))
    ctx.fill()


def ridge(ctx, base, amplitude, colour, phase, waves, jag=0.0):
    ctx.new_path()
    ctx.move_to(0, H)
    for i in range(65):
        x = W * i / 64
        y = base - amplitude * (0.5 + 0.5 * math.sin(phase + waves * math.pi * i / 64))
        if jag:
            y -= jag * abs(((i * 0.37 + phase) % 1.0) - 0.5)
        ctx.line_to(x, y)
    ctx.line_to(W, H)
    ctx.close_path()
    paint.set_source(ctx, colour)
    ctx.fill()


def ground(ctx, top, light, dark):
    ctx.rectangle(0, top, W, H - top)
    ctx.set_source(paint.vertical(top, H, [(0, light), (1, dark)]))
    ctx.fill()
    ctx.new_path()
    ctx.move_to(0, top)
    ctx.line_to(W, top)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.set_line_width(1.5)
    ctx.stroke()


def vignette(ctx):
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(paint.radial(W / 2, H * 0.6, W * 0.7, [(0.55, INK, 0.0), (1, INK, 0.55)]))
    ctx.fill()


def tree(ctx, x, bottom, h, leaves, trunk=(0.35, 0.22, 0.14)):
    paint.outlined(ctx, shapes.rounded_rect(x - h * 0.06, bottom - h * 0.45, h * 0.12, h * 0.45, 1), trunk, 0.8)
    for k, (dy, r) in enumerate(((0.55, 0.3), (0.75, 0.24), (0.92, 0.16))):
        blob = shapes.circle(x, bottom - h * dy, h * r)
        paint.outlined(ctx, blob, paint.vertical(bottom - h, bottom - h * 0.3, [(0, palette.lighter(leaves, 0.2)), (1, leaves)]), 0.8)


def pine(ctx, x, bottom, h, colour, snow=False):
    for k in range(3):
        w = h * (0.5 - k * 0.12)
        top = bottom - h * (0.45 + k * 0.25)
        tier = shapes.polygon([(x - w, top + h * 0.35), (x, top), (x + w, top + h * 0.35)], smooth=1)
        paint.outlined(ctx, tier, colour, 0.8)
        if snow:
            paint.fill(ctx, shapes.polygon([(x - w * 0.5, top + h * 0.17), (x, top), (x + w * 0.5, top + h * 0.17)]), (1, 1, 1, 0.9))


@sheet.picture("battlebg1.png", W, H, "Battle stage: a sunny meadow with a far castle", "matchui `battlebg1:`")
def _(c):
    ctx = c.ctx
    sky(ctx, (0.45, 0.7, 1.0), (0.85, 0.93, 1.0))
    paint.soft_disc(ctx, 260, 30, 40, (1, 0.97, 0.8), 0.9, core=0.3)
    for x, y, s in ((60, 30, 9), (180, 22, 7)):
        for dx, r in ((0, 1.0), (-1.1, 0.7), (1.1, 0.75)):
            paint.fill(ctx, shapes.circle(x + dx * s, y, r * s), (1, 1, 1, 0.9))
    ridge(ctx, 110, 30, (0.6, 0.72, 0.9), 1.0, 1.6)
    icons.castle(ctx, 160, 112, 44, ramp=palette.STONE.darker(0.1))
    ridge(ctx, 125, 22, (0.45, 0.75, 0.42), 2.5, 2.4)
    ground(ctx, 132, (0.5, 0.82, 0.4), (0.28, 0.6, 0.28))
    for i in range(26):
        x = (i * 53) % W
        y = 136 + (i * 7) % 20
        paint.fill(ctx, shapes.star(x, y, 2.2, 0.9, 5), [(1, 1, 1), (1, 0.85, 0.3), (1, 0.5, 0.6)][i % 3])
    vignette(ctx)


@sheet.picture("battlebg2.png", W, H, "Battle stage: a deep forest at dusk with fireflies", "matchui `battlebg2:`")
def _(c):
    ctx = c.ctx
    sky(ctx, (0.25, 0.2, 0.45), (0.95, 0.6, 0.45))
    ridge(ctx, 100, 25, (0.2, 0.25, 0.35), 0.5, 2.0)
    for i, x in enumerate(range(-10, 340, 34)):
        tree(ctx, x, 140, 90 + (i % 3) * 14, (0.16, 0.36, 0.25))
    ground(ctx, 134, (0.25, 0.45, 0.25), (0.1, 0.25, 0.15))
    for i in range(14):
        x = (i * 71 + 13) % W
        y = 40 + (i * 37) % 80
        paint.soft_disc(ctx, x, y, 5, (1.0, 1.0, 0.5), 0.8, core=0.2)
    vignette(ctx)


@sheet.picture("battlebg3.png", W, H, "Battle stage: golden desert dunes under a hot sun", "matchui `battlebg3:`")
def _(c):
    ctx = c.ctx
    sky(ctx, (0.45, 0.65, 0.95), (1.0, 0.85, 0.6))
    paint.soft_disc(ctx, 80, 40, 50, (1, 0.95, 0.7), 0.9, core=0.35)
    pyramid = shapes.polygon([(190, 108), (235, 60), (280, 108)])
    paint.outlined(ctx, pyramid, paint.linear(190, 0, 280, 0, [(0, (0.95, 0.78, 0.45)), (0.5, (0.95, 0.78, 0.45)),
                                                               (0.5, (0.75, 0.55, 0.3)), (1, (0.75, 0.55, 0.3))]), 1)
    ridge(ctx, 118, 18, (0.93, 0.72, 0.4), 0.2, 1.4)
    ridge(ctx, 130, 14, (0.98, 0.8, 0.45), 2.0, 2.0)
    ground(ctx, 136, (1.0, 0.85, 0.5), (0.85, 0.62, 0.3))
    for x in (30, 300):
        paint.outlined(ctx, shapes.rounded_rect(x - 4, 104, 8, 32, 4), (0.3, 0.6, 0.3), 0.9)
        paint.outlined(ctx, shapes.rounded_rect(x - 14, 112, 8, 14, 4), (0.3, 0.6, 0.3), 0.9)
        paint.outlined(ctx, shapes.rounded_rect(x + 6, 108, 8, 14, 4), (0.3, 0.6, 0.3), 0.9)
    vignette(ctx)


@sheet.picture("battlebg4.png", W, H, "Battle stage: snowy mountains and pines in falling snow", "matchui `battlebg4:`")
def _(c):
    ctx = c.ctx
    sky(ctx, (0.55, 0.68, 0.9), (0.9, 0.95, 1.0))
    ctx.new_path()
    for x0, peak, w in ((40, 30, 80), (150, 18, 110), (270, 36, 80)):
        m = shapes.polygon([(x0 - w, 120), (x0, peak), (x0 + w, 120)])
        paint.fill(ctx, m, (0.55, 0.62, 0.8))
        paint.fill(ctx, shapes.polygon([(x0 - w * 0.3, peak + 30), (x0, peak), (x0 + w * 0.3, peak + 30), (x0, peak + 24)]),
                   (1, 1, 1, 0.95))
    for i, x in enumerate(range(0, 340, 40)):
        pine(ctx, x + (i % 2) * 12, 138, 44 + (i % 3) * 8, (0.2, 0.42, 0.4), snow=True)
    ground(ctx, 134, (0.97, 0.98, 1.0), (0.75, 0.82, 0.95))
    for i in range(40):
        x = (i * 89 + 7) % W
        y = (i * 43 + 11) % 150
        paint.fill(ctx, shapes.circle(x, y, 1.2 + (i % 3) * 0.5), (1, 1, 1, 0.85))
    vignette(ctx)


@sheet.picture("battlebg5.png", W, H, "Battle stage: a volcanic fortress under a red sky", "matchui `battlebg5:`")
def _(c):
    ctx = c.ctx
    sky(ctx, (0.18, 0.08, 0.2), (0.75, 0.25, 0.15))
    volcano = shapes.polygon([(90, 120), (150, 40), (180, 40), (240, 120)], smooth=3)
    paint.fill(ctx, volcano, (0.25, 0.12, 0.15))
    paint.soft_disc(ctx, 165, 38, 40, (1.0, 0.5, 0.15), 0.8, core=0.2)
    ctx.new_path()
    ctx.move_to(160, 42)
    ctx.curve_to(150, 70, 175, 90, 160, 120)
    ctx.set_source_rgba(1.0, 0.55, 0.15, 0.9)
    ctx.set_line_width(4)
    ctx.stroke()
    ridge(ctx, 126, 16, (0.2, 0.1, 0.14), 1.2, 3.0, jag=10)
    icons.castle(ctx, 285, 128, 52, ramp=palette.STONE.darker(0.45), roof=palette.BUTTON_PURPLE.darker(0.3))
    ground(ctx, 134, (0.35, 0.2, 0.2), (0.15, 0.08, 0.1))
    for i in range(8):
        x = 20 + i * 40
        paint.fill(ctx, shapes.ellipse(x, 148, 10, 2), (1.0, 0.45, 0.1, 0.7))
    for i in range(16):
        paint.soft_disc(ctx, (i * 61) % W, (i * 29) % 120, 2.5, (1.0, 0.7, 0.3), 0.9)
    vignette(ctx)
