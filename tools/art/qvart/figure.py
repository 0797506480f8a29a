"""The fighters' figure: one parametric body that every character sheet poses and dresses.

A character is a `Look` (proportions, colours and the gear drawn at each layer) and each of its
animation frames a `Pose` (where the hips, feet and hands are, how the torso and head lean, the
face, the weapon's angle). `draw` builds the skeleton of a pose and paints it in the house style,
from the far side of the body to the near one:

    behind       capes, quivers, long hair: everything behind the body
    back_arm     the far arm (drawn a shade darker)
    back_held    what the far hand holds, under its fingers
    back_hand    the far hand
    back_over    over the far hand (a shield's face)
    legs         both legs and boots
    torso        the torso
    robe         a long robe over the legs, for robed looks
    body_over    belts, tabards, emblems
    head         the head and face
    headgear     hair, helmets, hats, hoods, beards, masks
    front_arm    the near arm
    front_held   the weapon in the near hand, under its fingers
    front_hand   the near hand
    front_over   glows and motion smears over everything

Gear functions take (ctx, fig) and draw with the joints of `Fig`. Every frame of a fighter is
look.width x FRAME_H points with the feet on the bottom edge, centred: the game anchors frames at
the bottom centre and mirrors them for the opponent, so figures face right. Every fighter's frames
are FRAME_H tall, since the game launches projectiles from half the frame's height.
"""
import math
from dataclasses import dataclass, field, replace

from . import paint, palette, shapes
from .palette import INK, WHITE

FRAME_W, FRAME_H = 150, 130   # FRAME_W is the usual width; fighters with long weapons are wider
GROUND = FRAME_H - 1.6   # the soles, inside the bottom edge by their outline
ANKLE = 4.6              # ankle above the sole
OUTLINE = 1.35           # the house outline at figure size

LAYERS = ("behind", "back_arm", "back_held", "back_hand", "back_over", "legs", "torso", "robe", "body_over",
          "head", "headgear", "front_arm", "front_held", "front_hand", "front_over")


@dataclass(frozen=True)
class Build:
    """Proportions in points: a sturdy, big-headed figure about 92 points tall without headgear."""
    hip: float = 31.0        # pelvis above the ground at rest
    thigh: float = 15.0
    shin: float = 15.0
    torso: float = 25.0      # pelvis to neck
    chest: float = 24.0      # width at the shoulders
    waist: float = 20.0
    upper_arm: float = 12.5
    forearm: float = 12.0
    arm: float = 7.0         # arm thickness
    leg: float = 8.2         # leg thickness
    head: float = 18.0       # head radius
    hand: float = 4.6        # hand radius
    foot: float = 12.0       # boot length
    tunic: float = 7.0       # how far the torso's cloth reaches below the pelvis


@dataclass(frozen=True)
class Look:
    """What a character wears; colours are palette ramps."""
    build: Build
    skin: palette.Ramp
    top: palette.Ramp                # torso: shirt, armour or coat
    legs: palette.Ramp               # trousers
    boots: palette.Ramp
    sleeves: palette.Ramp            # the arms (skin for bare arms)
    hands: palette.Ramp              # gloves or skin
    robe: palette.Ramp = None        # a long robe from the waist to the ankles
    robe_flare: float = 8.0          # how far the robe's hem reaches past the feet
    robe_trim: palette.Ramp = None   # a band along the robe's hem
    belt: palette.Ramp = None
    lashes: bool = False
    width: float = FRAME_W           # the frames' width in points
    gear: dict = field(default_factory=dict)   # layer -> [function(ctx, fig)]


