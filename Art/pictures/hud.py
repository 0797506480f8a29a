"""The battle screen's heads-up display: gauges, hit-point bars, the battle bar, the timer and
the digits of rounds, stages and the revival countdown, and the battle's flashes."""
import math

from qvart import blocks, icons, paint, palette, shapes, ui
from qvart.palette import INK, WHITE
from qvart.sheet import Sheet

sheet = Sheet()

GAUGE_W, GAUGE_H = 138, 14


def bar_shape(w, h):
    return shapes.rounded_rect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2)


def striped_bar(c, ramp):
    """A filled bar: gradient body, diagonal light stripes, gloss; clipped by the game from the
    right as it empties, so it must read well at any width."""
    ctx = c.ctx
    path = bar_shape(c.w, c.h)
    paint.fill(ctx, path, paint.vertical(0, c.h, [(0, ramp.light), (0.5, ramp.base), (1, ramp.dark)]))

    def stripes():
        ctx.set_source_rgba(1, 1, 1, 0.18)
        for x in range(-int(c.h), int(c.w) + int(c.h), 10):
            ctx.move_to(x, c.h)
            ctx.line_to(x + 5, c.h)
            ctx.line_to(x + 5 + c.h, 0)
            ctx.line_to(x + c.h, 0)
            ctx.close_path()
        ctx.fill()
    paint.clipped(ctx, path, stripes)
    paint.gloss(ctx, path, 0, c.h * 0.5, 0.55)
    paint.stroke(ctx, path, (*ramp.dark, 0.9), 1.0)


for kind in blocks.KINDS:
    @sheet.picture("gauge_%s.png" % kind, GAUGE_W, GAUGE_H,
                   "Gauge bar of the %s kind (anchor x = 0; the game shows a fraction of its width)" % kind,
                   "matchui `%sguage:`, inside gauge_frame_%s.png at (34, 9)" % ("guard" if kind == "guard" else kind, kind))
    def _(c, kind=kind):
        striped_bar(c, palette.KINDS[kind])

    @sheet.picture("gauge_frame_%s.png" % kind, 180, 32,
                   "Trough of the %s gauge with its kind icon; the bar fits at (34, 9)" % kind,
                   "matchui, under the gauge bar; `%spos:` (where lights land) at the icon" % kind)
    def _(c, kind=kind):
        ctx = c.ctx
        plate = shapes.rounded_rect(14, 6, 162, 22, 11)
        paint.shadow(c, plate, 0, 1.5, 1.5, 0.5)
        paint.outlined(ctx, plate, paint.vertical(6, 28, [(0, (0.06, 0.07, 0.16)), (1, (0.16, 0.19, 0.36))]), 1.4)
        paint.stroke(ctx, shapes.rounded_rect(33, 8, GAUGE_W + 2, GAUGE_H + 2, (GAUGE_H + 2) / 2),
                     (*palette.KINDS[kind].light, 0.25), 1.0)
        # The kind's block shape, as on the board, a little larger than the bar's height.
        c.stamp(1, 1, 30, 30, lambda icon: blocks.block(icon, kind, 28, 1.3))


@sheet.picture("puzzlegage_white.png", GAUGE_W, GAUGE_H, "White overlay of a growing gauge (additive, same size as the bar)",
               "gauge animation")
def _(c):
    paint.fill(c.ctx, bar_shape(c.w, c.h), paint.vertical(0, c.h, [(0, WHITE, 0.95), (1, WHITE, 0.7)]))


@sheet.picture("puzzlegage_bright1.png", GAUGE_W, GAUGE_H, "Flash of a full gauge (additive, same size as the bar)",
               "gauge animation")
