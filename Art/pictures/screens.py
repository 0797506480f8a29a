"""Pictures of the menu screens: the logo and title screen, the campaign map and its castles,
the character screen's panel and lock, the daily gift, the coin shop's offers and the hearts."""
import math

from qvart import blocks, icons, paint, palette, shapes, ui
from qvart.palette import INK, WHITE
from qvart.sheet import Sheet

sheet = Sheet()


# Logo and title ---------------------------------------------------------------------------

def logo(c):
    ctx = c.ctx
    cx = c.w / 2
    paint.radial_burst(ctx, cx, c.h * 0.5, c.h * 0.48, (1.0, 0.85, 0.45), rays=14, width=0.5, alpha=0.5)
    # A shield-shaped plaque behind the name, the four blocks along its foot.
    plaque = shapes.polygon([(c.w * 0.1, c.h * 0.12), (c.w * 0.9, c.h * 0.12), (c.w * 0.95, c.h * 0.5),
                             (c.w * 0.9, c.h * 0.82), (cx, c.h * 0.94), (c.w * 0.1, c.h * 0.82), (c.w * 0.05, c.h * 0.5)],
                            smooth=c.h * 0.08)
    paint.shadow(c, plaque, 0, 3, 4, 0.5)
    paint.outlined(ctx, plaque, paint.vertical(0, c.h, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), 2)
    inner = shapes.transformed(plaque, scale=0.93, about=(cx, c.h * 0.52))
    paint.fill(ctx, inner, paint.vertical(0, c.h, [(0, palette.NAVY.light), (0.5, palette.NAVY.base), (1, palette.NAVY.dark)]))
    paint.clipped(ctx, inner, lambda: paint.soft_disc(ctx, cx, c.h * 0.2, c.w * 0.5, palette.MAGIC.light, 0.35))
    ui.lettering(c, "PUZZLE", cx, c.h * 0.3, c.h * 0.24, fill=ui.BLUE_LETTERS, max_width=c.w * 0.74)
    ui.lettering(c, "BATTLE", cx, c.h * 0.56, c.h * 0.32, fill=ui.GOLD_LETTERS, max_width=c.w * 0.86,
                 glow=(1.0, 0.55, 0.2))
    for i, kind in enumerate(blocks.KINDS):
        x = cx + (i - 1.5) * c.h * 0.19
        c.stamp(x - 15, c.h * 0.71, 30, 30, lambda icon, kind=kind: blocks.block(icon, kind, 28, 1.4))


@sheet.picture("logo.png", 320, 200, "The game's logo: 'Puzzle Battle' on a gold-rimmed plaque with the four block kinds",
               "start-up logo; mainui title")
def _(c):
    logo(c)


for n, rays in ((1, 10), (2, 16)):
    @sheet.picture("title_glow%d.png" % n, 320, 320, "Turning glow %d behind the title (additive)" % n,
                   "mainui `titlefx%d:`" % n)
    def _(c, n=n, rays=rays):
        ui.turning_glow(c, (1.0, 0.8, 0.4) if n == 1 else (0.6, 0.8, 1.0), rays, 0.2 * n)


def sky(ctx, w, h, top, bottom):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(paint.vertical(0, h, [(0, top), (1, bottom)]))
    ctx.fill()


def hills(ctx, w, base, amplitude, colour, phase, waves=2.0):
    ctx.new_path()
    ctx.move_to(0, base + 400)
    steps = 48
    for i in range(steps + 1):
        x = w * i / steps
        y = base - amplitude * (0.5 + 0.5 * math.sin(phase + waves * math.pi * i / steps)) \
            - amplitude * 0.25 * math.sin(phase * 2.3 + 5.1 * math.pi * i / steps)
        ctx.line_to(x, y)
    ctx.line_to(w, base + 400)
    ctx.close_path()
    paint.set_source(ctx, colour)
    ctx.fill()