@dataclass(frozen=True)
class Pose:
    """One frame's posture. Points are relative: `hip` from the pelvis's rest, `feet` from the
    frame's centre line (x) and the ground (lift, up), hands from their shoulders (y down).
    Angles are degrees: `lean` and `head` positive lean forward; `weapon` is the direction of the
    held weapon (0 points right, -90 up, 90 down)."""
    hip: tuple = (0.0, 0.0)
    lean: float = 0.0
    head: float = 0.0
    feet: tuple = ((-9.0, 0.0), (9.0, 0.0))
    back_hand: tuple = (-3.0, 21.0)
    front_hand: tuple = (4.0, 21.0)
    back_elbow: float = 1.0          # which way the elbow bends: 1 backwards/down, -1 forwards/up
    front_elbow: float = 1.0
    weapon: float = -60.0
    two_hand: float = 0.0            # the far hand grips the weapon this far along it from the near hand
    off: float = 0.0                 # turns what floats round the hands (mirror shards), degrees
    face: str = "calm"               # calm, fierce, shout, hurt, happy, sad, focus
    cape: float = 0.0                # -1 streaming back (moving forward) ... 1 swinging forward
    back_knee: tuple = None          # a knee on the ground (x from the centre line), for kneeling
    foot_angles: tuple = (0.0, 0.0)  # boots turned about the ankle (toes down is positive)
    glow: float = 0.0                # light gathered at `glow_at`, 0..1
    glow_at: str = "front"           # where: "front", "back" or "both" hands, or the weapon's "tip"
    smear: tuple = None              # motion: ("arc", from°, to°, radius, width) about the near
                                     # shoulder, or ("lines", length) trailing the near hand
    extra: tuple = ()                # class-specific switches, as names

    def with_(self, **changes):
        return replace(self, **changes)


def _add(p, q, k=1.0):
    return (p[0] + q[0] * k, p[1] + q[1] * k)


def _sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def _len(v):
    return math.hypot(v[0], v[1])


