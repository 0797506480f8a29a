"""Interface pieces in the house style: panels, buttons, ribbons, chunky lettering and digits.

Panels are deep navy with a gold rim (pop-ups and screens) or parchment (message boxes, whose
text the game draws in black). Buttons are rounded, bevelled and come in a normal and a pressed
picture: the pressed one sits lower and darker, so a tap reads at a glance.
"""
from . import paint, palette, shapes, text
from .palette import INK, WHITE

# Lettering fills: (top, middle, bottom) colours of the gradient inside the outline.
GOLD_LETTERS = (palette.hex_colour("#fffbe0"), palette.hex_colour("#ffd84a"), palette.hex_colour("#f08a1c"))
WHITE_LETTERS = (WHITE, palette.hex_colour("#f4f6ff"), palette.hex_colour("#c9d3f0"))
RED_LETTERS = (palette.hex_colour("#ffe0d8"), palette.hex_colour("#ff6a4a"), palette.hex_colour("#b3122a"))
BLUE_LETTERS = (palette.hex_colour("#e8fbff"), palette.hex_colour("#6fd0ff"), palette.hex_colour("#2a63d8"))


def lettering(canvas, words, cx, cy, size, fill=GOLD_LETTERS, outline=None, max_width=None, shadow=True,
              tracking=0.02, glow=None, max_height=None):
    """Words as a game caption: gradient letters inside a thick dark outline, with a soft
    shadow (and an optional coloured glow) behind. max_width and max_height bound everything
    drawn, glow and shadow included: the words shrink until it all fits, so nothing is cut at the
    picture's edge. Returns the laid-out line."""
    ctx = canvas.ctx
    given_outline = outline
    line = text.Line(words, size, tracking=tracking)
    # The outline, glow and shadow grow with the words, so shrinking to fit is repeated until the
    # whole drawing is inside the bounds (twice is enough but for the thinnest outline's floor).
    for _ in range(3):
        outline = given_outline if given_outline is not None else max(1.2, line.size * 0.09)
        reach = _lettering_reach(outline, shadow, glow)
        fit = 1.0
        if max_width:
            fit = min(fit, max_width / (line.width + 2 * reach))
        if max_height:
            top, bottom = _vertical_extent(ctx, line.path_centred(cx, cy))
            fit = min(fit, max_height / (bottom - top + 2 * reach))
        if fit >= 1.0:
            break
        line = text.Line(words, line.size * fit * 0.999, tracking=tracking)
    path = line.path_centred(cx, cy)
    if glow:
        halo = canvas.layer()
        paint.stroke(halo.ctx, path, glow, outline * GLOW_WIDTH)
        halo.blur(outline * GLOW_BLUR)
        canvas.paint_layer(halo, 0.8)
    if shadow:
        layer = canvas.layer()
        layer.ctx.translate(0, outline * SHADOW_DROP)
        paint.stroke(layer.ctx, path, INK, outline * SHADOW_WIDTH)
        layer.blur(outline * SHADOW_BLUR)
        canvas.paint_layer(layer, 0.55)
    paint.stroke(ctx, path, INK, outline * 2)
    top = cy - line.cap * 0.75
    bottom = cy + line.cap * 0.75
    gradient = paint.vertical(top, bottom, [(0, fill[0]), (0.45, fill[1]), (1, fill[2])])
    paint.fill(ctx, path, gradient)
    # A thin shine on the upper half of the letters.
    paint.gloss(ctx, path, top, cy - line.cap * 0.05, 0.35)
    return line


# The glow and the shadow of lettering, in outlines: stroke widths, blur radii and the drop.
GLOW_WIDTH, GLOW_BLUR = 4.0, 2.0
SHADOW_WIDTH, SHADOW_BLUR, SHADOW_DROP = 2.6, 1.2, 0.8


def _lettering_reach(outline, shadow, glow):
    """How far lettering's paint reaches beyond the glyph outlines: half the widest stroke plus
    where its blur fades out (the canvas's blur spreads 1.5 x its radius)."""
    reach = outline   # half the ink stroke
    if shadow:
        reach = max(reach, outline * (SHADOW_WIDTH / 2 + 1.5 * SHADOW_BLUR + SHADOW_DROP))
    if glow:
        reach = max(reach, outline * (GLOW_WIDTH / 2 + 1.5 * GLOW_BLUR))
    return reach


