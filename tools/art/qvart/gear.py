"""What the fighters wear and hold, drawn on a posed `figure.Fig`.

Each piece here, called with its colours, returns gear for a `figure.Look`: a function of
(ctx, fig) drawn at one layer of the figure (see figure.py). Pieces that span layers (shields, long
hair, sleeve cuffs) return {layer: [functions]}; `wear` merges pieces into a look's gear, so a
character sheet lists its gear as data:

    gear = wear({"behind": [cape(palette.KNIGHT_BLUE)], "front_held": [broadsword()]}, shield(...))

Held weapons are drawn in the hand's own frame: the grip at the origin, x pointing along the
weapon (the pose's `weapon` angle). Headgear is drawn in head space: the head's centre at the
origin, x towards the face, y down, r the head's radius.
"""
import math

import cairo

from . import figure, paint, palette, shapes
from .figure import blob
from .palette import INK, WHITE

OW = figure.OUTLINE


def _across(ramp, half):
    """A gradient across a part lying along x (light above, dark below)."""
    return paint.vertical(-half, half, [(0, ramp.light), (0.45, ramp.base), (1, ramp.dark)])


def _bar(ctx, x0, x1, half, ramp, shine=0.35):
    path = shapes.rounded_rect(x0, -half, x1 - x0, half * 2, min(half, 1.6))
    paint.outlined(ctx, path, _across(ramp, half), OW)
    if shine:
        paint.gloss(ctx, path, -half, 0, shine)
    return path


def _local(fig, point):
    """A canvas point in the frame of the near hand's weapon."""
    d = (point[0] - fig.hands[1][0], point[1] - fig.hands[1][1])
    return figure.rotate(d, -fig.pose.weapon)


def _head_piece(paint_piece):
    """Gear drawn in head space: paint_piece(ctx, r, fig) with r the head's radius."""
    def draw(ctx, fig):
        with fig.in_head() as c:
            paint_piece(c, fig.build.head, fig)
    return draw


def _torso_piece(paint_piece):
    """Gear drawn in torso space: paint_piece(ctx, build, fig)."""
    def draw(ctx, fig):
        with fig.in_torso() as c:
            paint_piece(c, fig.build, fig)
    return draw


# Held weapons ----------------------------------------------------------------------------------

def blade(ctx, x0, length, width, metal, leaf=0.0):
    """A straight blade from x0 along x; leaf > 0 widens it towards the point (a gladius)."""
    w = width / 2
    tip = x0 + length
    path = shapes.polygon([(x0, -w), (x0 + length * 0.6, -w * (1 + leaf)), (tip - width * 0.9, -w * (0.95 + leaf * 0.6)),
                           (tip, 0), (tip - width * 0.9, w * (0.95 + leaf * 0.6)), (x0 + length * 0.6, w * (1 + leaf)),
                           (x0, w)], smooth=width * 0.12)
    paint.outlined(ctx, path, _across(palette.Ramp(WHITE, metal.light, metal.dark), w), OW)
    paint.stroke(ctx, shapes.polyline([(x0 + 2, 0.6), (tip - width * 1.2, 0.4)]), (*metal.dark, 0.55), width * 0.16)
    paint.stroke(ctx, shapes.polyline([(x0 + 2, -w * 0.55), (tip - width * 1.3, -w * 0.5)]), (*WHITE, 0.8), width * 0.12)
    return path


def hilt(ctx, grip, guard_half, metal, wrap=palette.LEATHER):
    """Grip from -grip to a little past the hand, a cross-guard and a round pommel."""
    _bar(ctx, -grip, 4.5, 2.1, wrap, 0)
    paint.outlined(ctx, shapes.circle(-grip - 1.5, 0, 3.1), paint.radial(-grip - 2.3, -1, 3.5, [(0, metal.light), (1, metal.dark)]), OW)
    guard = shapes.rounded_rect(4.2, -guard_half, 3.8, guard_half * 2, 1.7)
    paint.outlined(ctx, guard, paint.linear(4, 0, 8, 0, [(0, metal.light), (1, metal.dark)]), OW)


def broadsword(metal=palette.STEEL, trim=palette.GOLD, length=44):
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            hilt(c, 7.5, 8.5, trim)
            blade(c, 8, length, 7.6, metal)
        fig.tip = fig.weapon_point(8 + length * 0.8)
    return draw


def gladius(metal=palette.STEEL, trim=palette.BRONZE, length=29):
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            hilt(c, 6.5, 6.0, trim)
            blade(c, 8, length, 8.4, metal, leaf=0.22)
        fig.tip = fig.weapon_point(8 + length * 0.7)
    return draw


def pike(shaft=palette.DARK_WOOD, metal=palette.STEEL, tassel=palette.CRIMSON, behind=38, ahead=46):
    """A long spear held in both hands; its head (and a tassel) at the far end."""
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            _bar(c, -behind, ahead + 2, 2.2, shaft, 0.3)
            paint.outlined(c, shapes.rounded_rect(-behind - 1, -2.6, 4, 5.2, 1.2), metal.base, OW)
            head = shapes.polygon([(ahead, -3.6), (ahead + 7, -5.2), (ahead + 20, 0), (ahead + 7, 5.2), (ahead, 3.6)], smooth=1.4)
            paint.outlined(c, head, _across(palette.Ramp(WHITE, metal.light, metal.dark), 5.2), OW)
            paint.stroke(c, shapes.polyline([(ahead + 2, 0), (ahead + 16, 0)]), (*metal.dark, 0.5), 0.9)
            collar = shapes.rounded_rect(ahead - 3.5, -3.2, 5, 6.4, 1.5)
            paint.outlined(c, collar, _across(palette.GOLD, 3.2), OW)
            for k, dy in enumerate((-1.5, 0.8, 3.0)):
                strand = shapes.polyline([(ahead - 2, dy * 0.5), (ahead - 8 - k * 2, 5 + dy), (ahead - 11 - k, 9 + dy)])
                paint.inked_line(c, strand, tassel.base, 2.2, 0.8)
        fig.tip = fig.weapon_point(ahead + 12)
    return draw