def _(c):
    ctx = c.ctx
    paint.glow(c, shapes.rounded_rect(3, 3, c.w - 6, c.h - 6, 4), (1.0, 0.95, 0.6), 2.5)
    paint.fill(ctx, shapes.rounded_rect(4, 4, c.w - 8, c.h - 8, 3),
               paint.linear(0, 0, c.w, 0, [(0, WHITE, 0.4), (0.5, WHITE, 1.0), (1, WHITE, 0.4)]))


@sheet.picture("puzzlegage_bright2.png", 24, 24, "Star that flies from a full gauge to the battle bar (also the drain star)",
               "gauge animation; Wizard drain")
def _(c):
    ctx = c.ctx
    paint.soft_disc(ctx, 12, 12, 12, (1.0, 0.9, 0.5), 0.8, core=0.1)
    paint.fill(ctx, shapes.star(12, 12, 11, 3, 4, rotation=0), WHITE)
    paint.fill(ctx, shapes.star(12, 12, 6, 2, 4, rotation=math.pi / 4), (1, 1, 0.85))


def hp_bar(c, ramp):
    striped_bar(c, ramp)


@sheet.picture("hp_bar_player.png", 128, 12, "The player's hit-point bar (anchor x = 0; shown as a fraction of its width)",
               "matchui `charhp1:`")
def _(c):
    hp_bar(c, palette.Ramp("#c6ff8a", "#48c94f", "#1d7a34"))


@sheet.picture("hp_bar_enemy.png", 128, 12, "The opponent's hit-point bar (anchor x = 0)", "matchui `charhp2:`")
def _(c):
    hp_bar(c, palette.Ramp("#ffb39a", "#f0493c", "#8f1a24"))


def hp_frame(c, heart_left):
    ctx = c.ctx
    plate = shapes.rounded_rect(4, 5, c.w - 8, 16, 8)
    paint.shadow(c, plate, 0, 1.5, 1.5, 0.5)
    paint.outlined(ctx, plate, paint.vertical(5, 21, [(0, (0.06, 0.07, 0.16)), (1, (0.16, 0.19, 0.36))]), 1.3)
    hx = 12 if heart_left else c.w - 12
    icons.heart(ctx, hx, 13, 20)


@sheet.picture("hp_frame_player.png", 160, 26, "Trough of the player's HP bar, heart on the left; the bar fits at (24, 7)",
               "matchui, under `charhp1:`")
def _(c):
    hp_frame(c, True)


@sheet.picture("hp_frame_enemy.png", 160, 26, "Trough of the opponent's HP bar, heart on the right; the bar fits at (8, 7)",
               "matchui, under `charhp2:`")
def _(c):
    hp_frame(c, False)


@sheet.picture("battlebar.png", 384, 32,
               "Strip that holds both battle bars: the player's blocks from the left, the opponent's from the right",
               "matchui `battlebar:` (blocks are its children; their centre line is 16 points up)")
def _(c):
    ctx = c.ctx
    strip = shapes.rounded_rect(1, 2, 382, 28, 8)
    paint.fill(ctx, strip, paint.vertical(2, 30, [(0, (0.1, 0.11, 0.22), 0.92), (1, (0.04, 0.05, 0.12), 0.95)]))
    paint.clipped(ctx, strip, lambda: (paint.soft_disc(ctx, 60, 16, 150, palette.MAGIC.base, 0.25),
                                       paint.soft_disc(ctx, 324, 16, 150, palette.ATTACK.base, 0.25)))
    paint.stroke(ctx, strip, palette.GOLD.dark, 1.4)
    paint.stroke(ctx, shapes.rounded_rect(2.5, 3.5, 379, 25, 7), (1, 1, 1, 0.1), 1)
    # Slot marks along each half.
    for i in range(7):
        for x in (16 + i * 24, 368 - i * 24):
            paint.stroke(ctx, shapes.rounded_rect(x - 10, 6, 20, 20, 5), (1, 1, 1, 0.07), 1)
    gem = shapes.regular(192, 16, 11, 4, smooth=2)
    paint.outlined(ctx, gem, paint.vertical(5, 27, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), 1.3)
    paint.gloss(ctx, gem, 5, 16, 0.6)