def _vertical_extent(ctx, path):
    """Top and bottom of a path builder's ink, in the context's units."""
    ctx.save()
    ctx.new_path()
    path(ctx)
    _, top, _, bottom = ctx.path_extents()
    ctx.new_path()
    ctx.restore()
    return top, bottom


def label(canvas, words, cx, cy, size, colour=WHITE, max_width=None):
    """Plain outlined words for buttons and small captions."""
    outline = max(1.0, size * 0.11)
    # The outline and the shadow below it reach 1.1 outlines beyond the letters.
    line = text.Line(words, size, max_width=max_width - outline * 2.2 if max_width else None)
    path = line.path_centred(cx, cy)
    layer = canvas.layer()
    layer.ctx.translate(0, outline * 0.7)
    paint.stroke(layer.ctx, path, INK, outline * 2.2)
    canvas.paint_layer(layer, 0.5)
    paint.stroke(canvas.ctx, path, INK, outline * 2)
    paint.fill(canvas.ctx, path, colour)
    return line


# The dark body of plates and insets, where the game writes numbers and names.
INSET = palette.Ramp((0.2, 0.24, 0.46), (0.12, 0.14, 0.3), (0.05, 0.06, 0.15))


def frame(canvas, x, y, w, h, radius, rim, rim_ramp, body_ramp, shadow=6.0):
    """A framed surface: a rim of one ramp around a body of another, with a drop shadow and a
    highlight along the rim. Returns the body's path."""
    ctx = canvas.ctx
    outer = shapes.rounded_rect(x, y, w, h, radius)
    paint.shadow(canvas, outer, 0, shadow * 0.6, shadow, 0.55)
    paint.outlined(ctx, outer, paint.vertical(y, y + h, [(0, rim_ramp.light), (0.35, rim_ramp.base), (1, rim_ramp.dark)]), 1.7)
    paint.stroke(ctx, shapes.rounded_rect(x + 2.2, y + 2.2, w - 4.4, h - 4.4, max(1, radius - 2)), (1, 1, 1, 0.4), 1.0)
    body = shapes.rounded_rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, max(1, radius - rim * 0.6))
    paint.outlined(ctx, body, paint.vertical(y, y + h, [(0, body_ramp.light), (0.3, body_ramp.base), (1, body_ramp.dark)]), 1.1)
    return body


def studs(canvas, x, y, w, h, inset, size=3.6):
    """Gold studs in the four corners of a frame."""
    for sx in (x + inset, x + w - inset):
        for sy in (y + inset, y + h - inset):
            paint.outlined(canvas.ctx, shapes.circle(sx, sy, size),
                           paint.vertical(sy - size, sy + size, [(0, WHITE), (1, palette.GOLD.dark)]), 0.9)


def panel(canvas, x, y, w, h, radius=18, rim=7):
    """A pop-up panel: gold rim, navy body with a soft inner light, corner studs."""
    ctx = canvas.ctx
    body = frame(canvas, x, y, w, h, radius, rim, palette.GOLD, palette.NAVY)
    # Soft light from the top, faint diamond pattern for texture.
    paint.clipped(ctx, body, lambda: _panel_texture(ctx, x, y, w, h))
    paint.inner_shade(ctx, body, INK, 5, 0.45)
    studs(canvas, x, y, w, h, rim * 0.5 + 4)


