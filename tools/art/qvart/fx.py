"""The fighters' effects: projectiles, hits, blocked hits, guards and skills.

Light effects are drawn for additive blending (the game adds them to the stage): bright colour on
transparency, white at their cores, soft halos, never a dark outline. A light is a pair
(halo, core) of colours, palette.FX_*. Solid effects (arrows, bolts, blood, question marks) use the
house outline like the figures.

Hit and blocked effects are shown where the projectile lands and grow to twice their size, and
are not mirrored, so they are drawn symmetric; projectiles fly right and the game mirrors them
for the opponent. Every function draws in points on a canvas, centred where it is told.
"""
import math

import cairo

from . import paint, palette, shapes
from .palette import INK, WHITE


def _halo_fill(canvas, path, light, blur, alpha=1.0, core_alpha=1.0, core_shrink=None):
    """A shape of light: blurred halo, the shape in its halo colour and a white-hot inside."""
    halo, core = light
    paint.glow(canvas, path, halo, blur, alpha)
    paint.fill(canvas.ctx, path, (*palette.mix(halo, core, 0.5), 0.85 * alpha))
    if core_shrink is not None:
        paint.fill(canvas.ctx, core_shrink, (*core, core_alpha * alpha))


def glow_line(canvas, path, colour, width, blur, alpha=1.0):
    """A stroked line of light, blurred into a glow."""
    layer = canvas.layer()
    layer.ctx.set_matrix(canvas.ctx.get_matrix())
    paint.stroke(layer.ctx, path, colour, width)
    layer.blur(blur)
    canvas.paint_layer(layer, alpha)


def spark(ctx, x, y, size, colour, alpha=1.0, rotation=0.0):
    """A four-pointed twinkle."""
    paint.soft_disc(ctx, x, y, size * 0.9, colour, 0.5 * alpha)
    paint.fill(ctx, shapes.star(x, y, size, size * 0.18, 4, rotation=rotation), (*WHITE, alpha))


def streak(ctx, x0, y0, x1, y1, colour, width, alpha=1.0):
    """A light trail from (x0, y0) (faint) to (x1, y1) (bright)."""
    ctx.new_path()
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_source(paint.linear(x0, y0, x1, y1, [(0, colour, 0.0), (1, colour, alpha)]))
    ctx.set_line_width(width)
    ctx.stroke()


def crescent(canvas, cx, cy, r, thickness, light, sweep=150.0, trail=True):
    """A crescent of light bulging right (a blade wave): outer arc of radius r, `thickness` at
    its middle, tapering to points."""
    halo, core = light
    half = math.radians(sweep / 2)

    def moon(k):
        t = thickness * k

        def path(ctx):
            ctx.new_sub_path()
            ctx.arc(cx, cy, r, -half, half)
            ctx.curve_to(cx + (r - t) * math.cos(half) * 0.2, cy + r * math.sin(half) * 0.6,
                         cx + r - t, cy + t * 0.4, cx + r - t, cy)
            ctx.curve_to(cx + r - t, cy - t * 0.4, cx + (r - t) * math.cos(half) * 0.2, cy - r * math.sin(half) * 0.6,
                         cx + r * math.cos(-half), cy + r * math.sin(-half))
            ctx.close_path()
        return path
    ctx = canvas.ctx
    if trail:
        for k, dy in enumerate((-0.45, 0.0, 0.45)):
            streak(ctx, cx - r * 1.2, cy + dy * r, cx + r * 0.6, cy + dy * r * 0.8, halo, 2.4 - k * 0.4, 0.55)
    _halo_fill(canvas, moon(1.0), light, thickness * 0.9, 1.0, 1.0, moon(0.45))


def ring(ctx, cx, cy, r, width, colour, alpha=1.0):
    """A soft ring of light."""
    ctx.new_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_line_width(width)
    inner, outer = max(0.0, (r - width) / (r + width)), 1.0
    ctx.set_source(paint.radial(cx, cy, r + width, [(inner, colour, 0.0), ((inner + outer) / 2, colour, alpha),
                                                    (outer, colour, 0.0)]))
    ctx.stroke()


def waves(ctx, cx, cy, radii, span, widths, light, lead=0.0, mix=(0.6, 0.2), alpha=(0.95, 0.25)):
    """Nested arcs of light opening to the right (bow waves, shock pulses, rebounds), each
    `span` radians either side and fainter than the one inside it. An arc's centre sits `lead`
    of its radius left of (cx, cy), so with lead 0.9 the arcs trail behind a point; mix and alpha
    are (first, drop per arc) of the core share and the opacity."""
    halo, core = light
    for i, (r, width) in enumerate(zip(radii, widths)):
        ctx.new_path()
        ctx.arc(cx - r * lead, cy, r, -span, span)
        ctx.set_line_width(width)
        ctx.set_source_rgba(*palette.mix(halo, core, mix[0] - mix[1] * i), alpha[0] - alpha[1] * i)
        ctx.stroke()


def flash(ctx, cx, cy, r, light, alpha=1.0):
    """A round flash: halo fading out, white core."""
    halo, core = light
    paint.soft_disc(ctx, cx, cy, r, halo, 0.85 * alpha, core=0.1)
    paint.soft_disc(ctx, cx, cy, r * 0.5, core, alpha, core=0.35)


def rays(ctx, cx, cy, r, colour, count, width=0.35, alpha=0.9, phase=0.0):
    paint.radial_burst(ctx, cx, cy, r, colour, rays=count, width=width, alpha=alpha, phase=phase)


# Particles a burst throws out; each class has its own, so hits tell the classes apart.

def _shard(ctx, x, y, s, a, colour, alpha):
    path = shapes.polygon([(x + s * math.cos(a), y + s * math.sin(a)),
                           (x + s * 0.35 * math.cos(a + 1.9), y + s * 0.35 * math.sin(a + 1.9)),
                           (x - s * 0.5 * math.cos(a), y - s * 0.5 * math.sin(a)),
                           (x + s * 0.35 * math.cos(a - 1.9), y + s * 0.35 * math.sin(a - 1.9))])
    paint.fill(ctx, path, (*colour, alpha))


def _leaf(ctx, x, y, s, a, colour, alpha):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(a)
    paint.fill(ctx, shapes.polygon([(-s, 0), (0, -s * 0.45), (s, 0), (0, s * 0.45)], smooth=s * 0.3), (*colour, alpha))
    paint.stroke(ctx, shapes.polyline([(-s * 0.8, 0), (s * 0.8, 0)]), (*WHITE, alpha * 0.8), 0.6)
    ctx.restore()


def _star(ctx, x, y, s, a, colour, alpha):
    paint.fill(ctx, shapes.star(x, y, s, s * 0.45, 5, rotation=a), (*colour, alpha))
    paint.fill(ctx, shapes.star(x, y, s * 0.5, s * 0.22, 5, rotation=a), (*WHITE, alpha))