@sheet.picture("timer_plate.png", 72, 40, "Plate behind the round timer's two digits", "matchui, behind `time0_:` / `time_0:`")
def _(c):
    ui.gold_frame(c, 3, 3, 66, 34, 12)


@sheet.picture("timer_red.png", 72, 40, "Red warning glow over the timer in the last five seconds (blinks)",
               "matchui `timered:`")
def _(c):
    paint.glow(c, shapes.rounded_rect(8, 8, 56, 24, 10), (1.0, 0.15, 0.1), 5)
    paint.stroke(c.ctx, shapes.rounded_rect(5, 5, 62, 30, 11), (1.0, 0.3, 0.2, 0.9), 2.5)


for d in range(10):
    @sheet.picture("time_digit%d.png" % d, 18, 26, "Timer digit %d (white; the game tints the last seconds red)" % d,
                   "matchui `time%d_:` and `time_%d:`" % (d, d))
    def _(c, d=d):
        ui.digit(c, d, ui.WHITE_LETTERS)

    @sheet.picture("round_digit%d.png" % d, 34, 48, "Round number digit %d (gold), shown after the 'round' caption" % d,
                   "matchui `round%d_:` and `round_%d:`" % (d, d))
    def _(c, d=d):
        ui.digit(c, d, ui.GOLD_LETTERS)

    @sheet.picture("stage_digit%d.png" % d, 30, 42, "Stage number digit %d (blue) on the versus screen" % d,
                   "stageui `%d_:` and `_%d:`" % (d, d))
    def _(c, d=d):
        ui.digit(c, d, ui.BLUE_LETTERS)

    @sheet.picture("time_round%d.png" % d, 60, 80, "Revival countdown digit %d (red)" % d, "revival offer")
    def _(c, d=d):
        ui.lettering(c, str(d), 30, 40, 70, fill=ui.RED_LETTERS, glow=(1.0, 0.9, 0.5), max_width=c.w, max_height=c.h)


@sheet.picture("go_fx.png", 200, 200, "Burst behind the 'go' caption (additive, grows and fades)", "matchui `effectgo:`")
def _(c):
    ctx = c.ctx
    paint.radial_burst(ctx, 100, 100, 100, (1.0, 0.9, 0.5), rays=16, width=0.5, alpha=0.9)
    paint.soft_disc(ctx, 100, 100, 70, (1.0, 0.95, 0.7), 0.9, core=0.2)


@sheet.picture("fx-damage.png", 320, 160, "Red flash over the battle stage when the player is hit", "fight phase")
def _(c):
    ctx = c.ctx
    ctx.rectangle(0, 0, c.w, c.h)
    ctx.set_source(paint.radial(c.w / 2, c.h / 2, c.w * 0.62, [(0, (0.9, 0.05, 0.05), 0.0), (0.55, (0.9, 0.05, 0.05), 0.25),
                                                                  (1, (0.75, 0.0, 0.05), 0.85)]))
    ctx.fill()


@sheet.picture("fx_counter.png", 64, 40, "Slash of light of the bought counter (stretched 4.5 times across)",
               "fight phase, attack plus")
def _(c):
    ctx = c.ctx
    paint.fill(ctx, shapes.ellipse(32, 20, 31, 10), paint.radial(32, 20, 31, [(0, WHITE, 1.0), (0.5, (1, 0.85, 0.4), 0.7),
                                                                            (1, (1, 0.5, 0.2), 0.0)]))
    paint.fill(ctx, shapes.ellipse(32, 20, 30, 2.5), WHITE)