def _panel_texture(ctx, x, y, w, h):
    paint.soft_disc(ctx, x + w / 2, y + h * 0.1, w * 0.7, palette.NAVY.light, 0.35)
    ctx.set_source_rgba(1, 1, 1, 0.035)
    step = 18
    for i in range(-int(h // step) - 2, int(w // step) + int(h // step) + 2):
        ctx.move_to(x + i * step, y)
        ctx.line_to(x + i * step + h, y + h)
        ctx.move_to(x + i * step + h, y)
        ctx.line_to(x + i * step, y + h)
    ctx.set_line_width(1)
    ctx.stroke()


def parchment(canvas, x, y, w, h, radius=14):
    """A message card: warm paper inside a wooden frame; black text reads well on it."""
    paper = frame(canvas, x, y, w, h, radius, 7, palette.WOOD, palette.PARCHMENT)
    paint.inner_shade(canvas.ctx, paper, palette.WOOD.base, 6, 0.35)
    studs(canvas, x, y, w, h, 7.5, 3.2)


def gold_frame(canvas, x, y, w, h, radius, rim=4.5):
    """A small gold frame around a dark inset (timer, item picture)."""
    frame(canvas, x, y, w, h, radius, rim, palette.GOLD, INSET, shadow=2.5)


def turning_glow(canvas, colour, rays, phase):
    """Rays and a soft core filling the canvas, for glows the game turns behind a title."""
    cx, cy = canvas.w / 2, canvas.h / 2
    paint.radial_burst(canvas.ctx, cx, cy, canvas.w / 2, colour, rays=rays, width=0.45, alpha=0.65, phase=phase)
    paint.soft_disc(canvas.ctx, cx, cy, canvas.w * 0.27, colour, 0.45)


def plate(canvas, x, y, w, h, radius=None, alpha=0.8):
    """A dark inset plate where the game writes numbers and names."""
    radius = h / 2 if radius is None else radius
    path = shapes.rounded_rect(x, y, w, h, radius)
    paint.outlined(canvas.ctx, path, paint.vertical(y, y + h, [(0, (0.05, 0.06, 0.14), alpha),
                                                            (1, (0.12, 0.14, 0.3), alpha)]), 1.2)
    paint.stroke(canvas.ctx, shapes.rounded_rect(x + 1.5, y + h - 2.5, w - 3, 1.5, 0.7), (1, 1, 1, 0.12), 1)


LIP = 4.0
# Buttons' outline, and the clear margin every button keeps inside its picture (outline included),
# so no edge of a button is cut by its picture's border.
BUTTON_OUTLINE = 1.6
EDGE_GAP = 1.0


def button_body(canvas, ramp, pressed, radius=None, shape="pill"):
    """The body of a button filling the canvas: a bevelled rounded shape on a darker lip. When
    pressed it sinks onto the lip and darkens. Returns the face's (x, y, w, h)."""
    ctx = canvas.ctx
    w, h = canvas.w, canvas.h
    inset = EDGE_GAP + BUTTON_OUTLINE
    face_h = h - LIP - inset * 2
    radius = radius if radius is not None else (face_h / 2 if shape == "pill" else face_h * 0.28)
    drop = LIP if pressed else 0.0
    lip = shapes.rounded_rect(inset, inset + LIP, w - inset * 2, face_h, radius)
    paint.outlined(ctx, lip, palette.darker(ramp.dark, 0.25), BUTTON_OUTLINE)
    face = shapes.rounded_rect(inset, inset + drop, w - inset * 2, face_h, radius)
    light, base, dark = (ramp.light, ramp.base, ramp.dark)
    if pressed:
        light, base, dark = (palette.darker(c, 0.18) for c in (light, base, dark))
    paint.outlined(ctx, face, paint.vertical(inset + drop, inset + drop + face_h, [(0, light), (0.5, base), (1, dark)]),
                   BUTTON_OUTLINE)
    paint.inner_shade(ctx, face, palette.WHITE, 1.2, 0.35 if not pressed else 0.15)
    if not pressed:
        paint.gloss(ctx, face, inset + drop, inset + drop + face_h * 0.48, 0.45)
    return inset, inset + drop, w - inset * 2, face_h


def button(canvas, ramp, pressed, words=None, icon=None, size=None, shape="pill"):
    """A complete button: body, then an icon (a function of ctx, cx, cy, size) and/or words."""
    x, y, w, h = button_body(canvas, ramp, pressed, shape=shape)
    cy = y + h / 2
    if icon and words:
        # The icon sits in the left end; the words are centred between it and the right end,
        # clear of the rounding there.
        icon(canvas.ctx, x + h * 0.62, cy, h * 0.62)
        left, right = x + h, x + w - h * 0.4
        label(canvas, words, (left + right) / 2, cy, size or h * 0.48, max_width=right - left)
    elif icon:
        icon(canvas.ctx, x + w / 2, cy, min(w, h) * 0.62)
    elif words:
        label(canvas, words, x + w / 2, cy, size or h * 0.5, max_width=w - h * 0.9)


def round_button(canvas, ramp, pressed, icon):
    """A round icon button (sound switches, help, close)."""
    ctx = canvas.ctx
    inset = EDGE_GAP + BUTTON_OUTLINE
    r = min(canvas.w, canvas.h - LIP) / 2 - inset
    cx = canvas.w / 2
    cy = r + inset + (LIP if pressed else 0)
    paint.outlined(ctx, shapes.circle(cx, r + inset + LIP, r), palette.darker(ramp.dark, 0.25), BUTTON_OUTLINE)
    light, base, dark = (ramp.light, ramp.base, ramp.dark)
    if pressed:
        light, base, dark = (palette.darker(c, 0.18) for c in (light, base, dark))
    face = shapes.circle(cx, cy, r)
    paint.outlined(ctx, face, paint.vertical(cy - r, cy + r, [(0, light), (0.5, base), (1, dark)]), BUTTON_OUTLINE)
    paint.inner_shade(ctx, face, WHITE, 1.2, 0.3)
    if not pressed:
        paint.gloss(ctx, face, cy - r, cy, 0.45)
    icon(ctx, cx, cy, r * 1.1)


def ribbon(canvas, words, fill=palette.BUTTON_RED):
    """A title ribbon with folded tails, filling the canvas, words in gold."""
    ctx = canvas.ctx
    w, h = canvas.w, canvas.h
    band_h = h * 0.7
    top = (h - band_h) / 2
    tail_w = h * 0.9
    for sign in (-1, 1):
        x_in = w / 2 + sign * (w / 2 - tail_w * 0.55)
        # The tails hang a little below the band and end inside the picture, outline included.
        x_out = w / 2 + sign * (w / 2 - 2)
        drop = h * 0.08
        tail = shapes.polygon([(x_in, top + drop), (x_out, top + drop), (x_out - sign * tail_w * 0.3, top + drop + band_h / 2),
                               (x_out, top + drop + band_h), (x_in, top + drop + band_h)], smooth=1)
        paint.outlined(ctx, tail, paint.vertical(top, top + h, [(0, fill.base), (1, palette.darker(fill.dark, 0.2))]), 1.5)
    band = shapes.rounded_rect(tail_w * 0.4, top, w - tail_w * 0.8, band_h, 4)
    paint.shadow(canvas, band, 0, 2, 2, 0.4)
    paint.outlined(ctx, band, paint.vertical(top, top + band_h, [(0, fill.light), (0.5, fill.base), (1, fill.dark)]), 1.6)
    paint.gloss(ctx, band, top, top + band_h * 0.45, 0.35)
    for yy in (top + 3, top + band_h - 3):
        ctx.new_path()
        ctx.move_to(tail_w * 0.4 + 5, yy)
        ctx.line_to(w - tail_w * 0.4 - 5, yy)
        ctx.set_dash([3, 3])
        ctx.set_source_rgba(*palette.lighter(fill.light, 0.5), 0.7)
        ctx.set_line_width(1)
        ctx.stroke()
        ctx.set_dash([])
    lettering(canvas, words, w / 2, top + band_h / 2, band_h * 0.72, max_width=w - tail_w * 1.4, shadow=False)


def digit(canvas, d, fill=WHITE_LETTERS, size_ratio=1.0):
    """One digit filling its canvas (timers, rounds, stages, countdowns)."""
    lettering(canvas, str(d), canvas.w / 2, canvas.h / 2, canvas.h * 0.86 * size_ratio, fill=fill,
              max_width=canvas.w, max_height=canvas.h)




def paragraph(canvas, words, x, y, width, size, colour=INK, line_gap=1.3, centred=True):
    """Running text wrapped to a width, top at y: for tutorial and help pages. Returns the
    y below the last line."""
    ctx = canvas.ctx
    fonts = text.chain()
    baseline = y + size
    for line in text.wrap(words, size, width, fonts):
        w = fonts.width(line, size)
        left = x + (width - w) / 2 if centred else x
        paint.fill(ctx, fonts.path(line, left, baseline, size), colour)
        baseline += size * line_gap
    return baseline - size