def _puff(ctx, x, y, s, a, colour, alpha):
    paint.soft_disc(ctx, x, y, s * 1.3, colour, alpha * 0.8, core=0.3)


def _ember(ctx, x, y, s, a, colour, alpha):
    paint.soft_disc(ctx, x, y, s, colour, alpha, core=0.2)
    paint.soft_disc(ctx, x, y, s * 0.4, (1.0, 0.95, 0.7), alpha, core=0.3)


def _ring_bit(ctx, x, y, s, a, colour, alpha):
    ring(ctx, x, y, s * 0.8, s * 0.5, colour, alpha)


def _rune(ctx, x, y, s, a, colour, alpha):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(a)
    paint.stroke(ctx, shapes.polyline([(-s * 0.5, -s * 0.7), (s * 0.3, 0), (-s * 0.5, s * 0.7)]), (*colour, alpha), s * 0.3)
    ctx.restore()


PARTICLES = {"shards": _shard, "leaves": _leaf, "stars": _star, "puffs": _puff, "embers": _ember, "rings": _ring_bit,
             "runes": _rune}


def particles(ctx, cx, cy, r, motif, colour, count, size, alpha, phase=0.0, spread=1.0):
    """Particles on a circle of radius r about the centre, each pointing outwards."""
    draw = PARTICLES[motif]
    for i in range(count):
        a = phase + i * 2 * math.pi / count
        k = 0.8 + 0.35 * ((i * 7) % 5) / 4 * spread
        draw(ctx, cx + r * k * math.cos(a), cy + r * k * math.sin(a), size * (0.75 + 0.25 * ((i * 3) % 4) / 3), a,
             colour, alpha)


def _burst(canvas, t, dimming):
    """What a burst centred on its picture draws with: the context, the centre, the radius that
    fits, and how bright it still is at time t (0 … 1) when it loses `dimming` of it by the end."""
    cx, cy = canvas.w / 2, canvas.h / 2
    return canvas.ctx, cx, cy, min(cx, cy), 1.0 - dimming * t