@sheet.picture("lvup_fx2.png", 128, 128, "Glow burst of a revival and a level-up (additive)", "revival; campaign level-up")
def _(c):
    ctx = c.ctx
    paint.soft_disc(ctx, 64, 64, 64, (1.0, 0.9, 0.55), 0.8, core=0.15)
    paint.radial_burst(ctx, 64, 64, 64, WHITE, rays=12, width=0.35, alpha=0.8)
    ctx.new_path()
    ctx.arc(64, 64, 44, 0, 2 * math.pi)
    ctx.set_line_width(5)
    ctx.set_source_rgba(1, 1, 0.85, 0.8)
    ctx.stroke()


for frame in range(1, 5):
    @sheet.picture("lvup_fx1_%d.png" % frame, 128, 128,
                   "Level-up animation frame %d of 4: a ring of light rising with arrows" % frame, "campaign level-up")
    def _(c, frame=frame):
        ctx = c.ctx
        t = frame / 4.0
        r = 18 + 40 * t
        paint.soft_disc(ctx, 64, 70, min(r + 16, 56), (0.6, 1.0, 0.5), 0.45 * (1.2 - t * 0.6), core=0.3)
        ctx.new_path()
        ctx.save()
        ctx.translate(64, 88 - 30 * t)
        ctx.scale(1, 0.35)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_line_width(6 - 3 * t)
        ctx.set_source_rgba(0.85, 1.0, 0.7, 1.0 - 0.5 * t)
        ctx.stroke()
        for i, x in enumerate((40, 64, 88)):
            y = 90 - 60 * t - (12 if i == 1 else 0)
            arrow = shapes.polygon([(x, y - 12), (x + 9, y), (x + 4, y), (x + 4, y + 10), (x - 4, y + 10), (x - 4, y), (x - 9, y)],
                                   smooth=1)
            paint.outlined(ctx, arrow, paint.vertical(y - 12, y + 10, [(0, WHITE), (1, (0.5, 1.0, 0.4))]), 1.0)
        for i in range(6):
            a = i * math.pi / 3 + t
            ring = min(r + 6, 54)
            paint.fill(ctx, shapes.star(64 + ring * math.cos(a), 70 + ring * 0.45 * math.sin(a) - 20 * t, 5, 1.2, 4),
                       (1, 1, 0.8, 1.0 - 0.6 * t))


def round_icon_button(name, about, use, ramp, icon):
    for pressed in (False, True):
        @sheet.picture(name + ("_pressed.png" if pressed else ".png"), 44, 48,
                       about + (" (pressed)" if pressed else ""), use)
        def _(c, pressed=pressed):
            ui.round_button(c, ramp, pressed, icon)


round_icon_button("btn_pause", "Pause button", "matchui `pause:`", palette.BUTTON_BLUE, icons.pause)


for pressed in (False, True):
    @sheet.picture("btn_attackplus%s.png" % ("_pressed" if pressed else ""), 72, 76,
                   "Attack-plus offer: buy a counter for cubes" + (" (pressed)" if pressed else ""),
                   "matchui `attackplus:`")
    def _(c, pressed=pressed):
        def icon(ctx, cx, cy, size):
            icons.sword(ctx, cx - size * 0.05, cy + size * 0.05, size * 0.9)
            icons.plus(ctx, cx + size * 0.3, cy - size * 0.28, size * 0.38, palette.SKILL.light)
        ui.round_button(c, palette.BUTTON_ORANGE, pressed, icon)


@sheet.picture("attackplus_glow.png", 72, 76, "White glow pulsing over the attack-plus button (additive)",
               "matchui `attackpluswhite:`")
def _(c):
    paint.soft_disc(c.ctx, 36, 36, 36, WHITE, 0.9, core=0.5)


@sheet.picture("mainbg.png", 384, 568, "Backdrop of the versus and battle screens: a torch-lit hall of blue stone",
               "stageui / matchui `mainbg:`")
