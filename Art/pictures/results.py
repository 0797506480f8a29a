"""The end of a battle and of a quest: the victory flash, confetti, the loser's spotlight and
the bursts over a finished quest."""
import math

from qvart import paint, palette, shapes
from qvart.palette import WHITE
from qvart.sheet import Sheet

sheet = Sheet()


@sheet.picture("win_effect.png", 300, 300, "Flash behind the victory banner (grows to 1.5 and fades)", "win scene")
def _(c):
    ctx = c.ctx
    paint.radial_burst(ctx, 150, 150, 150, (1.0, 0.9, 0.45), rays=20, width=0.5, alpha=0.85)
    paint.soft_disc(ctx, 150, 150, 110, (1.0, 0.97, 0.8), 0.9, core=0.25)


POLLEN = {"b": palette.MAGIC, "g": palette.GUARD, "p": palette.BUTTON_PURPLE, "r": palette.ATTACK, "y": palette.SKILL}
for letter, ramp in POLLEN.items():
    @sheet.picture("pollen_%s.png" % letter, 14, 14, "Confetti petal (%s) of the victory burst, spins as it flies" % {
        "b": "blue", "g": "green", "p": "purple", "r": "red", "y": "yellow"}[letter], "win scene")
    def _(c, ramp=ramp, letter=letter):
        ctx = c.ctx
        # Each colour its own little shape: petals, a star, a diamond, a ribbon curl.
        if letter in "bp":
            path = shapes.ellipse(7, 7, 5.0, 3.1)
        elif letter == "y":
            path = shapes.star(7, 7.3, 5.8, 2.5, 5, smooth=0.5)
        elif letter == "g":
            path = shapes.regular(7, 7, 5.6, 4, smooth=1)
        else:
            path = shapes.heart(7, 7.1, 9.6)
        paint.outlined(ctx, path, paint.vertical(1, 13, [(0, ramp.light), (1, ramp.base)]), 0.8)
        paint.gloss(ctx, path, 1, 7, 0.6)


@sheet.picture("spotlight.png", 160, 320, "Spotlight cone on the defeated player (anchor bottom centre)", "lose scene")
def _(c):
    ctx = c.ctx
    cone = shapes.polygon([(64, 0), (96, 0), (156, 300), (4, 300)])
    ctx.new_path()
    cone(ctx)
    ctx.set_source(paint.vertical(0, 310, [(0, (1.0, 0.97, 0.85), 0.0), (1, (1.0, 0.97, 0.85), 0.55)]))
    ctx.fill()
    paint.fill(ctx, shapes.ellipse(80, 300, 76, 16), paint.radial(80, 300, 76, [(0, (1, 1, 0.9), 0.8), (1, (1, 1, 0.9), 0.0)]))


@sheet.picture("result_fx1.png", 96, 96, "First burst over a finished quest's mark (additive)", "questui")
def _(c):
    ctx = c.ctx
    paint.soft_disc(ctx, 48, 48, 48, (1.0, 0.85, 0.4), 0.8, core=0.1)
    paint.fill(ctx, shapes.star(48, 48, 44, 14, 8, smooth=2), paint.radial(48, 48, 44, [(0, WHITE), (1, (1, 0.9, 0.5), 0.5)]))


@sheet.picture("result_fx2.png", 96, 96, "Second burst over a finished quest's mark: a ring of stars (additive)", "questui")
def _(c):
    ctx = c.ctx
    ctx.new_path()
    ctx.arc(48, 48, 35, 0, 2 * math.pi)
    ctx.set_line_width(6)
    ctx.set_source_rgba(1, 0.95, 0.7, 0.85)
    ctx.stroke()
    for i in range(8):
        a = i * math.pi / 4
        paint.fill(ctx, shapes.star(48 + 36 * math.cos(a), 48 + 36 * math.sin(a), 7.5, 2.4, 4, rotation=a), WHITE)