def impact(canvas, light, t, motif="shards", rays_count=8, scale=1.0):
    """A hit: a white-hot star at first, then a ring thrown out with the class's particles, fading."""
    ctx, cx, cy, R, fade = _burst(canvas, t, 0.55)
    halo, core = light
    R *= scale
    flash(ctx, cx, cy, R * (0.55 + 0.45 * t), light, fade)
    rays(ctx, cx, cy, R * (0.75 + 0.25 * t), halo, rays_count, 0.32, 0.9 * fade, phase=0.2 + t * 0.3)
    paint.fill(ctx, shapes.star(cx, cy, R * (0.6 - 0.2 * t), R * 0.14, rays_count // 2 or 4, rotation=t * 0.6),
               (*core, 0.95 * fade))
    if t > 0:
        ring(ctx, cx, cy, R * (0.45 + 0.4 * t), R * 0.12, palette.mix(halo, core, 0.4), 0.9 * fade)
    particles(ctx, cx, cy, R * (0.32 + 0.38 * t), motif, palette.mix(halo, core, 0.3), 7, R * 0.14, 0.95 * fade,
              phase=0.3)


def magic_burst(canvas, light, t, motif="stars"):
    """A spell's hit: a round bloom of its colour opening into rings and motes."""
    ctx, cx, cy, R, fade = _burst(canvas, t, 0.5)
    halo, core = light
    paint.soft_disc(ctx, cx, cy, R * (0.6 + 0.4 * t), halo, 0.8 * fade, core=0.2)
    paint.soft_disc(ctx, cx, cy, R * (0.35 - 0.1 * t), core, fade, core=0.4)
    for k in range(2):
        ring(ctx, cx, cy, R * (0.3 + 0.35 * t + 0.2 * k), R * 0.08, palette.mix(halo, core, 0.5), 0.85 * fade * (1 - 0.3 * k))
    particles(ctx, cx, cy, R * (0.28 + 0.4 * t), motif, palette.mix(halo, core, 0.35), 6, R * 0.12, fade, phase=t)


def glance(canvas, light, t):
    """A blocked hit: a flat flash where the blow met the guard and sparks glancing off it."""
    ctx, cx, cy, R, fade = _burst(canvas, t, 0.5)
    halo, core = light
    paint.fill(ctx, shapes.ellipse(cx, cy, R * 0.22, R * (0.5 + 0.2 * t)), paint.radial(cx, cy, R * 0.6, [
        (0, core, fade), (1, halo, 0.0)]))
    paint.soft_disc(ctx, cx, cy, R * 0.35, core, 0.9 * fade, core=0.3)
    for i, a in enumerate((-150, -125, -100, -70, -45, -20, 150, 35)):
        rad = math.radians(a)
        d0, d1 = R * (0.15 + 0.3 * t), R * (0.5 + 0.25 * t) * (0.8 + 0.2 * (i % 3))
        streak(ctx, cx + d0 * math.cos(rad), cy + d0 * math.sin(rad), cx + d1 * math.cos(rad), cy + d1 * math.sin(rad),
               palette.mix(halo, core, 0.6), 2.2 - 0.5 * (i % 2), fade)
        spark(ctx, cx + d1 * math.cos(rad), cy + d1 * math.sin(rad), R * 0.09, halo, fade)


def orb(canvas, cx, cy, r, light, trail=1.0, sparkle=0.0):
    """A ball of light flying right, its trail streaming behind."""
    ctx = canvas.ctx
    halo, core = light
    if trail:
        tail = shapes.polygon([(cx, cy - r * 0.85), (cx - r * 3.2 * trail, cy - r * 0.1), (cx - r * 3.4 * trail, cy),
                               (cx - r * 3.2 * trail, cy + r * 0.1), (cx, cy + r * 0.85)], smooth=r * 0.4)
        ctx.new_path()
        tail(ctx)
        ctx.set_source(paint.linear(cx - r * 3.4 * trail, cy, cx, cy, [(0, halo, 0.0), (1, halo, 0.8)]))
        ctx.fill()
    paint.soft_disc(ctx, cx, cy, r * 1.7, halo, 0.75, core=0.25)
    paint.soft_disc(ctx, cx, cy, r, palette.mix(halo, core, 0.6), 1.0, core=0.55)
    paint.soft_disc(ctx, cx + r * 0.15, cy - r * 0.1, r * 0.55, core, 1.0, core=0.5)
    if sparkle:
        for i in range(4):
            a = sparkle + i * math.pi / 2
            spark(ctx, cx + r * 1.35 * math.cos(a), cy + r * 1.35 * math.sin(a), r * 0.4, halo, 0.9)


# Guards ------------------------------------------------------------------------------------------

GUARD_LIFT = 30.0   # the game centres guards a quarter of the fighter's height up: draw them higher


def guard_shape(kind, cx, cy, h):
    """The outline a class's guard takes, h tall."""
    w = h * 0.78
    if kind == "round":
        return shapes.circle(cx, cy, h / 2)
    if kind == "heater":
        return shapes.shield(cx, cy - h / 2, w, h)
    if kind == "hex":
        return shapes.regular(cx, cy, h / 2, 6, rotation=0, smooth=h * 0.04)
    if kind == "star":
        return shapes.star(cx, cy, h / 2, h * 0.3, 5, smooth=h * 0.05)
    if kind == "diamond":
        return shapes.polygon([(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)], smooth=h * 0.06)
    if kind == "sun":
        return shapes.star(cx, cy, h / 2, h * 0.4, 12, smooth=h * 0.02)
    if kind == "tall":
        return shapes.rounded_rect(cx - w * 0.35, cy - h / 2, w * 0.7, h, w * 0.3)
    if kind == "leaf":
        return shapes.polygon([(cx, cy - h / 2), (cx + w * 0.45, cy - h * 0.1), (cx, cy + h / 2), (cx - w * 0.45, cy - h * 0.1)],
                              smooth=h * 0.18)
    raise ValueError(kind)


def guard(canvas, light, t, kind, ready=False):
    """A guard between the fighters: the class's shield shape in light, its bright rim on the
    left (the side the blow comes from; the game mirrors it for the left-hand fighter), ripples
    spreading from where it is struck. `ready` draws only a faint outline."""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w / 2, canvas.h / 2 - GUARD_LIFT
    h = min(canvas.h - 2 * GUARD_LIFT - 10, canvas.w * 1.1) * (0.82 + 0.18 * min(1.0, t * 2))
    path = guard_shape(kind, cx, cy, h)
    if ready:
        glow_line(canvas, path, halo, 3.0, 3.0, 0.5)
        paint.stroke(ctx, path, (*halo, 0.45), 1.4)
        return
    fade = 1.0 if t < 0.75 else 0.65
    paint.glow(canvas, path, halo, h * 0.12, 0.6 * fade)
    paint.fill(ctx, path, paint.linear(cx - h * 0.45, cy, cx + h * 0.45, cy, [(0, core, 0.6 * fade), (0.45, halo, 0.25 * fade),
                                                                           (1, halo, 0.08 * fade)]))
    paint.stroke(ctx, path, (*palette.mix(halo, core, 0.6), 0.95 * fade), 2.4)
    paint.clipped(ctx, path, lambda: paint.stroke(ctx, shapes.transformed(path, dx=h * 0.06), (*core, 0.9 * fade), h * 0.05))
    # Where the blow lands: ripples on the left edge.
    for k in range(2):
        ring(ctx, cx - h * 0.3, cy, h * (0.12 + 0.18 * t + 0.12 * k), h * 0.035, core, (0.9 - 0.3 * k) * fade)
    spark(ctx, cx - h * 0.3, cy, h * (0.16 - 0.06 * t), core, fade)


def blade_spark(canvas, cx, cy, length, light):
    """A small blade of light pointing right, with a short trail."""
    halo, core = light
    streak(canvas.ctx, cx - length * 1.6, cy, cx, cy, halo, length * 0.35, 0.7)
    blade = shapes.polygon([(cx - length * 0.7, cy), (cx, cy - length * 0.22), (cx + length, cy), (cx, cy + length * 0.22)],
                           smooth=length * 0.05)
    inner = shapes.polygon([(cx - length * 0.4, cy), (cx, cy - length * 0.09), (cx + length * 0.8, cy),
                            (cx, cy + length * 0.09)])
    _halo_fill(canvas, blade, light, length * 0.3, 1.0, 1.0, inner)
    spark(canvas.ctx, cx + length * 0.2, cy, length * 0.45, halo, 0.9)


def slash(canvas, x0, y0, x1, y1, width, light, alpha=1.0):
    """One straight cut of light, pointed at both ends."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    outer = shapes.polygon([(x0, y0), (mx + nx, my + ny), (x1, y1), (mx - nx, my - ny)], smooth=width * 0.2)
    inner = shapes.polygon([(x0 + dx * 0.1, y0 + dy * 0.1), (mx + nx * 0.35, my + ny * 0.35), (x1 - dx * 0.1, y1 - dy * 0.1),
                            (mx - nx * 0.35, my - ny * 0.35)])
    _halo_fill(canvas, outer, light, width * 0.8, alpha, 1.0, inner)


def cross_slash(canvas, light, t):
    """A heavy cross-shaped slash: two cuts meeting in a flash, opening out."""
    ctx, cx, cy, R, fade = _burst(canvas, t, 0.5)
    flash(ctx, cx, cy, R * (0.55 + 0.35 * t), light, fade)
    reach = R * (0.6 + 0.35 * min(1.0, t * 1.5))
    for sign in (-1, 1):
        slash(canvas, cx - reach * 0.75, cy + sign * reach * 0.75, cx + reach * 0.75, cy - sign * reach * 0.75,
              R * (0.22 - 0.06 * t), light, fade)
    if t > 0:
        ring(ctx, cx, cy, R * (0.5 + 0.4 * t), R * 0.1, light[1], 0.8 * fade)
    particles(ctx, cx, cy, R * (0.42 + 0.3 * t), "shards", palette.mix(*light, 0.4), 8, R * 0.11, fade, phase=0.4)


# Projectiles -------------------------------------------------------------------------------------

def arrow(canvas, cx, cy, length, fletch=palette.LEAF, shaft=palette.LEATHER, head=palette.STEEL, trail=None, wobble=0.0):
    """A solid arrow flying right, centred on (cx, cy); `trail` (a light) streams behind it."""
    ctx = canvas.ctx
    x0, x1 = cx - length / 2, cx + length / 2
    if trail is not None:
        for k, dy in enumerate((-2.5, 0, 2.5)):
            streak(ctx, x0 - length * 0.5, cy + dy * (1 + wobble), x0 + length * 0.5, cy + dy * 0.3, trail[0], 2.6 - 0.5 * k, 0.8)
    paint.inked_line(ctx, shapes.polyline([(x0 + 3, cy), (x1 - 6, cy)]), shaft.base, 2.2, 0.9)
    tip = shapes.polygon([(x1 - 8, cy - 3.6), (x1, cy), (x1 - 8, cy + 3.6), (x1 - 6.5, cy)], smooth=0.5)
    paint.outlined(ctx, tip, paint.vertical(cy - 3.6, cy + 3.6, [(0, WHITE), (1, head.dark)]), 0.9)
    for sign in (-1, 1):
        vane = shapes.polygon([(x0 + 1, cy), (x0 - 2, cy + sign * (4.5 + wobble)), (x0 + 7, cy + sign * 1.5),
                               (x0 + 9, cy)], smooth=0.8)
        paint.outlined(ctx, vane, paint.vertical(cy - 5, cy + 5, [(0, fletch.light), (1, fletch.dark)]), 0.8)


def bolt(canvas, cx, cy, length, shaft=palette.SHADOW, head=palette.STEEL, vane=palette.SHOW_VIOLET, smoke=None, turn=0.0):
    """A solid crossbow bolt flying right: thick shaft, broad head, short vanes; `smoke` (a
    colour) trails grey-purple puffs behind it."""
    ctx = canvas.ctx
    x0, x1 = cx - length / 2, cx + length / 2
    if smoke is not None:
        for k in range(6):
            x = x0 - 2 - k * length * 0.12
            paint.soft_disc(ctx, x, cy + math.sin(turn + k * 1.3) * 2.0, 4.0 + k * 0.8, smoke, 0.55 - k * 0.07, core=0.3)
    paint.inked_line(ctx, shapes.polyline([(x0 + 2, cy), (x1 - 7, cy)]), shaft.base, 3.0, 0.9)
    paint.stroke(ctx, shapes.polyline([(x0 + 3, cy - 0.6), (x1 - 8, cy - 0.6)]), (*shaft.light, 0.8), 0.8)
    tip = shapes.polygon([(x1 - 9, cy - 4.2), (x1, cy), (x1 - 9, cy + 4.2), (x1 - 7, cy)], smooth=0.5)
    paint.outlined(ctx, tip, paint.vertical(cy - 4, cy + 4, [(0, WHITE), (1, head.dark)]), 0.9)
    for sign in (-1, 1):
        v = shapes.polygon([(x0, cy), (x0 + 1, cy + sign * 4.2), (x0 + 7, cy + sign * 1.2), (x0 + 7, cy)], smooth=0.5)
        paint.outlined(ctx, v, vane.base, 0.8)


def card(canvas, cx, cy, size, turn, light, suit=palette.HEART):
    """A playing card of light spinning through the air, sparkles trailing it."""
    ctx = canvas.ctx
    halo, core = light
    for i in range(5):
        spark(ctx, cx - size * (0.9 + i * 0.4), cy + math.sin(i * 1.7 + turn) * size * 0.3, size * (0.26 - i * 0.04), halo,
              0.9 - i * 0.15)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(turn)
    ctx.scale(max(0.25, abs(math.cos(turn * 0.7))), 1.0)
    face = shapes.rounded_rect(-size * 0.36, -size * 0.5, size * 0.72, size, size * 0.1)
    paint.glow(canvas, face, halo, size * 0.25, 0.9)
    paint.fill(ctx, face, (*core, 0.95))
    paint.stroke(ctx, shapes.rounded_rect(-size * 0.3, -size * 0.44, size * 0.6, size * 0.88, size * 0.08), (*halo, 0.9), 1.0)
    paint.fill(ctx, shapes.heart(0, 0, size * 0.42), (*suit.light, 0.95))
    ctx.restore()


def shock_cone(canvas, light, k):
    """A spear thrust's shock wave: a bright point with bow waves opening behind it."""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w * 0.72, canvas.h / 2
    waves(ctx, cx, cy, [canvas.h * (0.2 + 0.14 * i + 0.05 * k) for i in range(3)], 0.9, (3.2, 2.4, 1.6), light,
          lead=0.9, mix=(0.5, 0.15), alpha=(0.9, 0.22))
    streak(ctx, canvas.w * 0.05, cy, cx, cy, halo, canvas.h * 0.16, 0.8)
    streak(ctx, canvas.w * 0.2, cy, cx, cy, core, canvas.h * 0.06, 1.0)
    spark(ctx, cx + 2, cy, canvas.h * 0.22, halo, 1.0)


def ice_shard(canvas, cx, cy, length, light, turn=0.0):
    """A splinter of ice flying right."""
    halo, core = light
    streak(canvas.ctx, cx - length * 1.4, cy, cx - length * 0.3, cy, halo, length * 0.22, 0.6)
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(turn)
    s = length / 2
    path = shapes.polygon([(-s, 0), (-s * 0.2, -s * 0.34), (s, -s * 0.08), (s * 1.05, 0), (s, s * 0.08), (-s * 0.2, s * 0.34)])
    inner = shapes.polygon([(-s * 0.6, 0), (-s * 0.1, -s * 0.14), (s * 0.8, 0), (-s * 0.1, s * 0.14)])
    _halo_fill(canvas, path, light, s * 0.35, 1.0, 1.0, inner)
    ctx.restore()
    for i in range(3):
        spark(ctx, cx - length * (0.6 + 0.35 * i), cy + (i - 1) * length * 0.22, length * 0.12, halo, 0.8 - 0.2 * i)


def glint_shard(canvas, cx, cy, size, turn, light):
    """A mirror shard tumbling through the air, flashing where it catches the light."""
    halo, core = light
    ctx = canvas.ctx
    streak(ctx, cx - size * 3.2, cy, cx - size * 0.4, cy, halo, size * 0.35, 0.6)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(turn)
    path = shapes.polygon([(0, -size), (size * 0.5, -size * 0.1), (size * 0.15, size), (-size * 0.45, size * 0.15)])
    paint.glow(canvas, path, halo, size * 0.4, 0.9)
    paint.fill(ctx, path, paint.linear(-size, -size, size, size, [(0, core, 1.0), (0.5, halo, 0.6), (1, core, 0.9)]))
    ctx.restore()
    spark(ctx, cx + size * 0.2, cy - size * 0.3, size * 0.9, core, 1.0, rotation=turn * 0.3)


def ember_flick(canvas, light, k):
    """A flick of burning ash: glowing flakes streaking right."""
    ctx = canvas.ctx
    halo, core = light
    cy = canvas.h / 2
    for i in range(7):
        x = canvas.w * (0.35 + 0.09 * i) + k * 2
        y = cy + math.sin(i * 2.1 + k) * canvas.h * 0.22
        streak(ctx, x - canvas.w * 0.3, y + 1, x, y, halo, 2.2, 0.6)
        _ember(ctx, x, y, 3.2 + (i % 3), 0, halo, 0.95)
    paint.soft_disc(ctx, canvas.w * 0.82, cy, canvas.h * 0.3, halo, 0.7, core=0.2)
    paint.soft_disc(ctx, canvas.w * 0.82, cy, canvas.h * 0.14, core, 1.0, core=0.3)


def wind_arrow(canvas, light, k):
    """An arrow of light wrapped in a spiral of wind."""
    ctx = canvas.ctx
    halo, core = light
    cy = canvas.h / 2
    x1 = canvas.w * 0.9
    head = shapes.polygon([(x1 - 12, cy - 6), (x1, cy), (x1 - 12, cy + 6), (x1 - 9, cy)])
    _halo_fill(canvas, head, light, 4, 1.0)
    streak(ctx, canvas.w * 0.05, cy, x1 - 8, cy, core, 2.4, 1.0)
    streak(ctx, canvas.w * 0.1, cy, x1 - 8, cy, halo, 6.0, 0.6)
    for i in range(4):
        x = canvas.w * (0.22 + 0.17 * i) + k * 3
        ctx.new_path()
        ctx.save()
        ctx.translate(x, cy)
        ctx.scale(0.45, 1.0)
        ctx.arc(0, 0, canvas.h * 0.3, -math.pi / 2 + k, math.pi * 0.9 + k)
        ctx.restore()
        ctx.set_source_rgba(*palette.mix(halo, core, 0.3), 0.75)
        ctx.set_line_width(1.6)
        ctx.stroke()


def star_orb(canvas, light, k):
    """A ball of violet light with a star turning in its heart."""
    cx, cy = canvas.w * 0.62, canvas.h / 2
    r = canvas.h * 0.22
    orb(canvas, cx, cy, r, light, 0.8, sparkle=k * 0.5)
    paint.fill(canvas.ctx, shapes.star(cx, cy, r * 0.85, r * 0.38, 5, rotation=-math.pi / 2 + k * 0.6), (*WHITE, 0.95))


def rune(canvas, light, k):
    """A spinning rune of red light: a ring with a pointed glyph inside."""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w * 0.6, canvas.h / 2
    r = canvas.h * 0.32
    streak(ctx, cx - r * 3, cy, cx - r, cy, halo, r * 0.5, 0.6)
    paint.soft_disc(ctx, cx, cy, r * 1.4, halo, 0.6, core=0.2)
    ring(ctx, cx, cy, r, r * 0.22, core, 1.0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(k * 0.8)
    glyph = shapes.polyline([(-r * 0.45, -r * 0.5), (r * 0.5, 0), (-r * 0.45, r * 0.5), (-r * 0.1, 0), (-r * 0.45, -r * 0.5)])
    paint.stroke(ctx, glyph, (*halo, 0.9), r * 0.3)
    paint.stroke(ctx, glyph, (*core, 1.0), r * 0.12)
    ctx.restore()


def frost_orb(canvas, light, k):
    """An orb of frost with a trail that freezes into crystals behind it."""
    cx, cy = canvas.w * 0.68, canvas.h / 2
    r = canvas.h * 0.22
    orb(canvas, cx, cy, r, light, 0.9)
    ctx = canvas.ctx
    for i in range(4):
        x = cx - r * (1.6 + i * 0.9)
        y = cy + (1 if (i + k) % 2 else -1) * r * 0.55
        paint.fill(ctx, shapes.star(x, y, r * (0.55 - 0.08 * i), r * 0.14, 6, rotation=k), (*light[1], 0.9 - 0.15 * i))
    paint.fill(ctx, shapes.star(cx, cy, r * 0.7, r * 0.18, 6, rotation=0.3 + k * 0.5), (*WHITE, 0.9))


def shadow_bolt(canvas, light, k):
    """A bolt of smoky shadow: a dark-cored dart of purple light with curling wisps."""
    ctx = canvas.ctx
    halo, core = light
    cy = canvas.h / 2
    x1 = canvas.w * 0.88
    for i in range(5):
        x = x1 - canvas.w * (0.2 + 0.12 * i)
        paint.soft_disc(ctx, x, cy + math.sin(i * 1.9 + k * 2) * canvas.h * 0.12, canvas.h * (0.2 + 0.02 * i), halo,
                        0.55 - 0.08 * i, core=0.2)
    dart = shapes.polygon([(canvas.w * 0.3, cy), (x1 - 12, cy - canvas.h * 0.18), (x1, cy), (x1 - 12, cy + canvas.h * 0.18)],
                          smooth=2)
    _halo_fill(canvas, dart, light, 4, 1.0)
    paint.fill(ctx, shapes.polygon([(canvas.w * 0.45, cy), (x1 - 10, cy - canvas.h * 0.07), (x1 - 3, cy),
                                    (x1 - 10, cy + canvas.h * 0.07)]), (*core, 0.9))


def gold_sphere(canvas, light, k):
    """A sphere of golden light ringed by short rays."""
    ctx = canvas.ctx
    cx, cy = canvas.w * 0.6, canvas.h / 2
    r = canvas.h * 0.24
    rays(ctx, cx, cy, r * 2.1, light[0], 12, 0.3, 0.8, phase=k * 0.26)
    orb(canvas, cx, cy, r, light, 0.7)
    ring(ctx, cx, cy, r * 1.25, r * 0.15, light[1], 0.8)


def flake_orb(canvas, light, k, glass=palette.SILVER):
    """A teal orb with mirror flakes circling it."""
    cx, cy = canvas.w * 0.6, canvas.h / 2
    r = canvas.h * 0.2
    orb(canvas, cx, cy, r, light, 0.8)
    for i in range(5):
        a = k * 0.6 + i * 2 * math.pi / 5
        glint_flake(canvas, cx + r * 1.7 * math.cos(a), cy + r * 1.1 * math.sin(a), r * 0.42, a, light)


def glint_flake(canvas, x, y, s, a, light):
    halo, core = light
    path = shapes.polygon([(x + s * math.cos(a), y + s * math.sin(a)), (x + s * 0.4 * math.cos(a + 1.6), y + s * 0.4 * math.sin(a + 1.6)),
                           (x - s * math.cos(a), y - s * math.sin(a)), (x + s * 0.4 * math.cos(a - 1.6), y + s * 0.4 * math.sin(a - 1.6))])
    paint.fill(canvas.ctx, path, (*core, 0.95))
    paint.soft_disc(canvas.ctx, x, y, s * 1.2, halo, 0.5)


def pulse(canvas, light, k):
    """A shock pulse: nested arcs of light rolling forward."""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w * 0.45, canvas.h / 2
    waves(ctx, cx, cy, [canvas.h * (0.16 + 0.1 * i + 0.03 * k) for i in range(3)], 1.0,
          [canvas.h * (0.09 - 0.02 * i) for i in range(3)], light)
    paint.soft_disc(ctx, cx, cy, canvas.h * 0.3, halo, 0.7, core=0.2)
    paint.soft_disc(ctx, cx, cy, canvas.h * 0.14, core, 1.0, core=0.3)


def fireball(canvas, light, k):
    """A ball of fire with flames streaming back."""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w * 0.68, canvas.h / 2
    r = canvas.h * 0.24
    for i in range(5):
        dy = (i - 2) * r * 0.35
        length = r * (3.2 - abs(i - 2) * 0.7) * (1.0 + 0.12 * ((i + k) % 2))
        tongue = shapes.polygon([(cx, cy + dy - r * 0.45), (cx - length, cy + dy * 1.3 + math.sin(i + k * 2) * 2),
                                 (cx, cy + dy + r * 0.45)], smooth=r * 0.3)
        ctx.new_path()
        tongue(ctx)
        ctx.set_source(paint.linear(cx - length, cy, cx, cy, [(0, halo, 0.0), (0.6, halo, 0.7), (1, core, 0.9)]))
        ctx.fill()
    orb(canvas, cx, cy, r, light, 0.0)
    for i in range(3):
        _ember(ctx, cx - r * (1.8 + i), cy + (i - 1) * r * 0.9 + k, 2.2, 0, halo, 0.9)


# Skills ------------------------------------------------------------------------------------------

def spiral_thrust(canvas, light, k):
    """A thrust of light with a spiral winding round it, its point to the right."""
    ctx = canvas.ctx
    halo, core = light
    cy = canvas.h / 2
    x0, x1 = canvas.w * 0.04, canvas.w * (0.76 + 0.05 * k)
    lance = shapes.polygon([(x0, cy - canvas.h * 0.08), (x1 - canvas.h * 0.3, cy - canvas.h * 0.16), (x1, cy),
                            (x1 - canvas.h * 0.3, cy + canvas.h * 0.16), (x0, cy + canvas.h * 0.08)], smooth=2)
    core_path = shapes.polygon([(x0 + canvas.w * 0.1, cy - canvas.h * 0.03), (x1 - canvas.h * 0.25, cy - canvas.h * 0.06),
                                (x1 - 3, cy), (x1 - canvas.h * 0.25, cy + canvas.h * 0.06), (x0 + canvas.w * 0.1, cy + canvas.h * 0.03)])
    _halo_fill(canvas, lance, light, canvas.h * 0.12, 1.0, 1.0, core_path)
    amp = canvas.h * 0.3
    for strand in (0, math.pi):
        pts = []
        for i in range(60):
            u = i / 59
            x = x0 + (x1 - x0) * u
            pts.append((x, cy + amp * (1 - u * 0.85) * math.sin(u * 5 * math.pi + strand + k * 1.2)))
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.set_source(paint.linear(x0, 0, x1, 0, [(0, halo, 0.0), (0.5, halo, 0.8), (1, core, 1.0)]))
        ctx.set_line_width(2.6)
        ctx.stroke()
    spark(ctx, x1 - 2, cy, canvas.h * 0.24, halo, 1.0)


def swirl_orb(canvas, light, k):
    """An orb of light whose arms swirl round it, turning from frame to frame."""
    ctx, cx, cy, R, _ = _burst(canvas, 0, 0)
    halo, core = light
    paint.soft_disc(ctx, cx, cy, R, halo, 0.6, core=0.15)
    for arm in range(3):
        pts = []
        for i in range(40):
            u = i / 39
            a = arm * 2 * math.pi / 3 + k * 0.7 + u * 3.4
            r = R * (0.2 + 0.6 * u)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.set_source_rgba(*palette.mix(halo, core, 0.5), 0.85)
        ctx.set_line_width(R * 0.1)
        ctx.stroke()
        spark(ctx, *pts[-1], R * 0.14, core, 0.9)
    paint.soft_disc(ctx, cx, cy, R * 0.42, core, 1.0, core=0.45)
    paint.fill(ctx, shapes.star(cx, cy, R * 0.3, R * 0.13, 5, rotation=k), (*WHITE, 0.95))


def confusion(canvas, k, ramp=palette.SHOW_VIOLET, stars=palette.SKILL):
    """Stars and question marks circling over a dazed head. Six marks (star, ?, star, ?…) a third
    of a turn apart step a ninth of a turn a frame, so the third frame leads back to the first."""
    ctx = canvas.ctx
    cx, cy = canvas.w / 2, canvas.h * 0.55
    rx, ry = canvas.w * 0.38, canvas.h * 0.26
    marks = []
    for i in range(6):
        a = i * math.pi / 3 + k * 2 * math.pi / 9
        marks.append((math.sin(a), a, i))
    for depth, a, i in sorted(marks):           # far marks first
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        s = canvas.h * (0.2 + 0.06 * math.sin(a))
        if i % 2 == 0:
            body = shapes.star(x, y, s * 0.55, s * 0.26, 5, smooth=0.4)
            paint.outlined(ctx, body, paint.vertical(y - s * 0.5, y + s * 0.5, [(0, stars.light), (1, stars.base)]), 0.9)
            paint.gloss(ctx, body, y - s * 0.5, y, 0.5)
        else:
            question_mark(ctx, x, y, s, ramp)


def question_mark(ctx, x, y, s, ramp):
    def hook(ctx):
        ctx.arc(x, y - s * 0.2, s * 0.22, math.pi * 1.05, math.pi * 2.3)
        ctx.curve_to(x + s * 0.02, y + s * 0.02, x, y + s * 0.04, x, y + s * 0.14)
    paint.inked_line(ctx, hook, ramp.light, s * 0.16, 0.9)
    paint.outlined(ctx, shapes.circle(x, y + s * 0.34, s * 0.09), ramp.light, 0.8)


def bleed(canvas, k, ramp=palette.BLOOD):
    """A fresh cut that bleeds: a dark gash with a wet red edge, blood running from it in drips
    that stretch, let go as drops and splash below, lower in each frame (k = 0, 1, 2)."""
    ctx = canvas.ctx
    w, h = canvas.w, canvas.h
    ink = palette.darker(ramp.dark, 0.35)
    gash = shapes.polygon([(w * 0.16, h * 0.2), (w * 0.55, h * 0.35), (w * 0.86, h * 0.55), (w * 0.52, h * 0.41)], smooth=1.5)
    paint.outlined(ctx, gash, ramp.dark, 0.9, ink=ink)
    paint.stroke(ctx, shapes.polyline([(w * 0.24, h * 0.245), (w * 0.55, h * 0.37), (w * 0.78, h * 0.51)]), ramp.light, 0.9)
    for i, (x, y0) in enumerate(((0.33, 0.3), (0.55, 0.38), (0.72, 0.47))):
        r = h * (0.062 - 0.008 * i)
        # The drip runs down from the cut; from the second frame the drop has let go of it.
        run = h * (0.1 + 0.14 * k + 0.04 * i)
        trail_end = y0 * h + (run if k == 0 else run * 0.35)
        paint.inked_line(ctx, shapes.polyline([(w * x, y0 * h), (w * x, trail_end)]), ramp.base, r * (0.9 - 0.2 * k), 0.5,
                         ink=ink)
        if k == 0:
            drop(ctx, w * x, y0 * h + run, r * 1.05, ramp, ink)
        else:
            drop(ctx, w * x, y0 * h + run + r * 1.5, r * (1 - 0.1 * k), ramp, ink)
    if k > 0:
        for x, y in ((0.3, 0.88), (0.64, 0.9)):
            splash(ctx, w * x, h * y, h * 0.045 * (0.6 + 0.4 * k), ramp, ink)


def drop(ctx, x, y, r, ramp, ink=INK):
    """A drop of liquid falling: pointed on top, round below, with a wet highlight."""
    path = shapes.polygon([(x, y - r * 2.3), (x + r, y - r * 0.1), (x, y + r), (x - r, y - r * 0.1)], smooth=r * 0.75)
    paint.outlined(ctx, path, paint.vertical(y - r * 2, y + r, [(0, ramp.light), (0.5, ramp.base), (1, ramp.dark)]), 0.6,
                   ink=ink)
    paint.fill(ctx, shapes.ellipse(x - r * 0.35, y - r * 0.35, r * 0.2, r * 0.32), (*WHITE, 0.85))


def splash(ctx, x, y, r, ramp, ink=INK):
    """A splash where drops land: a flat pool with droplets thrown round it."""
    paint.outlined(ctx, shapes.ellipse(x, y, r * 1.6, r * 0.55), ramp.base, 0.5, ink=ink)
    for dx, dy, s in ((-2.2, -0.9, 0.32), (2.1, -1.1, 0.28), (0.4, -1.6, 0.22)):
        paint.outlined(ctx, shapes.circle(x + dx * r, y + dy * r, s * r), ramp.base, 0.4, ink=ink)
    paint.fill(ctx, shapes.ellipse(x - r * 0.5, y - r * 0.15, r * 0.5, r * 0.12), (*WHITE, 0.5))


def vortex(canvas, light, k):
    """A vortex of frost that pulls motes out of the foe and streams them right (to the wizard,
    drawn as the right-hand fighter; the game mirrors it for the left)."""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w * 0.36, canvas.h / 2
    R = canvas.h * 0.42
    paint.soft_disc(ctx, cx, cy, R * (0.8 + 0.15 * k), halo, 0.55, core=0.1)
    for arm in range(4):
        pts = []
        for i in range(36):
            u = i / 35
            a = arm * math.pi / 2 - k * 0.9 - u * 4.0
            r = R * (0.95 - 0.8 * u)
            pts.append((cx + r * math.cos(a), cy + r * 0.7 * math.sin(a)))
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.set_source_rgba(*palette.mix(halo, core, 0.4), 0.8)
        ctx.set_line_width(2.4)
        ctx.stroke()
    paint.soft_disc(ctx, cx, cy, R * 0.3, core, 1.0, core=0.4)
    for i in range(7):
        u = ((i / 7) + k * 0.33) % 1.0
        x = cx + (canvas.w * 0.62) * u
        y = cy + math.sin(u * math.pi * 2 + i) * R * 0.35 * (1 - u)
        streak(ctx, x - 12, y, x, y, halo, 2.0, 0.7)
        paint.soft_disc(ctx, x, y, 3.4, halo, 0.9, core=0.3)
        paint.soft_disc(ctx, x, y, 1.5, core, 1.0)


def vital_ring(canvas, light, t):
    """A vital point struck: a ring with a bright centre and four ticks, closing in then flaring."""
    ctx, cx, cy, R, fade = _burst(canvas, t, 0.4)
    halo, core = light
    r = R * (0.75 - 0.3 * t) if t < 0.6 else R * 0.6
    flash(ctx, cx, cy, R * (0.4 + 0.5 * t), light, fade)
    ring(ctx, cx, cy, r, R * 0.14, halo, fade)
    ring(ctx, cx, cy, r, R * 0.05, core, fade)
    for i in range(4):
        a = i * math.pi / 2 + math.pi / 4
        x0, y0 = cx + r * 1.15 * math.cos(a), cy + r * 1.15 * math.sin(a)
        x1, y1 = cx + r * 1.6 * math.cos(a), cy + r * 1.6 * math.sin(a)
        streak(ctx, x1, y1, x0, y0, core, R * 0.07, fade)
    spark(ctx, cx, cy, R * (0.55 - 0.15 * t), core, 1.0)


def light_column(canvas, light, k, count):
    """A column of light rising from the ground through the fighter: it starts at the feet, fills,
    flares with sparkles overhead and fades. The game centres it on the fighter's middle."""
    ctx = canvas.ctx
    halo, core = light
    w, h = canvas.w, canvas.h
    ground = h / 2 + 65 - 4
    t = k / (count - 1)
    top = ground - (ground - 6) * min(1.0, (k + 1) / 2)
    fade = 1.0 if k < count - 1 else 0.55
    width = w * (0.22 + 0.1 * min(k, 2))
    beam = canvas.layer()
    b = beam.ctx
    b.rectangle(w / 2 - width, top, width * 2, ground - top)
    b.set_source(paint.linear(w / 2 - width, 0, w / 2 + width, 0, [(0, halo, 0.0), (0.5, halo, 0.65 * fade), (1, halo, 0.0)]))
    b.fill()
    b.rectangle(w / 2 - width * 0.35, top, width * 0.7, ground - top)
    b.set_source(paint.linear(w / 2 - width * 0.35, 0, w / 2 + width * 0.35, 0,
                              [(0, core, 0.0), (0.5, core, 0.9 * fade), (1, core, 0.0)]))
    b.fill()
    # The beam thins out upwards rather than stopping at the picture's edge.
    b.set_operator(cairo.OPERATOR_DEST_IN)
    b.set_source(paint.vertical(top, ground, [(0, WHITE, 0.0), (0.35, WHITE, 1.0), (1, WHITE, 1.0)]))
    b.paint()
    canvas.paint_layer(beam)
    paint.fill(ctx, shapes.ellipse(w / 2, ground, width * 1.3, 6), paint.radial(w / 2, ground, width * 1.3, [
        (0, core, fade), (1, halo, 0.0)]))
    for i in range(9):
        u = ((i * 0.37) + t * 0.5) % 1.0
        y = ground - (ground - top) * u
        x = w / 2 + math.sin(i * 2.3) * width * 0.8
        spark(ctx, x, y, 2.5 + (i % 3) * 1.5, halo, fade * (0.6 + 0.4 * (i % 2)))
    if k >= 2:
        rays(ctx, w / 2, h * 0.3, w * 0.45, halo, 12, 0.3, 0.7 * fade, phase=k * 0.2)
        flash(ctx, w / 2, h * 0.3, w * 0.26, light, fade)


def mirror_pane(canvas, light, k, glass=palette.SILVER):
    """A pane of mirror light that flashes up in front of the caster (drawn for a caster facing
    right) and turns a blow back: it rises, shines, and throws rebounding arcs to the right."""
    ctx = canvas.ctx
    halo, core = light
    w, h = canvas.w, canvas.h
    cx, cy = w * 0.36, h / 2
    grow = (0.55, 1.0, 1.0)[k]
    ph, pw = h * 0.8 * grow, w * 0.26
    pane = shapes.polygon([(cx - pw / 2, cy - ph / 2 + 4), (cx + pw / 2, cy - ph / 2), (cx + pw / 2, cy + ph / 2),
                           (cx - pw / 2, cy + ph / 2 - 4)], smooth=3)
    paint.glow(canvas, pane, halo, 6, 0.8)
    paint.fill(ctx, pane, paint.linear(cx - pw / 2, cy - ph / 2, cx + pw / 2, cy + ph / 2,
                                       [(0, halo, 0.45), (0.5, core, 0.7), (1, halo, 0.35)]))
    paint.stroke(ctx, pane, (*glass.light, 0.95), 2.2)
    paint.clipped(ctx, pane, lambda: streak(ctx, cx - pw, cy + ph * 0.4, cx + pw, cy - ph * 0.4, core, pw * 0.3, 0.9))
    if k >= 1:
        waves(ctx, cx + pw / 2, cy, [h * (0.12 + 0.08 * i) * (0.7 + 0.3 * k) for i in range(3)], 1.0, (2.6, 2.0, 1.4),
              light, mix=(0.5, 0.0), alpha=(0.95 * (1.0 if k == 1 else 0.7), 0.25 * (1.0 if k == 1 else 0.7)))
        spark(ctx, cx + pw / 2, cy, h * 0.12, core, 1.0)


def dome(canvas, light, k, count=3):
    """A shield dome of light over a fighter standing at the canvas's bottom centre (the game
    centres it on the fighter's middle); a band of shine travels round it and comes back to where
    it started, so the frames loop."""
    ctx = canvas.ctx
    halo, core = light
    w, h = canvas.w, canvas.h
    base = h / 2 + 65 - 3
    rx, ry = w * 0.46, base - 8

    def shell(ctx):
        ctx.new_sub_path()
        ctx.save()
        ctx.translate(w / 2, base)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
        ctx.restore()
        ctx.close_path()
    # The whole dome pulses once over the `count` frames.
    pulse = 0.8 + 0.2 * math.sin(2 * math.pi * k / count)
    paint.glow(canvas, shell, halo, 8, 0.3 * pulse)
    paint.fill(ctx, shell, paint.radial(w / 2, base, ry, [(0, halo, 0.0), (0.7, halo, 0.08 * pulse), (1, core, 0.4 * pulse)]))
    paint.stroke(ctx, shell, (*palette.mix(halo, core, 0.5), 0.9 * pulse), 2.4)
    phase = k / count
    for i in range(5):
        u = ((i / 5) + phase / 5) % 1.0
        a = math.pi * (1 + u)
        ctx.new_path()
        ctx.save()
        ctx.translate(w / 2, base)
        ctx.scale(rx * abs(math.cos(a)) + 0.01, ry)
        ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*halo, 0.35)
        ctx.set_line_width(1.2)
        ctx.stroke()
    for level in (0.35, 0.7):
        ctx.new_path()
        ctx.save()
        ctx.translate(w / 2, base - ry * level)
        ctx.scale(rx * math.sqrt(1 - level * level), 5)
        ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*halo, 0.4)
        ctx.set_line_width(1.2)
        ctx.stroke()
    # Three glints on the shell, each brightest in its own frame.
    for i, a in enumerate((1.25, 1.5, 1.75)):
        x, y = w / 2 + rx * 0.92 * math.cos(math.pi * a), base + ry * 0.9 * math.sin(math.pi * a)
        spark(ctx, x, y, h * (0.075 if i == k % count else 0.035), core, 0.95 if i == k % count else 0.5)
    paint.fill(ctx, shapes.ellipse(w / 2, base, rx, 5), paint.radial(w / 2, base, rx, [(0, core, 0.0), (0.8, halo, 0.35),
                                                                                      (1, halo, 0.0)]))