def frost_staff(shaft=palette.DARK_WOOD, band=palette.SILVER, ice=palette.FROST, behind=36, ahead=44):
    """A tall staff whose forked head holds a crystal of ice."""
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            paint.soft_disc(c, ahead + 12, 0, 16, ice.light, 0.55)
            _bar(c, -behind, ahead, 2.4, shaft, 0.3)
            for x in (-behind + 3, ahead - 4):
                paint.outlined(c, shapes.rounded_rect(x - 1.8, -2.9, 3.6, 5.8, 1.2), _across(band, 2.9), OW)
            for sign in (-1, 1):
                prong = shapes.polyline([(ahead - 2, sign * 1.5), (ahead + 4, sign * 6.5), (ahead + 9, sign * 5.5)])
                paint.inked_line(c, prong, band.base, 2.2, OW * 0.8)
            crystal = shapes.polygon([(ahead + 1, 0), (ahead + 7, -5), (ahead + 20, -3.6), (ahead + 25, 0),
                                      (ahead + 20, 3.6), (ahead + 7, 5)], smooth=0.6)
            paint.outlined(c, crystal, paint.linear(ahead, -5, ahead + 8, 5, [(0, WHITE), (0.5, ice.light), (1, ice.base)]), OW)
            paint.stroke(c, shapes.polyline([(ahead + 4, -0.5), (ahead + 22, -0.3)]), (*WHITE, 0.9), 1.0)
            paint.fill(c, shapes.star(ahead + 13, -1.5, 4.5, 0.9, 4, rotation=0.4), (*WHITE, 0.95))
        fig.tip = fig.weapon_point(ahead + 13)
    return draw


def wand(stick=palette.SHADOW, tip=palette.HAIR_WHITE, length=21):
    """A showman's wand: a black stick with white tips."""
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            _bar(c, -6, length, 1.8, stick, 0.5)
            for x0, x1 in ((-7, -3), (length - 5, length + 0.5)):
                _bar(c, x0, x1, 2.0, tip, 0.5)
        fig.tip = fig.weapon_point(length)
    return draw


def sun_mace(shaft=palette.DARK_WOOD, metal=palette.GOLD, gem=palette.SKILL, length=24):
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            _bar(c, -8, length, 2.2, shaft, 0.3)
            for x in (-8, length - 3):
                paint.outlined(c, shapes.rounded_rect(x - 1, -2.8, 4, 5.6, 1.2), _across(metal, 2.8), OW)
            cx = length + 6
            sun = shapes.star(cx, 0, 10.5, 6.8, 8, smooth=1.0)
            paint.outlined(c, sun, paint.radial(cx - 2, -3, 12, [(0, metal.light), (0.6, metal.base), (1, metal.dark)]), OW)
            paint.outlined(c, shapes.circle(cx, 0, 4.4), paint.radial(cx - 1.2, -1.5, 5, [(0, WHITE), (1, gem.base)]), OW * 0.8)
            paint.gloss(c, sun, -10.5, -2, 0.45)
        fig.tip = fig.weapon_point(length + 6)
    return draw


def crossbow(stock=palette.DARK_WOOD, metal=palette.STEEL, string=palette.HAIR_WHITE, bolt=True):
    """A crossbow held level: the stock along x, its steel prod across the front."""
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            loaded = bolt and "unloaded" not in fig.pose.extra
            span = 15

            def prod_path(ctx):
                ctx.move_to(9, -span)
                ctx.curve_to(14, -span * 0.6, 16.5, -span * 0.2, 16.5, 0)
                ctx.curve_to(16.5, span * 0.2, 14, span * 0.6, 9, span)
            nock = -3 if loaded else 12
            paint.stroke(c, shapes.polyline([(9, -span), (nock, 0), (9, span)]), (*INK, 0.9), 1.6)
            paint.stroke(c, shapes.polyline([(9, -span), (nock, 0), (9, span)]), string.light, 0.7)
            body = shapes.polygon([(-20, -2.6), (-4, -3.2), (18, -2.4), (18, 2.4), (-2, 2.8), (-6, 5.6), (-11, 5.6),
                                   (-13, 2.8), (-20, 3.6)], smooth=1.2)
            paint.outlined(c, body, _across(stock, 4), OW)
            paint.gloss(c, body, -3.2, 0, 0.3)
            paint.inked_line(c, prod_path, metal.base, 2.6, OW * 0.8)
            paint.outlined(c, shapes.rounded_rect(12.5, -3.6, 5, 7.2, 1.5), _across(metal, 3.6), OW * 0.8)
            if loaded:
                paint.inked_line(c, shapes.polyline([(-3, -3.6), (20, -3.6)]), palette.SHADOW.base, 1.8, 0.7)
                paint.outlined(c, shapes.polygon([(19, -5.8), (24.5, -3.6), (19, -1.4)]), metal.light, 0.8)
        fig.tip = fig.weapon_point(20)
    return draw