def rotate(v, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def ik(root, target, l1, l2, bend):
    """The middle joint of a two-bone limb from root towards target (clamped to its reach); bend
    chooses the side the joint sticks out to. Returns (joint, end)."""
    v = _sub(target, root)
    d = _len(v)
    reach = l1 + l2
    d = max(abs(l1 - l2) + 1e-3, min(d, reach * 0.999))
    base = math.atan2(v[1], v[0]) if _len(v) > 1e-6 else math.pi / 2
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a = base + bend * math.acos(max(-1.0, min(1.0, cos_a)))
    joint = (root[0] + l1 * math.cos(a), root[1] + l1 * math.sin(a))
    end = (root[0] + d * math.cos(base), root[1] + d * math.sin(base))
    return joint, end


class Fig:
    """The joints of one posed figure in canvas points (y down), and what gear needs to place itself."""

    def __init__(self, canvas, look, pose):
        self.canvas = canvas
        self.ctx = canvas.ctx
        self.look = look
        self.pose = pose
        b = self.build = look.build
        self.lean = pose.lean
        self.up = rotate((0.0, -1.0), pose.lean)
        self.forward = rotate((1.0, 0.0), pose.lean)
        mid = canvas.w / 2
        self.tip = None   # the held weapon's business end, set by the weapon as it is drawn
        self.held = []    # further (start, end) reaches of what the near hand holds (a bow's limbs)

        ankles = [(mid + x, GROUND - ANKLE - lift) for x, lift in pose.feet]
        pelvis = (mid + pose.hip[0], GROUND - b.hip + pose.hip[1])
        # Feet stay planted: when a foot is out of reach the pelvis comes down until it is not.
        reach = (b.thigh + b.shin) * 0.985
        for side, ankle in zip((-1, 1), ankles):
            if side == -1 and pose.back_knee is not None:
                continue
            hip_x = pelvis[0] + self.forward[0] * side * 3.5
            dx = min(abs(ankle[0] - hip_x), reach * 0.99)
            pelvis = (pelvis[0], max(pelvis[1], ankle[1] - math.sqrt(reach * reach - dx * dx)))
        self.pelvis = pelvis
        self.neck = _add(pelvis, self.up, b.torso)
        self.hips = [self.torso_point(-3.5, 0), self.torso_point(3.5, 0)]
        self.shoulders = [self.torso_point(-b.chest * 0.26, b.torso - 3.2),
                          self.torso_point(b.chest * 0.2, b.torso - 3.2)]
        self.head_angle = pose.lean * 0.45 + pose.head
        self.head_centre = _add(self.neck, rotate((0.0, -1.0), self.head_angle), b.head * 0.8)

        self.knees, self.ankles = [], []
        for i, ankle in enumerate(ankles):
            if i == 0 and pose.back_knee is not None:
                knee = (mid + pose.back_knee[0], GROUND - b.leg * 0.45)
                foot_dir = _sub(ankle, knee)
                ankle = _add(knee, foot_dir, b.shin / max(_len(foot_dir), 1e-3))
            else:
                knee, ankle = ik(self.hips[i], ankle, b.thigh, b.shin, -1.0)
            self.knees.append(knee)
            self.ankles.append(ankle)

        self.elbows, self.hands = [], []
        for shoulder, hand, bend in zip(self.shoulders, (pose.back_hand, pose.front_hand),
                                        (pose.back_elbow, pose.front_elbow)):
            elbow, end = ik(shoulder, _add(shoulder, hand), b.upper_arm, b.forearm, bend)
            self.elbows.append(elbow)
            self.hands.append(end)
        self._clear_face_with_near_arm(pose.front_hand, pose.front_elbow)
        if pose.two_hand:
            grip = _add(self.hands[1], rotate((1.0, 0.0), pose.weapon), pose.two_hand)
            self.elbows[0], self.hands[0] = ik(self.shoulders[0], grip, b.upper_arm, b.forearm, pose.back_elbow)

    def torso_point(self, u, v):
        """A point of the torso: u forward from the spine, v up from the pelvis."""
        return _add(_add(self.pelvis, self.forward, u), self.up, v)

    def head_point(self, u, v):
        """A point of the head in head radii: u forward (the face side), v down."""
        r = self.build.head
        return _add(self.head_centre, rotate((u * r, v * r), self.head_angle))

    # The part of the head the eyes, brows and mouth take, an ellipse in head radii (centre u
    # towards the face and v down, half-axes): what a raised arm or weapon must never cross.
    FACE = (0.42, 0.1, 0.58, 0.55)
    # A weapon held upright in front of the body may pass the front edge of the face.
    FACE_FOR_WEAPONS = (0.3, 0.08, 0.45, 0.5)

    def _clear_face_with_near_arm(self, hand, bend):
        """The head is big beside the arm, so a near hand raised anywhere above the shoulder would
        be drawn over the face. Such a hand reaches forward instead, past the face, as far up as
        the arm allows: first with the elbow dropped below the arm, then further forward."""
        b = self.build
        shoulder = self.shoulders[1]
        target = _add(shoulder, hand)
        for _ in range(60):
            for elbow_bend in ((bend, 1.0) if bend < 0 else (bend,)):
                elbow, end = ik(shoulder, target, b.upper_arm, b.forearm, elbow_bend)
                self.elbows[1], self.hands[1] = elbow, end
                if not self._near_arm_over_face():
                    return
            target = (target[0] + 1.0, target[1])

    def _near_arm_over_face(self):
        return any(name != "weapon" for name in self.face_crossings())

    def face_crossings(self):
        """What of the near side is drawn over the face: "arm", "hand" or "weapon" (from the hand
        to the weapon's tip, once drawn), each listed once."""
        b = self.build
        parts = [("arm", self.shoulders[1], self.elbows[1], b.arm * 0.4),
                 ("arm", self.elbows[1], self.hands[1], b.arm * 0.4),
                 ("hand", self.hands[1], self.hands[1], b.hand)]
        if self.tip is not None:
            parts.append(("weapon", self.hands[1], self.tip, 1.0))
        parts += [("weapon", start, end, 1.5) for start, end in self.held]
        return sorted({name for name, start, end, width in parts
                       if self._over(self.FACE_FOR_WEAPONS if name == "weapon" else self.FACE, start, end, width)})

    def _over(self, face, start, end, width):
        cu, cv, au, av = (k * self.build.head for k in face)
        for k in range(21):
            p = _add(start, _sub(end, start), k / 20)
            u, v = rotate(_sub(p, self.head_centre), -self.head_angle)
            if ((u - cu) / (au + width)) ** 2 + ((v - cv) / (av + width)) ** 2 < 1.0:
                return True
        return False

    def hand_angle(self, i):
        """The direction of forearm i (0 far, 1 near) in degrees."""
        d = _sub(self.hands[i], self.elbows[i])
        return math.degrees(math.atan2(d[1], d[0]))

    def in_head(self):
        """A context that draws in head space: origin at the head's centre, x towards the face,
        one unit a point, turned with the head."""
        return _Frame(self.ctx, self.head_centre, self.head_angle)

    def in_torso(self):
        """A context that draws in torso space: origin at the pelvis, x forward, y down."""
        return _Frame(self.ctx, self.pelvis, self.lean)

    def at(self, point, degrees):
        """A context that draws at a point turned by an angle (a held weapon's grip)."""
        return _Frame(self.ctx, point, degrees)

    def weapon_point(self, along):
        """The canvas point `along` points out along the held weapon from the near hand."""
        return _add(self.hands[1], rotate((1.0, 0.0), self.pose.weapon), along)

    def held_point(self, local):
        """The canvas point of a point in the held weapon's frame (x along it, y across)."""
        return _add(self.hands[1], rotate(local, self.pose.weapon))


class _Frame:
    def __init__(self, ctx, origin, degrees):
        self.ctx, self.origin, self.degrees = ctx, origin, degrees

    def __enter__(self):
        self.ctx.save()
        self.ctx.translate(*self.origin)
        self.ctx.rotate(math.radians(self.degrees))
        return self.ctx

    def __exit__(self, *exc):
        self.ctx.restore()


# Painting -------------------------------------------------------------------------------------

def shaded(ramp, a, b, width, dark=0.0):
    """A gradient across a limb from a to b: lit on its upper-left side."""
    d = _sub(b, a)
    n = (-d[1], d[0])
    length = _len(n) or 1.0
    n = (n[0] / length, n[1] / length)
    if n[0] + n[1] > 0:          # the normal that points up-left is the lit side
        n = (-n[0], -n[1])
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    lit = _add(mid, n, width / 2)
    shade = _add(mid, n, -width / 2)
    tone = ramp.darker(dark) if dark else ramp
    return paint.linear(lit[0], lit[1], shade[0], shade[1], [(0, tone.light), (0.5, tone.base), (1, tone.dark)])


def capsule(a, b, w1, w2):
    """A rounded limb from a (w1 thick) to b (w2 thick)."""
    d = _sub(b, a)
    length = _len(d)
    angle = math.atan2(d[1], d[0]) if length > 1e-6 else 0.0
    r1, r2 = w1 / 2, w2 / 2

    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(b[0], b[1], r2, angle - math.pi / 2, angle + math.pi / 2)
        ctx.arc(a[0], a[1], r1, angle + math.pi / 2, angle + 3 * math.pi / 2)
        ctx.close_path()
    return path


def limb(ctx, a, b, w1, w2, ramp, dark=0.0):
    path = capsule(a, b, w1, w2)
    paint.outlined(ctx, path, shaded(ramp, a, b, max(w1, w2), dark), OUTLINE)
    return path


def blob(ctx, path, ramp, top, bottom, dark=0.0, shine=0.4):
    """A body part in the house style: outlined, lit from the top, glossed."""
    tone = ramp.darker(dark) if dark else ramp
    paint.outlined(ctx, path, paint.vertical(top, bottom, [(0, tone.light), (0.45, tone.base), (1, tone.dark)]), OUTLINE)
    if shine:
        paint.gloss(ctx, path, top, top + (bottom - top) * 0.45, shine)


def boot(ctx, fig, i, dark=0.0):
    b = fig.build
    ankle = fig.ankles[i]
    f = b.foot
    shape = shapes.polygon([(-4.2, -4.5), (2.5, -4.5), (3.8, -0.8), (f - 3.2, 0.3), (f - 2.2, ANKLE),
                            (-4.6, ANKLE)], smooth=2.2)
    with fig.at(ankle, fig.pose.foot_angles[i]) as c:
        blob(c, shape, fig.look.boots, -4.5, ANKLE, dark, 0.3)


def hand(ctx, fig, i, dark=0.0):
    p = fig.hands[i]
    r = fig.build.hand
    path = shapes.circle(p[0], p[1], r)
    blob(ctx, path, fig.look.hands, p[1] - r, p[1] + r, dark, 0.35)


def arm(ctx, fig, i, dark=0.0):
    b = fig.build
    limb(ctx, fig.shoulders[i], fig.elbows[i], b.arm * 1.08, b.arm, fig.look.sleeves, dark)
    limb(ctx, fig.elbows[i], fig.hands[i], b.arm, b.arm * 0.88, fig.look.sleeves, dark)


def leg(ctx, fig, i, dark=0.0):
    b = fig.build
    limb(ctx, fig.hips[i], fig.knees[i], b.leg * 1.1, b.leg, fig.look.legs, dark)
    limb(ctx, fig.knees[i], fig.ankles[i], b.leg, b.leg * 0.86, fig.look.legs, dark)
    boot(ctx, fig, i, dark)


def torso_shape(b):
    """The torso in torso space (x forward, y down, pelvis at the origin)."""
    t, c, w = b.torso, b.chest / 2, b.waist / 2
    return shapes.polygon([(-c, -t + 4.5), (-c + 4.5, -t - 1.2), (c - 4.5, -t - 1.2), (c + 0.5, -t + 4.5),
                           (w + 1.5, -5.0), (w + 1.8, b.tunic), (-w - 1.8, b.tunic), (-w - 0.5, -5.0)], smooth=4.0)


def torso(ctx, fig):
    b = fig.build
    with fig.in_torso() as c:
        blob(c, torso_shape(b), fig.look.top, -b.torso - 1, b.tunic, 0.0, 0.35)
        if fig.look.belt is not None:
            band = shapes.rounded_rect(-b.waist / 2 - 2.2, -3.2, b.waist + 4.4, 5.2, 1.8)
            blob(c, band, fig.look.belt, -3.2, 2.0, 0.0, 0.3)


def robe(ctx, fig):
    """A long skirt from the waist that spreads over both legs to just above the boots."""
    look, b = fig.look, fig.build
    back_x = min(p[0] for p in (fig.knees[0], fig.ankles[0])) - look.robe_flare
    front_x = max(p[0] for p in (fig.knees[1], fig.ankles[1])) + look.robe_flare
    hem_back = min(GROUND - 3.0, max(fig.knees[0][1], fig.ankles[0][1] - 1.5))
    hem_front = min(GROUND - 3.0, max(fig.knees[1][1], fig.ankles[1][1] - 1.5))
    top_back = fig.torso_point(-b.waist / 2 - 1.5, 2.0)
    top_front = fig.torso_point(b.waist / 2 + 1.5, 2.0)
    mid_y = max(hem_back, hem_front) + 2.0

    def hem(ctx):
        ctx.curve_to(back_x + (front_x - back_x) * 0.3, mid_y, back_x + (front_x - back_x) * 0.7, mid_y, front_x, hem_front)

    def path(ctx):
        ctx.move_to(*top_back)
        ctx.curve_to(top_back[0] - 2, top_back[1] + 10, back_x + 1, hem_back - 10, back_x, hem_back)
        hem(ctx)
        ctx.curve_to(front_x - 1, hem_front - 10, top_front[0] + 2, top_front[1] + 10, *top_front)
        ctx.close_path()
    top = min(top_back[1], top_front[1])
    blob(ctx, path, look.robe, top, mid_y, 0.0, 0.25)
    if look.robe_trim is not None:
        def band(ctx):
            ctx.move_to(back_x + 0.8, hem_back - 2.2)
            ctx.curve_to(back_x + (front_x - back_x) * 0.3, mid_y - 2.2, back_x + (front_x - back_x) * 0.7, mid_y - 2.2,
                         front_x - 0.8, hem_front - 2.2)
        paint.clipped(ctx, path, lambda: paint.stroke(ctx, band, look.robe_trim.base, 3.2))
    # Folds: two soft lines down the skirt.
    for t in (0.38, 0.68):
        x_top = top_back[0] + (top_front[0] - top_back[0]) * t
        x_bottom = back_x + (front_x - back_x) * t
        paint.stroke(ctx, shapes.polyline([(x_top, top + 6), (x_bottom, mid_y - 3)]), (*look.robe.dark, 0.35), 1.2)


def head(ctx, fig):
    r = fig.build.head
    with fig.in_head() as c:
        face = shapes.circle(0, 0, r)
        skin = fig.look.skin
        paint.outlined(c, face, paint.radial(0, 0, r * 1.05, [(0, skin.light), (0.6, skin.base), (1, skin.dark)],
                                             fx=r * 0.25, fy=-r * 0.3), OUTLINE)
        draw_face(c, r, fig.pose.face, skin, fig.look.lashes)


def draw_face(ctx, r, mood, skin, lashes=False):
    """Eyes, brows and mouth on the face side of a head of radius r (head space)."""
    near, far = (0.14 * r, 0.2 * r), (0.6 * r, 0.17 * r)
    # Cheeks.
    for x, y in ((0.0, 0.5), (0.78, 0.47)):
        paint.fill(ctx, shapes.ellipse(x * r, y * r, r * 0.15, r * 0.09), (1.0, 0.45, 0.5, 0.35))

    def line(points, width=r * 0.09):
        paint.stroke(ctx, shapes.polyline(points), INK, width)

    if mood in ("calm", "fierce", "shout", "focus", "sad"):
        for (x, y), rx in ((near, 0.13), (far, 0.095)):
            if mood == "focus":
                line([(x - rx * r, y), (x + rx * r, y + 0.02 * r)], r * 0.1)
                continue
            eye = shapes.ellipse(x, y, rx * r, 0.21 * r)
            paint.fill(ctx, eye, INK)
            paint.fill(ctx, shapes.circle(x - rx * r * 0.3, y - 0.08 * r, rx * r * 0.45), WHITE)
            if lashes:
                line([(x + rx * r * 0.6, y - 0.16 * r), (x + rx * r * 1.5, y - 0.24 * r)], r * 0.07)
            if mood == "sad":
                # A heavy lid over the top half.
                paint.fill(ctx, shapes.rounded_rect(x - rx * r * 1.4, y - 0.3 * r, rx * r * 2.8, 0.26 * r, 0.05 * r),
                           skin.base)
                line([(x - rx * r * 1.3, y - 0.05 * r), (x + rx * r * 1.3, y - 0.03 * r)], r * 0.07)
    elif mood == "hurt":
        line([(near[0] - 0.12 * r, near[1] - 0.14 * r), (near[0] + 0.1 * r, near[1]), (near[0] - 0.12 * r, near[1] + 0.14 * r)])
        line([(far[0] + 0.1 * r, far[1] - 0.14 * r), (far[0] - 0.08 * r, far[1]), (far[0] + 0.1 * r, far[1] + 0.14 * r)])
    elif mood == "happy":
        for (x, y), rx in ((near, 0.13), (far, 0.1)):
            ctx.new_path()
            ctx.arc(x, y + 0.08 * r, rx * r, math.pi * 1.1, math.pi * 1.9)
            ctx.set_source_rgb(*INK)
            ctx.set_line_width(r * 0.1)
            ctx.stroke()

    if mood in ("fierce", "shout", "focus"):
        line([(near[0] - 0.16 * r, near[1] - 0.34 * r), (near[0] + 0.14 * r, near[1] - 0.22 * r)], r * 0.1)
        line([(far[0] - 0.1 * r, far[1] - 0.22 * r), (far[0] + 0.12 * r, far[1] - 0.33 * r)], r * 0.1)
    elif mood in ("sad", "hurt"):
        line([(near[0] - 0.16 * r, near[1] - 0.24 * r), (near[0] + 0.14 * r, near[1] - 0.36 * r)], r * 0.09)
        line([(far[0] - 0.1 * r, far[1] - 0.36 * r), (far[0] + 0.12 * r, far[1] - 0.25 * r)], r * 0.09)

    mx, my = 0.42 * r, 0.55 * r
    if mood in ("shout", "happy", "hurt"):
        w, h = (0.2 * r, 0.16 * r) if mood != "hurt" else (0.14 * r, 0.1 * r)
        mouth = shapes.polygon([(mx - w, my - h * 0.4), (mx + w, my - h * 0.4), (mx + w * 0.6, my + h), (mx - w * 0.6, my + h)],
                               smooth=h * 0.6)
        paint.fill(ctx, mouth, INK)
        paint.fill(ctx, shapes.ellipse(mx, my + h * 0.55, w * 0.45, h * 0.35), (0.95, 0.45, 0.5))
    elif mood == "sad":
        ctx.new_path()
        ctx.arc(mx, my + 0.14 * r, 0.12 * r, math.pi * 1.15, math.pi * 1.85)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(r * 0.08)
        ctx.stroke()
    elif mood == "fierce" or mood == "focus":
        line([(mx - 0.12 * r, my), (mx + 0.12 * r, my - 0.02 * r)], r * 0.08)
    else:
        ctx.new_path()
        ctx.arc(mx, my - 0.08 * r, 0.13 * r, math.pi * 0.2, math.pi * 0.8)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(r * 0.08)
        ctx.stroke()


def hand_glow(canvas, point, colour, strength):
    """Light gathered in a hand while casting: a soft halo with a bright core."""
    if strength <= 0:
        return
    halo, core = colour
    ctx = canvas.ctx
    r = 7 + 11 * strength
    paint.soft_disc(ctx, point[0], point[1], r, halo, 0.55 + 0.3 * strength, core=0.15)
    paint.soft_disc(ctx, point[0], point[1], r * 0.45, core, 0.9, core=0.3)
    paint.fill(ctx, shapes.star(point[0], point[1], r * 0.75, r * 0.12, 4, rotation=0.3), (*WHITE, 0.8 * strength))


def smear(ctx, fig, colour):
    """Motion marks: a swoosh along the arc of a fast swing (thin and faint at its tail, widest and
    brightest at its head), or speed lines trailing a thrust."""
    kind = fig.pose.smear[0]
    if kind == "lines":
        length = fig.pose.smear[1]
        x, y = fig.hands[1]
        for k, (dy, start) in enumerate(((-7, 6), (0, 0), (7, 9))):
            x0 = x - start - length
            ctx.new_path()
            ctx.move_to(x0, y + dy)
            ctx.line_to(x - start - 4, y + dy)
            ctx.set_source(paint.linear(x0, 0, x - start, 0, [(0, colour, 0.0), (1, colour, 0.75)]))
            ctx.set_line_width(2.2 - 0.4 * k)
            ctx.stroke()
        return
    _, a0, a1, r, width = fig.pose.smear
    cx, cy = fig.shoulders[1]
    steps = 18
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        s = math.radians(a0 + (a1 - a0) * t0)
        e = math.radians(a0 + (a1 - a0) * t1)
        ctx.new_path()
        if a1 >= a0:
            ctx.arc(cx, cy, r, s, e)
        else:
            ctx.arc_negative(cx, cy, r, s, e)
        ctx.set_line_width(max(0.6, width * (t1 ** 0.8)))
        ctx.set_line_cap(0)
        ctx.set_source_rgba(*colour, 0.1 + 0.6 * t1)
        ctx.stroke()
    ctx.set_line_cap(1)


def draw(canvas, look, pose, effect_colour=palette.FX_BLUE_WHITE):
    """Paints one frame of a character; returns its posed figure."""
    fig = Fig(canvas, look, pose)
    ctx = canvas.ctx
    gear = look.gear

    def layer(name):
        for fn in gear.get(name, ()):
            fn(ctx, fig)

    # A soft shadow on the ground under the feet.
    xs = [a[0] for a in fig.ankles] + [fig.pelvis[0]]
    paint.fill(ctx, shapes.ellipse((min(xs) + max(xs)) / 2 + 3, GROUND - 0.5, (max(xs) - min(xs)) / 2 + 14, 3.2),
               (*INK, 0.28))
    layer("behind")
    arm(ctx, fig, 0, 0.18)
    layer("back_arm")
    layer("back_held")
    hand(ctx, fig, 0, 0.18)
    layer("back_hand")
    layer("back_over")
    leg(ctx, fig, 0, 0.18)
    leg(ctx, fig, 1)
    layer("legs")
    torso(ctx, fig)
    layer("torso")
    if look.robe is not None:
        robe(ctx, fig)
        for i in (0, 1):
            boot(ctx, fig, i, 0.18 if i == 0 else 0.0)
    layer("robe")
    layer("body_over")
    head(ctx, fig)
    layer("head")
    layer("headgear")
    arm(ctx, fig, 1)
    layer("front_arm")
    layer("front_held")
    hand(ctx, fig, 1)
    layer("front_hand")
    if pose.smear is not None:
        smear(ctx, fig, palette.mix(effect_colour[1], WHITE, 0.4))
    if pose.glow > 0:
        if pose.glow_at == "tip":
            points = [fig.tip or fig.hands[1]]
        else:
            points = [fig.hands[i] for i in {"front": [1], "back": [0], "both": [0, 1]}[pose.glow_at]]
        for point in points:
            hand_glow(canvas, point, effect_colour, pose.glow)
    layer("front_over")
    return fig