def meteor(canvas, light, k, rock=palette.SHADOW):
    """A burning rock heading down and right at 60 degrees, its fire streaming back up and left.
    (The game turns it 30 degrees towards its flight and mirrors it for the opponent.)"""
    ctx = canvas.ctx
    halo, core = light
    cx, cy = canvas.w * 0.55, canvas.h * 0.58
    heading = math.radians(60)
    back = (-math.cos(heading), -math.sin(heading))
    side = (-back[1], back[0])
    r = canvas.w * 0.16
    for i in range(5):
        off = (i - 2) * r * 0.38
        length = r * (3.6 - abs(i - 2) * 0.8) * (1 + 0.1 * ((i + k) % 2))
        base0 = (cx + side[0] * (off - r * 0.4), cy + side[1] * (off - r * 0.4))
        base1 = (cx + side[0] * (off + r * 0.4), cy + side[1] * (off + r * 0.4))
        tip = (cx + back[0] * length + side[0] * off * 1.3, cy + back[1] * length + side[1] * off * 1.3)
        ctx.new_path()
        shapes.polygon([base0, tip, base1], smooth=r * 0.3)(ctx)
        ctx.set_source(paint.linear(tip[0], tip[1], cx, cy, [(0, halo, 0.0), (0.6, halo, 0.75), (1, core, 0.95)]))
        ctx.fill()
    paint.soft_disc(ctx, cx, cy, r * 2.0, halo, 0.8, core=0.2)
    boulder = shapes.polygon([(cx + r * math.cos(a) * (0.85 + 0.15 * ((i * 5) % 3)), cy + r * math.sin(a) * (0.85 + 0.15 * ((i * 5) % 3)))
                              for i, a in enumerate([j * math.pi / 4 + k * 0.4 for j in range(8)])], smooth=r * 0.25)
    paint.fill(ctx, boulder, paint.radial(cx + r * 0.3, cy + r * 0.3, r * 1.2, [(0, core, 1.0), (0.5, halo, 0.9),
                                                                                (1, palette.mix(rock.base, halo, 0.5), 0.8)]))
    for i in range(4):
        e = (cx + back[0] * r * (2.2 + i * 0.7) + side[0] * (i - 1.5) * r * 0.9,
             cy + back[1] * r * (2.2 + i * 0.7) + side[1] * (i - 1.5) * r * 0.9)
        _ember(ctx, e[0], e[1], 2.6, 0, halo, 0.9)