def bow(wood=palette.DARK_WOOD, string=palette.HAIR_WHITE, arrow=palette.LEATHER, fletch=palette.LEAF, half=24):
    """A short bow held out in the near hand; its string runs to the far hand while that hand
    draws it (pose extra "nocked" puts an arrow on the string)."""
    def draw(ctx, fig):
        with fig.at(fig.hands[1], fig.pose.weapon) as c:
            drawn = "drawn" in fig.pose.extra or "nocked" in fig.pose.extra
            pull = _local(fig, fig.hands[0]) if drawn else (-5.0, 0.0)
            bend = 3.0 + (8.0 if drawn else 0.0) * min(1.0, max(0.0, -pull[0] / 30))
            tips = [(-bend - 3, -half), (-bend - 3, half)]
            string_path = shapes.polyline([tips[0], (min(pull[0], -3.5), pull[1] if drawn else 0.0), tips[1]])
            paint.stroke(c, string_path, (*INK, 0.85), 1.5)
            paint.stroke(c, string_path, string.light, 0.7)
            if "nocked" in fig.pose.extra:
                shaft_from = pull[0]
                paint.inked_line(c, shapes.polyline([(shaft_from, pull[1]), (14, 0)]), arrow.base, 1.6, 0.7)
                paint.outlined(c, shapes.polygon([(13, -2.6), (19, 0), (13, 2.6)]), palette.STEEL.light, 0.8)
                paint.outlined(c, shapes.polygon([(shaft_from + 1, pull[1]), (shaft_from - 3, pull[1] - 3.2),
                                                  (shaft_from + 5, pull[1] - 1), (shaft_from + 5, pull[1] + 1),
                                                  (shaft_from - 3, pull[1] + 3.2)]), fletch.base, 0.7)

            def limbs(ctx):
                ctx.move_to(*tips[0])
                ctx.curve_to(-bend + 2, -half * 0.7, 3.5, -half * 0.35, 3.0, 0)
                ctx.curve_to(3.5, half * 0.35, -bend + 2, half * 0.7, *tips[1])
            paint.inked_line(c, limbs, wood.base, 4.0, OW)
            paint.stroke(c, limbs, (*wood.light, 0.8), 1.0)
            for sign in (-1, 1):
                fig.held.append((fig.held_point((3.0, 0.0)), fig.held_point((3.5, sign * half * 0.35))))
                fig.held.append((fig.held_point((3.5, sign * half * 0.35)), fig.held_point(tips[(sign + 1) // 2])))
            paint.outlined(c, shapes.rounded_rect(-0.5, -4.5, 5, 9, 2), _across(palette.LEATHER, 4.5), OW * 0.8)
    return draw


def grimoire(cover=palette.SHADOW, pages=palette.PARCHMENT, metal=palette.GOLD, flame=palette.EMBER, size=15):
    """An open book held flat on the near hand, burning (pose extra "blaze" makes the fire tall)."""
    def draw(ctx, fig):
        x, y = fig.hands[1]
        x += 3
        y -= 3.5
        s = size
        tilt = -8 if "tilted" not in fig.pose.extra else -28
        with fig.at((x, y), tilt) as c:
            back_cover = shapes.polygon([(-s * 0.9, -s * 0.18), (0, s * 0.12), (s * 0.9, -s * 0.18), (s * 0.95, s * 0.12),
                                         (0, s * 0.42), (-s * 0.95, s * 0.12)], smooth=1.2)
            blob(c, back_cover, cover, -s * 0.2, s * 0.42, 0, 0.2)
            for sign in (-1, 1):
                leaf = shapes.polygon([(0, s * 0.1), (sign * s * 0.82, -s * 0.22), (sign * s * 0.86, -s * 0.02),
                                       (0, s * 0.28)], smooth=0.8)
                paint.outlined(c, leaf, paint.vertical(-s * 0.22, s * 0.28, [(0, WHITE), (1, pages.dark)]), OW * 0.8)
                paint.fill(c, shapes.regular(sign * s * 0.45, -s * 0.02, s * 0.12, 4, smooth=0.3), (*flame.base, 0.9))
            for cx in (-s * 0.9, s * 0.9):
                paint.outlined(c, shapes.circle(cx, -s * 0.04, 1.8), metal.base, 0.7)
            tall = 1.7 if "blaze" in fig.pose.extra else 1.0
            fire(c, 0, -s * 0.05, s * 0.55, s * 0.95 * tall, flame)
    return draw


def fire(ctx, x, y, w, h, ramp=palette.EMBER):
    """A cartoon flame standing on (x, y): three tongues, lit from inside."""
    def tongue(cx, width, height, lean):
        return shapes.polygon([(cx - width, y), (cx - width * 0.9, y - height * 0.45), (cx + lean, y - height),
                               (cx + width * 0.8, y - height * 0.4), (cx + width, y)], smooth=width * 0.55)
    outer = shapes.union(tongue(x, w, h, -w * 0.35), tongue(x - w * 0.55, w * 0.5, h * 0.62, -w * 0.4),
                         tongue(x + w * 0.55, w * 0.5, h * 0.7, w * 0.2))
    paint.stroke(ctx, outer, INK, OW * 2)
    paint.fill(ctx, outer, paint.vertical(y - h, y, [(0, ramp.light), (0.5, ramp.base), (1, ramp.dark)]))
    paint.fill(ctx, tongue(x, w * 0.5, h * 0.6, -w * 0.1), paint.vertical(y - h * 0.6, y, [(0, WHITE), (1, ramp.light)]))


def mirror_shards(glass=palette.SILVER, tint=palette.TEAL, count=3, radius=13.0):
    """Mirror shards hovering round the near hand (pose `off` turns them) and a small mirror
    orb before its palm."""
    def draw(ctx, fig):
        hx, hy = fig.hands[1]
        for k in range(count):
            a = math.radians(fig.pose.off + k * 360 / count)
            x, y = hx + radius * math.cos(a), hy - 6 + radius * 0.7 * math.sin(a)
            shard(ctx, x, y, 5.5 - k * 0.6, math.degrees(a) * 0.5 + 20, glass, tint)
        bx, by = fig.hands[0]
        for k in range(2):
            a = math.radians(-fig.pose.off * 0.7 + 60 + k * 180)
            shard(ctx, bx + 9 * math.cos(a), by - 5 + 7 * math.sin(a), 4.0, 70 + k * 40, glass, tint)
        ox, oy = hx + 7, hy - 3
        orb = shapes.circle(ox, oy, 5.2)
        paint.outlined(ctx, orb, paint.radial(ox - 1.5, oy - 1.5, 6.5, [(0, WHITE), (0.4, tint.light), (1, tint.dark)]), OW)
        paint.stroke(ctx, shapes.ellipse(ox, oy, 8.2, 2.5), (*glass.light, 0.9), 1.1)
    return draw


def shard(ctx, x, y, size, degrees, glass=palette.SILVER, tint=palette.TEAL):
    """One floating mirror shard: a thin diamond of silver glass with a teal glint."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(degrees))
    s = size
    path = shapes.polygon([(0, -s * 1.3), (s * 0.55, -s * 0.1), (0.2 * s, s * 1.1), (-s * 0.5, s * 0.2)])
    paint.outlined(ctx, path, paint.linear(-s, -s, s, s, [(0, WHITE), (0.45, glass.base), (0.55, tint.light), (1, tint.dark)]),
                   OW * 0.8)
    paint.stroke(ctx, shapes.polyline([(-s * 0.1, -s * 0.8), (s * 0.2, s * 0.3)]), (*WHITE, 0.9), 0.7)
    ctx.restore()


# Shields -----------------------------------------------------------------------------------------

def round_shield(face=palette.KNIGHT_BLUE, rim=palette.STEEL, boss=palette.STEEL, radius=14.0, emblem="cross"):
    """A round shield strapped to the far forearm. It hangs behind the body, or, when the pose
    names "guard", is raised in front of everything."""
    def draw(ctx, fig):
        x, y = fig.hands[0]
        r = radius
        cx = x + (2 if "guard" in fig.pose.extra else -1)
        cy = y - 1
        outer = shapes.circle(cx, cy, r)
        paint.shadow(fig.canvas, outer, 1.0, 1.5, 1.5, 0.35)
        paint.outlined(ctx, outer, paint.radial(cx - r * 0.3, cy - r * 0.35, r * 1.3, [(0, rim.light), (0.6, rim.base),
                                                                                      (1, rim.dark)]), OW)
        inner = shapes.circle(cx, cy, r * 0.8)
        paint.fill(ctx, inner, paint.radial(cx - r * 0.25, cy - r * 0.3, r, [(0, face.light), (0.5, face.base), (1, face.dark)]))
        paint.stroke(ctx, inner, (*INK, 0.6), 0.9)
        if emblem == "cross":
            for dx, dy, w, h in ((-r * 0.12, -r * 0.62, r * 0.24, r * 1.24), (-r * 0.62, -r * 0.12, r * 1.24, r * 0.24)):
                paint.fill(ctx, shapes.rounded_rect(cx + dx, cy + dy, w, h, r * 0.06), (*palette.lighter(face.light, 0.6), 0.95))
        elif emblem == "rings":
            for k in (0.62, 0.42):
                paint.stroke(ctx, shapes.circle(cx, cy, r * k), (*rim.dark, 0.7), r * 0.06)
            for i in range(8):
                a = i * math.pi / 4
                paint.fill(ctx, shapes.circle(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), r * 0.055), rim.dark)
        b = shapes.circle(cx, cy, r * 0.24)
        paint.outlined(ctx, b, paint.radial(cx - r * 0.08, cy - r * 0.1, r * 0.3, [(0, WHITE), (1, boss.dark)]), OW * 0.8)
        paint.gloss(ctx, outer, cy - r, cy - r * 0.1, 0.35)
    return draw


def _guarded(draw, front):
    """Draws a shield at its layer: in front of everything while guarding, behind otherwise."""
    def at_layer(ctx, fig):
        if ("guard" in fig.pose.extra) == front:
            draw(ctx, fig)
    return at_layer


def shield(face=palette.KNIGHT_BLUE, rim=palette.STEEL, boss=palette.STEEL, radius=14.0, emblem="cross"):
    """The gear entries of a far-arm shield: {layer: [fn]} to merge into a look's gear."""
    draw = round_shield(face, rim, boss, radius, emblem)
    return {"back_over": [_guarded(draw, False)], "front_over": [_guarded(draw, True)]}


# Body wear ----------------------------------------------------------------------------------------

def cape(ramp, length=1.0, lining=None):
    """A cape from the shoulders flowing down behind the body; pose `cape` streams it back (-1)
    or swings it forward (1)."""
    def draw(ctx, fig):
        b = fig.build
        flow = fig.pose.cape
        top_back = fig.torso_point(-b.chest * 0.45, b.torso - 1)
        top_front = fig.torso_point(b.chest * 0.1, b.torso + 0.5)
        drop = (b.hip + b.torso - 8) * length
        hem_y = min(figure.GROUND - 4, fig.neck[1] + drop + flow * 6)
        hem_back = (fig.pelvis[0] - 18 - 10 * max(0.0, -flow) + 4 * max(0.0, flow), hem_y - 6 * max(0.0, -flow))
        hem_front = (fig.pelvis[0] - 2 + 6 * flow, hem_y + 1)

        def path(ctx):
            ctx.move_to(*top_front)
            ctx.curve_to(top_front[0] - 6, top_front[1] - 2, top_back[0] - 4, top_back[1], top_back[0] - 2, top_back[1] + 4)
            ctx.curve_to(top_back[0] - 6, top_back[1] + 18, hem_back[0] + 2, hem_back[1] - 14, *hem_back)
            ctx.curve_to(hem_back[0] + 5, hem_back[1] + 3, hem_front[0] - 8, hem_front[1] + 2, *hem_front)
            ctx.curve_to(hem_front[0] + 1, hem_front[1] - 15, top_front[0] + 2, top_front[1] + 12, *top_front)
            ctx.close_path()
        blob(ctx, path, ramp, top_back[1], hem_y, 0.1, 0.2)
        if lining is not None:
            fold = shapes.polyline([(hem_back[0] + 3, hem_back[1] - 2), (hem_front[0] - 6, hem_front[1] - 1)])
            paint.clipped(ctx, path, lambda: paint.stroke(ctx, fold, lining.base, 3))
    return draw


def tattered_cloak(ramp, length=1.0):
    """A long travelling cloak with a ragged hem, behind the body."""
    def draw(ctx, fig):
        b = fig.build
        flow = fig.pose.cape
        top_back = fig.torso_point(-b.chest * 0.45, b.torso - 1)
        top_front = fig.torso_point(b.chest * 0.15, b.torso + 1)
        hem_y = min(figure.GROUND - 3, fig.neck[1] + (b.hip + b.torso - 4) * length + flow * 4)
        x0 = fig.pelvis[0] - 22 - 10 * max(0.0, -flow)
        x1 = fig.pelvis[0] + 2 + 5 * flow
        teeth = 5
        pts = [top_front, top_back, (top_back[0] - 6, top_back[1] + 16)]
        for k in range(teeth + 1):
            t = k / teeth
            x = x0 + (x1 - x0) * t
            y = hem_y - 6 * max(0.0, -flow) * (1 - t) + (0 if k % 2 == 0 else -6)
            pts.append((x, y))
        pts.append((x1 + 2, fig.pelvis[1] - 6))
        path = shapes.polygon(pts, smooth=2.5)
        blob(ctx, path, ramp, top_back[1], hem_y, 0.15, 0.15)
    return draw


def quiver(leather=palette.LEATHER, fletch=palette.LEAF):
    """A quiver slung on the back, arrows showing over the far shoulder."""
    @_torso_piece
    def draw(c, b, fig):
        c.rotate(math.radians(-28))
        top, bottom = -b.torso - 6, -4
        for k, dx in enumerate((-2.6, 0.4, 3.2)):
            paint.inked_line(c, shapes.polyline([(dx - 8, top + 2), (dx - 8, top - 6 - k)]), palette.DARK_WOOD.base, 1.4, 0.7)
            paint.outlined(c, shapes.polygon([(dx - 8, top - 4 - k), (dx - 10.5, top - 10 - k), (dx - 5.5, top - 10 - k)],
                                             smooth=0.6), fletch.base, 0.7)
        body = shapes.rounded_rect(-14, top, 12, bottom - top, 4)
        blob(c, body, leather, top, bottom, 0.1, 0.25)
        paint.stroke(c, shapes.polyline([(-13.5, top + 4), (-2.5, top + 4)]), (*leather.dark, 0.8), 1.6)
    return draw


def coat_tails(ramp):
    """The two tails of a tailcoat hanging behind the legs."""
    def draw(ctx, fig):
        b = fig.build
        flow = fig.pose.cape
        root = fig.torso_point(-b.waist * 0.5, 3)
        for k, dx in enumerate((-5.0, 1.5)):
            end = (root[0] + dx - 6 - 6 * max(0.0, -flow), root[1] + 24 - 5 * max(0.0, -flow))
            path = shapes.polygon([(root[0] + dx + 3, root[1] - 2), (root[0] + dx + 8, root[1] + 2), (end[0] + 6, end[1]),
                                   (end[0], end[1] + 2), (root[0] + dx - 3, root[1] + 3)], smooth=2)
            blob(ctx, path, ramp, root[1], end[1], 0.15 + 0.1 * k, 0.15)
    return draw


def tabard(ramp, emblem=palette.GOLD, length=16.0):
    """A cloth panel over the chest and belly hanging below the belt, with a gold emblem."""
    @_torso_piece
    def draw(c, b, fig):
        w = b.waist * 0.42
        path = shapes.polygon([(-w, -b.torso + 2), (w + 2, -b.torso + 2), (w + 3, length - 2), (1, length + 2),
                               (-w - 1, length - 2)], smooth=2)
        blob(c, path, ramp, -b.torso, length, 0, 0.3)
        paint.outlined(c, shapes.shield(1, -b.torso + 7, 8, 10), paint.vertical(-b.torso + 7, -b.torso + 17,
                                                                                  [(0, emblem.light), (1, emblem.base)]), 0.8)
    return draw


def chest_plate(metal, lines=True):
    """Plate armour over the torso: a breastplate with a ridge and two lames at the belly."""
    @_torso_piece
    def draw(c, b, fig):
        plate = shapes.polygon([(-b.chest * 0.42, -b.torso + 2), (b.chest * 0.48, -b.torso + 2), (b.waist * 0.55, -6),
                                (-b.waist * 0.45, -6)], smooth=4)
        blob(c, plate, metal, -b.torso, -6, 0, 0.45)
        if lines:
            for y in (-4.5, -1.0):
                paint.stroke(c, shapes.polyline([(-b.waist * 0.48, y), (b.waist * 0.55, y)]), (*metal.dark, 0.7), 1.0)
    return draw


def pauldron(metal):
    """A rounded shoulder plate over the near arm."""
    def draw(ctx, fig):
        x, y = fig.shoulders[1]
        path = shapes.ellipse(x + 0.5, y + 1.5, 7.2, 6.0)
        blob(ctx, path, metal, y - 4.5, y + 7.5, 0, 0.5)
        paint.stroke(ctx, shapes.polyline([(x - 5.5, y + 4.0), (x + 6, y + 4.5)]), (*metal.dark, 0.7), 0.9)
    return draw


def far_pauldron(metal):
    def draw(ctx, fig):
        x, y = fig.shoulders[0]
        blob(ctx, shapes.ellipse(x - 0.5, y + 1.5, 6.5, 5.5), metal, y - 4, y + 7, 0.18, 0.3)
    return draw


def studded_stars(colour=palette.GOLD, count=4):
    """Small gold stars scattered on the coat."""
    @_torso_piece
    def draw(c, b, fig):
        for x, y in [(-4, -b.torso + 8), (5, -b.torso + 14), (-2, -8), (6, 2), (-7, 3)][:count]:
            paint.outlined(c, shapes.star(x, y, 3.2, 1.4, 5, smooth=0.3), colour.light, 0.6)
    return draw


def shirt_front(shirt=palette.VESTMENT, tie=palette.CRIMSON):
    """A white shirt front with a bow tie, for a tailcoat."""
    @_torso_piece
    def draw(c, b, fig):
        front = shapes.polygon([(0, -b.torso + 1), (b.chest * 0.38, -b.torso + 1), (b.waist * 0.4, -7), (3, -7)], smooth=2)
        blob(c, front, shirt, -b.torso, -7, 0, 0.2)
        y = -b.torso + 3
        tie_path = shapes.union(shapes.polygon([(5, y), (0.5, y - 2.6), (0.5, y + 2.6)], smooth=0.5),
                                shapes.polygon([(5, y), (9.5, y - 2.6), (9.5, y + 2.6)], smooth=0.5))
        paint.outlined(c, tie_path, tie.base, 0.7)
    return draw


def stole(ramp=palette.GOLD, sun=True):
    """A priest's stole: two gold bands down the front and a sun on the chest."""
    @_torso_piece
    def draw(c, b, fig):
        for x in (-1.5, 5.5):
            band = shapes.rounded_rect(x - 1.8, -b.torso + 1, 3.6, b.torso + 8, 1.5)
            blob(c, band, ramp, -b.torso, 8, 0, 0.3)
        if sun:
            s = shapes.star(2, -b.torso + 10, 5.5, 3.4, 8, smooth=0.4)
            blob(c, s, ramp, -b.torso + 4.5, -b.torso + 15.5, 0, 0.5)
    return draw


def front_trim(ramp, width=3.0):
    """A coloured trim down the front edge of a robe's top."""
    @_torso_piece
    def draw(c, b, fig):
        paint.clipped(c, figure.torso_shape(b),
                      lambda: paint.stroke(c, shapes.polyline([(b.chest * 0.28, -b.torso - 2), (b.waist * 0.25, b.tunic + 2)]),
                                           ramp.base, width))
    return draw


def strap(ramp=palette.LEATHER, buckle=palette.BRONZE):
    """A leather strap across the chest from the near shoulder to the far hip."""
    @_torso_piece
    def draw(c, b, fig):
        def band(ctx):
            ctx.move_to(b.chest * 0.4, -b.torso + 1)
            ctx.line_to(-b.waist * 0.5, -3)
        paint.clipped(c, figure.torso_shape(b), lambda: paint.inked_line(c, band, ramp.base, 4.2, 0.9))
        paint.outlined(c, shapes.circle(b.chest * 0.02, -b.torso * 0.48, 2.2), buckle.light, 0.7)
    return draw


def strip_skirt(ramp, trim=palette.BRONZE, length=11.0):
    """Leather strips hanging from the belt (an arena fighter's skirt)."""
    @_torso_piece
    def draw(c, b, fig):
        for k in range(5):
            x = -b.waist * 0.55 + k * b.waist * 0.28
            strip = shapes.rounded_rect(x - 2.4, 0, 4.8, length - abs(k - 2) * 0.8, 1.6)
            blob(c, strip, ramp, 0, length, 0.1 if k % 2 else 0, 0.2)
            paint.fill(c, shapes.rounded_rect(x - 2.4, length - abs(k - 2) * 0.8 - 2.4, 4.8, 2.4, 1), trim.base)
    return draw


def greaves(metal):
    """Metal plates on the shins."""
    def draw(ctx, fig):
        for i in (0, 1):
            k, a = fig.knees[i], fig.ankles[i]
            mid = ((k[0] * 0.4 + a[0] * 0.6), (k[1] * 0.4 + a[1] * 0.6))
            figure.limb(ctx, (k[0] * 0.85 + a[0] * 0.15, k[1] * 0.85 + a[1] * 0.15), mid, fig.build.leg * 1.15,
                        fig.build.leg * 1.05, metal, 0.18 if i == 0 else 0)
    return draw


def cuffs(ramp, size=5.0, arms=(0, 1)):
    """Wide sleeve cuffs at the wrists (robes); one function per arm layer."""
    def cuff(i):
        def draw(ctx, fig):
            if i not in arms:
                return
            e, h = fig.elbows[i], fig.hands[i]
            d = (h[0] - e[0], h[1] - e[1])
            length = math.hypot(*d) or 1
            u = (d[0] / length, d[1] / length)
            at = (h[0] - u[0] * 4.5, h[1] - u[1] * 4.5)
            with fig.at(at, math.degrees(math.atan2(u[1], u[0]))) as c:
                path = shapes.polygon([(-3.5, -fig.build.arm * 0.55), (2.5, -size), (3.5, size), (-3.5, fig.build.arm * 0.55)],
                                      smooth=1.4)
                blob(c, path, ramp, -size, size, 0.18 if i == 0 else 0, 0.3)
        return draw
    return {"back_arm": [cuff(0)], "front_arm": [cuff(1)]}


# Headgear --------------------------------------------------------------------------------------

def _dome(R, brow):
    """The part of a circle of radius R above the line y = brow (head space)."""
    a = math.asin(max(-0.99, min(0.99, brow / R)))

    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(0, 0, R, math.pi - a, 2 * math.pi + a)
        ctx.close_path()
    return path


def short_hair(ramp, fringe=True):
    """Short hair: a cap over the back and top of the head and a fringe on the brow."""
    @_head_piece
    def draw(c, r, fig):
        cap = shapes.polygon([(-1.02 * r, 0.25 * r), (-1.05 * r, -0.35 * r), (-0.6 * r, -0.92 * r), (0.2 * r, -1.08 * r),
                              (0.8 * r, -0.72 * r), (1.02 * r, -0.25 * r), (0.55 * r, -0.32 * r), (0.3 * r, -0.12 * r),
                              (0.12 * r, -0.36 * r), (-0.35 * r, -0.25 * r), (-0.55 * r, 0.38 * r)], smooth=r * 0.22)
        blob(c, cap, ramp, -1.08 * r, 0.4 * r, 0, 0.45)
    return draw


def long_hair(ramp):
    """Long hair falling down the back (behind the body) with a fringe on the brow; returns gear
    entries for both layers."""
    @_head_piece
    def back(c, r, fig):
        path = shapes.polygon([(-0.1 * r, -0.9 * r), (-1.05 * r, -0.5 * r), (-1.35 * r, 0.6 * r), (-1.25 * r, 1.9 * r),
                               (-0.55 * r, 2.05 * r), (-0.3 * r, 1.3 * r), (0.2 * r, 0.6 * r)], smooth=r * 0.3)
        blob(c, path, ramp, -0.9 * r, 2.05 * r, 0.1, 0.3)

    @_head_piece
    def front(c, r, fig):
        cap = shapes.polygon([(-1.08 * r, 0.55 * r), (-1.08 * r, -0.4 * r), (-0.6 * r, -0.95 * r), (0.25 * r, -1.1 * r),
                              (0.85 * r, -0.7 * r), (1.05 * r, -0.2 * r), (0.75 * r, -0.28 * r), (0.5 * r, -0.1 * r),
                              (0.3 * r, -0.32 * r), (-0.1 * r, -0.2 * r), (-0.45 * r, -0.28 * r), (-0.6 * r, 0.7 * r)],
                             smooth=r * 0.22)
        blob(c, cap, ramp, -1.1 * r, 0.7 * r, 0, 0.5)
    return {"behind": [back], "headgear": [front]}


def knight_helm(metal=palette.STEEL, plume=palette.KNIGHT_BLUE):
    """An open steel helm with a brow band, a neck guard and a plume streaming back."""
    @_head_piece
    def draw(c, r, fig):
        feathers = shapes.polygon([(-0.1 * r, -1.05 * r), (-0.6 * r, -1.45 * r), (-1.35 * r, -1.35 * r), (-1.75 * r, -0.8 * r),
                                   (-1.5 * r, -0.85 * r), (-1.2 * r, -0.55 * r), (-0.5 * r, -0.8 * r)], smooth=r * 0.25)
        blob(c, feathers, plume, -1.45 * r, -0.5 * r, 0, 0.4)
        guard = shapes.polygon([(-1.08 * r, -0.2 * r), (-1.1 * r, 0.6 * r), (-0.72 * r, 0.78 * r), (-0.35 * r, 0.1 * r)],
                               smooth=r * 0.15)
        blob(c, guard, metal, -0.2 * r, 0.8 * r, 0.1, 0.2)
        dome = _dome(1.1 * r, -0.12 * r)
        blob(c, dome, metal, -1.1 * r, -0.12 * r, 0, 0.55)
        band = shapes.rounded_rect(-1.12 * r, -0.3 * r, 2.24 * r, 0.24 * r, 0.1 * r)
        blob(c, band, metal.darker(0.1), -0.3 * r, -0.06 * r, 0, 0.3)
        paint.stroke(c, shapes.polyline([(0.1 * r, -1.08 * r), (0.15 * r, -0.32 * r)]), (*metal.dark, 0.6), 1.2)
        for x in (-0.8 * r, -0.35 * r, 0.45 * r, 0.85 * r):
            paint.fill(c, shapes.circle(x, -0.18 * r, 0.045 * r), metal.dark)
    return draw


def kettle_helm(metal=palette.STEEL, crest=palette.CRIMSON):
    """An open helm with a wide brim and a short crest: a foot soldier's."""
    @_head_piece
    def draw(c, r, fig):
        blob(c, shapes.polygon([(-0.25 * r, -1.05 * r), (-0.55 * r, -1.45 * r), (0.15 * r, -1.3 * r)], smooth=r * 0.1),
             crest, -1.45 * r, -1.0 * r, 0, 0.3)
        dome = _dome(1.0 * r, -0.25 * r)
        blob(c, dome, metal, -1.0 * r, -0.25 * r, 0, 0.55)
        brim = shapes.ellipse(-0.02 * r, -0.28 * r, 1.42 * r, 0.2 * r)
        blob(c, brim, metal.darker(0.05), -0.48 * r, -0.08 * r, 0, 0.4)
        paint.stroke(c, shapes.polyline([(-0.05 * r, -0.98 * r), (0.0, -0.45 * r)]), (*metal.dark, 0.6), 1.2)
    return draw


def crest_helm(metal=palette.BRONZE, crest=palette.ARENA_RED):
    """A bronze helm with cheek guards, a neck guard and a tall transverse crest."""
    @_head_piece
    def draw(c, r, fig):
        def crest_path(ctx):
            ctx.move_to(0.55 * r, -0.85 * r)
            ctx.curve_to(0.55 * r, -1.95 * r, -1.3 * r, -2.1 * r, -1.6 * r, -0.55 * r)
            ctx.curve_to(-1.35 * r, -0.9 * r, -0.9 * r, -1.05 * r, -0.4 * r, -1.0 * r)
            ctx.close_path()
        blob(c, crest_path, crest, -1.75 * r, -0.55 * r, 0, 0.35)
        for k in range(7):
            a = math.pi * (1.05 + k * 0.12)
            paint.stroke(c, shapes.polyline([(0.0 + 1.25 * r * math.cos(a) * 0.5 - 0.35 * r, -0.9 * r + 0.6 * r * math.sin(a) * 0.6),
                                             (-0.35 * r + 1.25 * r * math.cos(a) * 0.95, -0.95 * r + 1.0 * r * math.sin(a))]),
                         (*crest.dark, 0.55), 0.9)
        neck = shapes.polygon([(-1.05 * r, -0.3 * r), (-1.25 * r, 0.45 * r), (-0.8 * r, 0.5 * r), (-0.6 * r, 0.0)], smooth=r * 0.15)
        blob(c, neck, metal, -0.3 * r, 0.5 * r, 0.1, 0.2)
        dome = _dome(1.08 * r, -0.1 * r)
        blob(c, dome, metal, -1.08 * r, -0.1 * r, 0, 0.55)
        cheek = shapes.polygon([(-0.55 * r, -0.2 * r), (-0.02 * r, -0.2 * r), (-0.05 * r, 0.55 * r), (-0.3 * r, 0.8 * r),
                                (-0.6 * r, 0.3 * r)], smooth=r * 0.12)
        blob(c, cheek, metal, -0.2 * r, 0.8 * r, 0, 0.35)
        brow = shapes.polygon([(-1.1 * r, -0.18 * r), (1.15 * r, -0.34 * r), (1.12 * r, -0.14 * r), (-1.1 * r, 0.0)], smooth=r * 0.05)
        blob(c, brow, metal.darker(0.1), -0.34 * r, 0, 0, 0.3)
    return draw


def top_hat(ramp=palette.SHOW_VIOLET, band=palette.GOLD, hair=palette.HAIR_BROWN):
    """Hair under a tall top hat tipped back."""
    tuft = short_hair(hair)

    @_head_piece
    def hat(c, r, fig):
        c.rotate(math.radians(-12))
        crown = shapes.polygon([(-0.72 * r, -0.75 * r), (-0.8 * r, -2.05 * r), (0.72 * r, -2.12 * r), (0.66 * r, -0.75 * r)],
                               smooth=r * 0.12)
        blob(c, crown, ramp.darker(0.35), -2.1 * r, -0.75 * r, 0, 0.35)
        paint.outlined(c, shapes.rounded_rect(-0.74 * r, -1.12 * r, 1.42 * r, 0.3 * r, 0.05 * r),
                       paint.vertical(-1.12 * r, -0.82 * r, [(0, band.light), (1, band.base)]), OW * 0.8)
        paint.outlined(c, shapes.star(0.38 * r, -0.97 * r, 0.2 * r, 0.09 * r, 5, smooth=0.3), WHITE, 0.6)
        brim = shapes.ellipse(0, -0.75 * r, 1.2 * r, 0.2 * r)
        blob(c, brim, ramp.darker(0.3), -0.95 * r, -0.55 * r, 0, 0.3)

    def draw(ctx, fig):
        tuft(ctx, fig)
        hat(ctx, fig)
    return draw


def wizard_hat(ramp=palette.FROST, band=palette.SILVER, star=palette.HAIR_WHITE):
    """A tall pointed hat with a wide brim, its tip bent back."""
    @_head_piece
    def draw(c, r, fig):
        def cone(ctx):
            ctx.move_to(-0.95 * r, -0.55 * r)
            ctx.curve_to(-0.7 * r, -1.3 * r, -0.45 * r, -2.0 * r, -0.6 * r, -2.55 * r)
            ctx.curve_to(-0.9 * r, -2.75 * r, -1.4 * r, -2.65 * r, -1.75 * r, -2.35 * r)
            ctx.curve_to(-0.9 * r, -2.4 * r, 0.25 * r, -1.6 * r, 0.85 * r, -0.62 * r)
            ctx.close_path()
        blob(c, cone, ramp, -2.7 * r, -0.55 * r, 0, 0.35)
        paint.outlined(c, shapes.polygon([(-0.85 * r, -0.8 * r), (0.72 * r, -0.86 * r), (0.62 * r, -1.08 * r),
                                          (-0.78 * r, -1.04 * r)], smooth=r * 0.05), band.base, OW * 0.8)
        paint.outlined(c, shapes.star(-0.32 * r, -1.55 * r, 0.26 * r, 0.11 * r, 5, smooth=0.3), star.light, 0.6)
        brim = shapes.ellipse(-0.05 * r, -0.62 * r, 1.45 * r, 0.24 * r)
        blob(c, brim, ramp.darker(0.1), -0.86 * r, -0.38 * r, 0, 0.3)
    return draw


def beard(ramp=palette.HAIR_WHITE):
    """A long white beard and moustache, and bushy brows."""
    @_head_piece
    def draw(c, r, fig):
        path = shapes.polygon([(-0.28 * r, 0.15 * r), (0.2 * r, 0.42 * r), (0.62 * r, 0.35 * r), (0.98 * r, 0.2 * r),
                               (0.95 * r, 0.75 * r), (0.6 * r, 1.45 * r), (0.3 * r, 2.0 * r), (0.05 * r, 1.5 * r),
                               (-0.35 * r, 0.9 * r)], smooth=r * 0.2)
        blob(c, path, ramp, 0.15 * r, 2.0 * r, 0, 0.3)
        stache = shapes.polygon([(0.05 * r, 0.5 * r), (0.45 * r, 0.36 * r), (0.9 * r, 0.48 * r), (0.55 * r, 0.6 * r)],
                                smooth=r * 0.1)
        blob(c, stache, ramp, 0.36 * r, 0.6 * r, 0.05, 0)
        for x0, x1, y0, y1 in ((-0.05, 0.32, -0.12, -0.18), (0.46, 0.78, -0.17, -0.12)):
            paint.inked_line(c, shapes.polyline([(x0 * r, y0 * r), (x1 * r, y1 * r)]), ramp.base, r * 0.1, 0.7)
    return draw


def hood(ramp, trim=None, tip="point", horns=None, opening=1.0, shade=0.0):
    """A hood over the head with the face showing through its opening. tip: "point" (hanging
    back), "round"; horns: a ramp for two horns curving back from the crown; shade darkens the
    face under the hood's brim."""
    @_head_piece
    def draw(c, r, fig):
        if horns is not None:
            _horn(c, -0.62 * r, -1.0 * r, 0.75 * r, horns.darker(0.2), (trim or horns).light, -125)
        if tip == "point":
            point = shapes.polygon([(-0.7 * r, -0.75 * r), (-1.9 * r, -0.1 * r), (-2.1 * r, 0.5 * r), (-1.45 * r, 0.1 * r),
                                    (-0.85 * r, 0.35 * r)], smooth=r * 0.2)
            blob(c, point, ramp, -0.75 * r, 0.5 * r, 0.1, 0.2)

        def outer(ctx):
            ctx.new_sub_path()
            ctx.move_to(0.95 * r, 0.75 * r)
            ctx.curve_to(1.25 * r, -0.3 * r, 0.85 * r, -1.3 * r, -0.1 * r, -1.28 * r)
            ctx.curve_to(-1.05 * r, -1.25 * r, -1.32 * r, -0.35 * r, -1.22 * r, 0.45 * r)
            ctx.curve_to(-1.15 * r, 0.95 * r, -0.7 * r, 1.2 * r, -0.2 * r, 1.15 * r)
            ctx.close_path()

        def face_hole(ctx):
            ctx.new_sub_path()
            ctx.save()
            ctx.translate(0.42 * r, 0.2 * r)
            ctx.scale(0.72 * r * opening, 0.86 * r)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            ctx.close_path()

        def cowl(ctx):
            outer(ctx)
            face_hole(ctx)
        c.save()
        c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)  # the face hole stays open
        blob(c, cowl, ramp, -1.3 * r, 1.2 * r, 0, 0.35)
        c.restore()
        if shade:
            paint.clipped(c, face_hole, lambda: paint.fill(
                c, shapes.rounded_rect(-r, -r, 2.5 * r, 2.5 * r, 1),
                paint.vertical(-0.7 * r, 0.3 * r, [(0, INK, shade), (1, INK, 0.0)])))
        if trim is not None:
            c.save()
            c.new_path()
            face_hole(c)
            c.set_line_width(r * 0.1)
            paint.set_source(c, trim.base)
            c.stroke()
            c.restore()
        if horns is not None:
            _horn(c, 0.12 * r, -1.05 * r, 0.95 * r, horns, (trim or horns).light, -80)
    return draw


def _horn(ctx, x, y, s, ramp, tip, degrees=-105.0):
    """A thick horn rooted at (x, y), s long, curving back from `degrees`, lit to a bright tip."""
    a = math.radians(degrees)
    u = (math.cos(a), math.sin(a))
    n = (-u[1], u[0])
    bend = 0.22 * s

    def at(along, side):
        curl = bend * (along / s) ** 2
        return (x + u[0] * along + n[0] * (side + curl), y + u[1] * along + n[1] * (side + curl))
    horn = shapes.polygon([at(-0.1 * s, -0.28 * s), at(0.45 * s, -0.2 * s), at(0.85 * s, -0.08 * s), at(s, 0.0),
                           at(0.85 * s, 0.06 * s), at(0.45 * s, 0.18 * s), at(-0.1 * s, 0.28 * s)], smooth=0.08 * s)
    end = at(s, 0)
    paint.outlined(ctx, horn, paint.linear(x, y, end[0], end[1], [(0, ramp.dark), (0.45, ramp.base), (1, tip)]), OW)
    paint.gloss(ctx, horn, min(y, end[1]), (y + end[1]) / 2, 0.35)


def half_mask(ramp=palette.CHARCOAL):
    """A cloth mask over the nose and mouth, knotted at the back."""
    @_head_piece
    def draw(c, r, fig):
        path = shapes.polygon([(-0.25 * r, 0.3 * r), (0.5 * r, 0.36 * r), (1.06 * r, 0.28 * r), (0.92 * r, 0.8 * r),
                               (0.45 * r, 1.02 * r), (0.0, 0.88 * r)], smooth=r * 0.15)
        blob(c, path, ramp, 0.28 * r, 1.0 * r, 0, 0.3)
        paint.stroke(c, shapes.polyline([(0.1 * r, 0.62 * r), (0.85 * r, 0.55 * r)]), (*ramp.dark, 0.6), 1.0)
    return draw


def face_mask(metal=palette.SILVER, gem=palette.TEAL):
    """A smooth silver mask over the whole face with narrow eye slits and a gem on the brow."""
    @_head_piece
    def draw(c, r, fig):
        glowing = fig.pose.glow > 0 or fig.pose.face in ("fierce", "shout", "focus")
        path = shapes.polygon([(0.0, -0.62 * r), (0.75 * r, -0.55 * r), (1.02 * r, -0.05 * r), (0.92 * r, 0.55 * r),
                               (0.55 * r, 0.92 * r), (0.1 * r, 0.75 * r), (-0.12 * r, 0.1 * r)], smooth=r * 0.2)
        blob(c, path, metal, -0.6 * r, 0.9 * r, 0, 0.5)
        hurt = fig.pose.face in ("hurt", "sad")
        for x, w in ((0.16 * r, 0.18 * r), (0.64 * r, 0.13 * r)):
            slit = shapes.polygon([(x - w, 0.18 * r), (x + w, 0.1 * r + (0.06 * r if hurt else 0)), (x + w * 0.6, 0.26 * r),
                                   (x - w * 0.8, 0.3 * r)], smooth=0.8)
            paint.fill(c, slit, INK)
            if glowing:
                paint.soft_disc(c, x, 0.21 * r, w * 1.4, gem.light, 0.8)
        paint.outlined(c, shapes.regular(0.42 * r, -0.3 * r, 0.12 * r, 4, smooth=0.4),
                       paint.vertical(-0.42 * r, -0.18 * r, [(0, WHITE), (1, gem.base)]), 0.7)
        paint.stroke(c, shapes.polyline([(0.45 * r, 0.5 * r), (0.7 * r, 0.48 * r)]), (*metal.dark, 0.8), 0.9)
    return draw


def circlet(metal=palette.GOLD, gem=palette.SKILL):
    """A gold circlet across the brow with a small sun at the front."""
    @_head_piece
    def draw(c, r, fig):
        def band(ctx):
            ctx.move_to(-1.0 * r, -0.2 * r)
            ctx.curve_to(-0.4 * r, -0.55 * r, 0.5 * r, -0.58 * r, 1.0 * r, -0.4 * r)
        paint.inked_line(c, band, metal.base, r * 0.13, 0.8)
        sun = shapes.star(0.45 * r, -0.62 * r, 0.3 * r, 0.17 * r, 8, smooth=0.3)
        blob(c, sun, metal, -0.92 * r, -0.32 * r, 0, 0.5)
        paint.fill(c, shapes.circle(0.45 * r, -0.62 * r, 0.09 * r), gem.light)
    return draw


def wear(*pieces):
    """Merges gear entries ({layer: [fn]}) into one look's gear dictionary."""
    gear = {}
    for piece in pieces:
        for layer, fns in piece.items():
            if layer not in figure.LAYERS:
                raise ValueError("no figure layer %r" % layer)
            gear.setdefault(layer, []).extend(fns)
    return gear