def _(c):
    ctx = c.ctx
    ctx.rectangle(0, 0, c.w, c.h)
    ctx.set_source(paint.vertical(0, c.h, [(0, (0.12, 0.14, 0.3)), (0.5, (0.09, 0.1, 0.22)), (1, (0.05, 0.06, 0.14))]))
    ctx.fill()
    # Stone blocks, offset every row.
    for row in range(0, 29):
        y = row * 20
        offset = 0 if row % 2 == 0 else 24
        for col in range(-1, 9):
            x = col * 48 + offset
            tone = 0.5 + 0.5 * math.sin(row * 12.9898 + col * 78.233) ** 2
            block = shapes.rounded_rect(x + 1, y + 1, 46, 18, 3)
            paint.fill(ctx, block, (0.16 + 0.04 * tone, 0.19 + 0.04 * tone, 0.38 + 0.05 * tone, 0.55))
            paint.stroke(ctx, block, (0.03, 0.04, 0.1, 0.6), 1)
    # Warm torchlight on both sides and a cool light from above.
    for x in (18, 366):
        paint.soft_disc(ctx, x, 470, 150, (1.0, 0.6, 0.25), 0.35)
        paint.soft_disc(ctx, x, 470, 40, (1.0, 0.85, 0.5), 0.5)
    paint.soft_disc(ctx, 192, 0, 320, (0.5, 0.6, 1.0), 0.25)
    ctx.rectangle(0, 0, c.w, c.h)
    ctx.set_source(paint.radial(192, 284, 420, [(0.5, INK, 0.0), (1, INK, 0.75)]))
    ctx.fill()


@sheet.picture("vs.png", 150, 110, "The big 'VS' of the versus screen (breathes)", "stageui `vs:`")
def _(c):
    ui.lettering(c, "VS", 75, 55, 84, fill=ui.RED_LETTERS, glow=(1.0, 0.75, 0.2), tracking=-0.02, max_width=c.w,
                 max_height=c.h)


for n, rays in ((1, 12), (2, 18)):
    @sheet.picture("vs_glow%d.png" % n, 300, 300, "Turning glow %d behind the 'VS' (additive)" % n,
                   "stageui `vseffect%d:`; characterselectui `vseffect:`" % n)
    def _(c, rays=rays, n=n):
        ui.turning_glow(c, (1.0, 0.7, 0.3) if n == 1 else (1.0, 0.9, 0.6), rays, 0.13 * n)


def stat_panel(c, mirrored):
    ctx = c.ctx
    body = shapes.rounded_rect(3, 3, c.w - 6, c.h - 6, 12)
    paint.shadow(c, body, 0, 3, 4, 0.5)
    paint.outlined(ctx, body, paint.vertical(0, c.h, [(0, (0.2, 0.25, 0.5), 0.92), (1, (0.08, 0.1, 0.24), 0.95)]), 1.5)
    paint.stroke(ctx, shapes.rounded_rect(6, 6, c.w - 12, c.h - 12, 9), (*palette.GOLD.base, 0.6), 1.2)
    # One row per kind: icon, then room for "damage" and "blocks needed" labels.
    for i, kind in enumerate(blocks.KINDS):
        y = 40 + i * 26
        x = c.w - 22 if mirrored else 22
        c.stamp(x - 11, y - 11, 22, 22, lambda icon, kind=kind: blocks.block(icon, kind, 20.5, 1.1))
        ui.plate(c, 36 if not mirrored else 14, y - 9, c.w - 50, 18, alpha=0.55)
    ui.plate(c, 12, 10, c.w - 24, 20, alpha=0.7)


@sheet.picture("vs_panel_left.png", 170, 150,
               "Versus screen stats of the player: name plate, then attack/magic/guard/skill rows with their icons",
               "stageui, behind the `char1…:` labels")
def _(c):
    stat_panel(c, False)


@sheet.picture("vs_panel_right.png", 170, 150, "Versus screen stats of the opponent (icons on the right)",
               "stageui, behind the `char2…:` labels")
def _(c):
    stat_panel(c, True)