def explosion(canvas, light, t):
    """A fiery explosion: a white-hot bloom, flame petals thrown out, embers flying."""
    ctx, cx, cy, R, fade = _burst(canvas, t, 0.5)
    halo, core = light
    paint.soft_disc(ctx, cx, cy, R * (0.7 + 0.3 * t), halo, 0.9 * fade, core=0.15)
    for i in range(9):
        a = i * 2 * math.pi / 9 + 0.3
        length = R * (0.5 + 0.35 * t) * (0.8 + 0.25 * (i % 3))
        petal = shapes.polygon([(cx + R * 0.18 * math.cos(a - 0.5), cy + R * 0.18 * math.sin(a - 0.5)),
                                (cx + length * math.cos(a), cy + length * math.sin(a)),
                                (cx + R * 0.18 * math.cos(a + 0.5), cy + R * 0.18 * math.sin(a + 0.5))], smooth=R * 0.08)
        ctx.new_path()
        petal(ctx)
        ctx.set_source(paint.radial(cx, cy, length, [(0, core, fade), (0.6, halo, 0.85 * fade), (1, halo, 0.0)]))
        ctx.fill()
    paint.soft_disc(ctx, cx, cy, R * (0.4 - 0.1 * t), core, fade, core=0.5)
    particles(ctx, cx, cy, R * (0.45 + 0.3 * t), "embers", palette.mix(halo, core, 0.3), 10, R * 0.09, fade, phase=0.2)
    if t > 0:
        ring(ctx, cx, cy, R * (0.55 + 0.35 * t), R * 0.1, core, 0.7 * fade)