def cloud(ctx, cx, cy, s, alpha=0.9):
    for dx, dy, r in ((0, 0, 1.0), (-1.1, 0.25, 0.7), (1.1, 0.3, 0.75), (0.5, -0.45, 0.7), (-0.5, -0.3, 0.6)):
        ctx.new_sub_path()
        ctx.arc(cx + dx * s, cy + dy * s, r * s, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


@sheet.picture("title_bg.png", 384, 568, "Main menu background: a castle on a hill under a dawn sky", "mainui")
def _(c):
    ctx = c.ctx
    sky(ctx, c.w, c.h, (0.33, 0.55, 0.95), (1.0, 0.78, 0.6))
    paint.soft_disc(ctx, 280, 330, 160, (1.0, 0.9, 0.6), 0.6)
    for x, y, s in ((70, 90, 22), (300, 140, 18), (170, 210, 14), (40, 260, 12)):
        cloud(ctx, x, y, s, 0.85)
    hills(ctx, c.w, 400, 60, (0.55, 0.6, 0.85), 0.5, 1.5)
    hills(ctx, c.w, 440, 50, (0.35, 0.62, 0.5), 2.0, 2.2)
    icons.castle(ctx, 262, 402, 120)
    hills(ctx, c.w, 490, 40, (0.28, 0.55, 0.32), 4.0, 2.6)
    hills(ctx, c.w, 540, 30, (0.2, 0.42, 0.25), 1.0, 3.0)
    ctx.rectangle(0, 0, c.w, c.h)
    ctx.set_source(paint.radial(192, 300, 420, [(0.6, INK, 0.0), (1, INK, 0.5)]))
    ctx.fill()


@sheet.picture("lock_survival.png", 44, 52, "Padlock shown over the survival button while survival is locked",
               "mainui `surviverlock:`")
def _(c):
    icons.lock(c.ctx, 22, 27, 44)


# Campaign map -----------------------------------------------------------------------------

# The ten castle spots on the map, in layout coordinates (y up), from map 1 to map 10.
CASTLES = [(86, 92), (196, 118), (306, 150), (250, 214), (124, 236), (70, 314), (180, 346), (300, 372), (258, 446), (128, 466)]


@sheet.picture("map_bg.png", 384, 568,
               "Campaign map: green lands, a river and a road through ten castle spots at (86, 92), (196, 118), "
               "(306, 150), (250, 214), (124, 236), (70, 314), (180, 346), (300, 372), (258, 446), (128, 466)",
               "stageselectui background; put `1btn:`…`10btn:` on the spots")
def _(c):
    ctx = c.ctx
    sky(ctx, c.w, c.h, (0.42, 0.72, 0.42), (0.3, 0.58, 0.32))
    # Meadows of lighter and darker green.
    for i in range(40):
        x = (i * 97) % 384
        y = (i * 53) % 568
        paint.soft_disc(ctx, x, y, 40 + (i % 5) * 8, (0.55, 0.82, 0.45) if i % 2 else (0.25, 0.5, 0.3), 0.35)
    # A river from top right to bottom left.
    ctx.new_path()
    ctx.move_to(384, 40)
    ctx.curve_to(250, 120, 360, 300, 200, 300)
    ctx.curve_to(60, 300, 40, 420, 0, 520)
    ctx.set_line_width(22)
    ctx.set_source_rgba(0.28, 0.55, 0.85, 0.9)
    ctx.stroke_preserve()
    ctx.set_line_width(12)
    ctx.set_source_rgba(0.55, 0.8, 1.0, 0.9)
    ctx.stroke()
    # Trees.
    for i in range(34):
        x = (i * 131 + 17) % 384
        y = (i * 71 + 40) % 560
        if any(math.hypot(x - px, (568 - y) - py) < 40 for px, py in CASTLES):
            continue
        paint.outlined(ctx, shapes.circle(x, y, 8), paint.vertical(y - 8, y + 8, [(0, (0.4, 0.75, 0.35)), (1, (0.15, 0.42, 0.2))]), 1)
    # The road through the castles.
    points = [(x, 568 - y) for x, y in CASTLES]
    ctx.new_path()
    ctx.move_to(*points[0])
    for a, b in zip(points, points[1:]):
        my = (a[1] + b[1]) / 2
        ctx.curve_to(a[0], my, b[0], my, b[0], b[1])
    path = ctx.copy_path()
    ctx.set_line_width(12)
    ctx.set_source_rgba(0.45, 0.3, 0.15, 0.8)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_line_width(8)
    ctx.set_source_rgb(0.93, 0.82, 0.58)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_dash([6, 8])
    ctx.set_line_width(2)
    ctx.set_source_rgba(0.6, 0.4, 0.2, 0.8)
    ctx.stroke()
    ctx.set_dash([])
    for x, y in points:
        paint.fill(ctx, shapes.ellipse(x, y + 4, 30, 12), (0.2, 0.3, 0.15, 0.35))
    ctx.rectangle(0, 0, c.w, c.h)
    ctx.set_source(paint.radial(192, 284, 400, [(0.65, INK, 0.0), (1, INK, 0.55)]))
    ctx.fill()


for boss in (False, True):
    for pressed in (False, True):
        name = "castle%s_btn%s.png" % ("_boss" if boss else "", "_pressed" if pressed else "")
        @sheet.picture(name, 64, 64, ("The tenth castle of a map page (red, larger)" if boss else "A castle of the map")
                       + (" (pressed)" if pressed else ""), "stageselectui `%s`" % ("10btn:" if boss else "1btn:`…`9btn:"))
        def _(c, boss=boss, pressed=pressed):
            ctx = c.ctx
            dy = 2 if pressed else 0
            paint.fill(ctx, shapes.ellipse(32, 58, 26, 5), (0, 0, 0, 0.3))
            roof = palette.BUTTON_RED if boss else palette.BUTTON_BLUE
            stone = palette.STONE
            if pressed:
                roof, stone = roof.darker(0.25), stone.darker(0.25)
            icons.castle(ctx, 32, 58 + dy, 50 if boss else 48, ramp=stone, roof=roof)


@sheet.picture("lock_small.png", 28, 34, "Small padlock over a castle not reached yet", "stageselectui `lock1:`…`lock10:`")
def _(c):
    icons.lock(c.ctx, 14, 17, 25)


# Character screen -------------------------------------------------------------------------

@sheet.picture("char_panel.png", 384, 440,
               "Character screen panel: a pedestal whose top is at (192, 308) from the panel's bottom-left, a name plate, "
               "a skill plate and four stat rows (attack, magic, guard, skill: damage plate, blocks-needed plate)",
               "characterselectui `bg:` (the game stands the character at (192, 308))")
def _(c):
    ctx = c.ctx
    ui.panel(c, 8, 30, 368, 404)
    ped_y = 440 - 308
    paint.soft_disc(ctx, 192, ped_y - 40, 88, (0.6, 0.75, 1.0), 0.35)
    pedestal = shapes.ellipse(192, ped_y + 6, 70, 16)
    paint.outlined(ctx, shapes.ellipse(192, ped_y + 12, 70, 16), palette.STONE.dark, 1.5)
    paint.outlined(ctx, pedestal, paint.vertical(ped_y - 10, ped_y + 22, [(0, palette.STONE.light), (1, palette.STONE.base)]), 1.5)
    paint.stroke(ctx, shapes.ellipse(192, ped_y + 6, 52, 10), (*palette.GOLD.base, 0.9), 2)
    ui.plate(c, 92, ped_y + 34, 200, 28, alpha=0.85)
    ui.plate(c, 112, ped_y + 68, 160, 22, alpha=0.65)
    for i, kind in enumerate(blocks.KINDS):
        y = ped_y + 102 + i * 34
        c.stamp(62, y, 26, 26, lambda icon, kind=kind: blocks.block(icon, kind, 24, 1.2))
        ui.plate(c, 96, y + 2, 130, 22, alpha=0.7)
        ui.plate(c, 236, y + 2, 84, 22, alpha=0.7)


@sheet.picture("lock_big.png", 120, 140, "The big padlock over a character not bought yet (shatters into lock_piece1-7)",
               "characterselectui `unlockview:`")
def _(c):
    big_lock(c.ctx)


def big_lock(ctx):
    paint.soft_disc(ctx, 60, 78, 56, (1.0, 0.85, 0.4), 0.35)
    icons.lock(ctx, 60, 74, 112)


# Seven shards of the big lock: wedges around a point a little below its middle.
SHARD_CENTRE = (60, 86)
SHARD_ANGLES = [-100, -40, 5, 55, 105, 150, 200, 260]


def shard_polygon(i):
    """The wedge of shard i, with far points well outside the lock."""
    a0, a1 = math.radians(SHARD_ANGLES[i]), math.radians(SHARD_ANGLES[i + 1])
    cx, cy = SHARD_CENTRE
    pts = [(cx, cy)]
    for k in range(5):
        a = a0 + (a1 - a0) * k / 4
        pts.append((cx + 200 * math.cos(a), cy + 200 * math.sin(a)))
    return pts


# The part of the lock picture the padlock and its glow actually cover.
LOCK_BOUNDS = (8, 10, 112, 140)


def shard_box(i):
    """Integer bounds of shard i within the padlock."""
    x_lo, y_lo, x_hi, y_hi = LOCK_BOUNDS
    xs, ys = [], []
    for x, y in shard_polygon(i):
        xs.append(min(max(x, x_lo), x_hi))
        ys.append(min(max(y, y_lo), y_hi))
    for corner in ((x_lo, y_lo), (x_hi, y_lo), (x_lo, y_hi), (x_hi, y_hi)):
        a = math.degrees(math.atan2(corner[1] - SHARD_CENTRE[1], corner[0] - SHARD_CENTRE[0]))
        while a < SHARD_ANGLES[i]:
            a += 360
        if a <= SHARD_ANGLES[i + 1]:
            xs.append(corner[0])
            ys.append(corner[1])
    x0, y0, x1, y1 = int(min(xs)), int(min(ys)), int(math.ceil(max(xs))), int(math.ceil(max(ys)))
    return x0, y0, x1 - x0, y1 - y0


for i in range(7):
    bx, by, bw, bh = shard_box(i)
    ox, oy = bx + bw / 2 - 60, 70 - (by + bh / 2)
    @sheet.picture("lock_piece%d.png" % (i + 1), bw, bh,
                   "Shard %d of the big padlock; its centre sits at (%+g, %+g) from the lock's centre" % (i + 1, ox, oy),
                   "characterselectui `piece%d:`" % (i + 1))
    def _(c, i=i, bx=bx, by=by):
        ctx = c.ctx
        ctx.translate(-bx, -by)
        paint.clipped(ctx, shapes.polygon(shard_polygon(i)), lambda: big_lock(ctx))


# Daily reward, hearts, coin shop -------------------------------------------------------------

@sheet.picture("daily_gift.png", 140, 120, "The daily reward: an open gift with a cube rising from it", "dailyui")
def _(c):
    ctx = c.ctx
    paint.radial_burst(ctx, 70, 50, 48, (1.0, 0.9, 0.5), rays=12, width=0.5, alpha=0.6)
    box = shapes.rounded_rect(30, 62, 80, 50, 6)
    paint.outlined(ctx, box, paint.vertical(62, 112, [(0, palette.BUTTON_RED.light), (1, palette.BUTTON_RED.dark)]), 1.6)
    paint.fill(ctx, shapes.rounded_rect(62, 62, 16, 50, 2), palette.GOLD.base)
    lid = shapes.rounded_rect(24, 52, 92, 16, 5)
    paint.outlined(ctx, lid, paint.vertical(52, 68, [(0, palette.BUTTON_RED.light), (1, palette.BUTTON_RED.base)]), 1.6)
    paint.fill(ctx, shapes.rounded_rect(62, 52, 16, 16, 2), palette.GOLD.light)
    icons.cube(ctx, 70, 32, 40)


@sheet.picture("heart_big.png", 96, 88, "A big heart with a little clock: the hearts that refill over time", "heartui")
def _(c):
    ctx = c.ctx
    icons.heart(ctx, 46, 44, 76)
    clock = shapes.circle(74, 66, 15)
    paint.outlined(ctx, clock, WHITE, 1.5)
    ctx.new_path()
    ctx.move_to(74, 66)
    ctx.line_to(74, 57)
    ctx.move_to(74, 66)
    ctx.line_to(81, 69)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(2)
    ctx.stroke()


def pile(ctx, icon, count, cx, bottom, size):
    """A heap of coins or cubes: count of them stacked in a pyramid."""
    rows = []
    left = count
    width = 1
    while left > 0:
        rows.append(min(width, left))
        left -= width
        width += 1
    rows.reverse()
    for r, n in enumerate(rows):
        y = bottom - size * 0.5 - r * size * 0.55
        for k in range(n):
            x = cx + (k - (n - 1) / 2) * size * 0.7
            icon(ctx, x, y, size)


OFFER_COUNTS = [1, 3, 6, 10]
for kind, icon, ramp in (("gold", icons.coin, palette.BUTTON_ORANGE), ("cube", icons.cube, palette.BUTTON_PURPLE)):
    for n, count in enumerate(OFFER_COUNTS, 1):
        for pressed in (False, True):
            @sheet.picture("offer_%s%d%s.png" % (kind, n, "_pressed" if pressed else ""), 156, 64,
                           "Coin shop offer %d of %s, a pile growing with the offer; labels for the amount at (112, 22) and "
                           "the price at (112, 44)%s" % (n, kind, " (pressed)" if pressed else ""),
                           "coinshopui `%s%d:`" % (kind, n))
            def _(c, icon=icon, count=count, ramp=ramp, pressed=pressed):
                x, y, w, h = ui.button_body(c, ramp, pressed, shape="rect")
                pile(c.ctx, icon, count, x + 32, y + h - 4, 17 if count < 10 else 14)
                ui.plate(c, x + 64, y + 6, w - 70, 20, alpha=0.55)
                ui.plate(c, x + 64, y + 30, w - 70, 20, alpha=0.75)
