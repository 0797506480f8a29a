"""The fighters' animations as poses, built from each class's ready stance.

Each function takes the class's idle `Pose` (where its hands rest, how it holds its weapon) and
returns the frames of one animation, so the ten classes move alike while each keeps its own
stance and weapon. Frame counts follow the data: idle 4 (a breath the game repeats), attack and
magic 4 (the projectile leaves as the third starts, so the third is the release), defence 2, hit
2, win 3, lose 2; the last frame of each other animation is a pose that can be held.

Hands are relative to their shoulders (x forward, y down; an arm reaches about 24 points);
`weapon` is the held weapon's direction in degrees (0 forward, -90 up, 90 down).
"""


def _frames(idle, *changes):
    return [idle.with_(**c) for c in changes]


def breathe(idle):
    """The ready stance breathing: at rest, breathing in (the body rises on its planted feet,
    the shoulders and hands lift, the head tips up a little), the full breath, breathing out. The
    game repeats it for as long as the fighter stands idle; the first frame is the portrait."""
    def lifted(k):
        return dict(hip=(idle.hip[0], idle.hip[1] - 1.4 * k), head=idle.head - 2.5 * k,
                    front_hand=(idle.front_hand[0], idle.front_hand[1] - 1.2 * k),
                    back_hand=(idle.back_hand[0], idle.back_hand[1] - 1.2 * k), cape=idle.cape + 0.15 * k)
    return [idle] + _frames(idle, lifted(0.55), lifted(1.0), lifted(0.45))


def swing(idle, reach=17.0, low=8.0, follow=30.0):
    """A one-handed overhead swing that ends in a lunge (sword, gladius, mace)."""
    return _frames(
        idle,
        dict(lean=-9, hip=(-4, 2), feet=((-13, 0), (9, 0)), front_hand=(-13, -6), front_elbow=-1, weapon=-160,
             face="fierce", cape=0.3),
        dict(lean=-5, hip=(-2, -1), feet=((-12, 0), (11, 0)), front_hand=(-13, -13), front_elbow=-1, weapon=-128,
             face="shout", cape=0.2),
        dict(lean=15, hip=(8, 5), feet=((-15, 0), (19, 0)), front_hand=(reach, low), front_elbow=1, weapon=46,
             face="shout", cape=-1, smear=("arc", -120, 18, 44, 10)),
        dict(lean=7, hip=(4, 3), feet=((-14, 0), (15, 0)), front_hand=(reach * 0.7, 12), weapon=follow, face="fierce",
             cape=-0.5),
    )


def thrust(idle, reach=16.0):
    """A two-handed thrust: draw the weapon back low, then drive it straight forward."""
    return _frames(
        idle,
        dict(lean=-8, hip=(-6, 3), feet=((-14, 0), (8, 0)), front_hand=(-4, 10), weapon=-14, face="fierce", cape=0.3),
        dict(lean=-4, hip=(-5, 4), feet=((-14, 0), (10, 0)), front_hand=(-8, 6), weapon=-8, face="shout", cape=0.2),
        dict(lean=16, hip=(10, 6), feet=((-16, 0), (21, 0)), front_hand=(reach, 4), weapon=-3, face="shout", cape=-1,
             smear=("lines", 26)),
        dict(lean=8, hip=(5, 3), feet=((-15, 0), (15, 0)), front_hand=(reach * 0.65, 8), weapon=-12, face="fierce",
             cape=-0.5),
    )


def shoot_bow(idle):
    """Nock, draw to the cheek, release (the string snaps forward), follow through."""
    aim = dict(front_hand=(22, 10), weapon=4)
    return _frames(
        idle,
        dict(aim, lean=-2, back_hand=(12, 11), back_elbow=1, extra=("nocked",), face="fierce",
             front_hand=(20, 13), weapon=6),
        dict(aim, lean=-5, hip=(-3, 1), back_hand=(-6, 7), back_elbow=1, extra=("nocked",), face="focus",
             feet=((-12, 0), (10, 0))),
        dict(aim, lean=-6, hip=(-4, 1), back_hand=(-16, 3), back_elbow=1, face="shout", feet=((-13, 0), (10, 0)),
             cape=0.4),
        dict(lean=0, hip=(-2, 1), front_hand=(20, 10), weapon=2, back_hand=(-12, 10), face="fierce",
             feet=((-12, 0), (10, 0))),
    )


def shoot_crossbow(idle):
    """Raise the crossbow, aim along it, loose (the kick throws the shoulders back), lower it."""
    return _frames(
        idle,
        dict(front_hand=(14, 2), weapon=-20, face="fierce"),
        dict(front_hand=(18, -4), weapon=-2, lean=2, face="focus", hip=(idle.hip[0], idle.hip[1] + 2)),
        dict(front_hand=(13, -7), weapon=-14, lean=-10, hip=(idle.hip[0] - 4, idle.hip[1] + 1), face="shout",
             extra=("unloaded",), cape=0.5),
        dict(front_hand=(15, 4), weapon=-8, lean=-2, face="fierce", extra=("unloaded",)),
    )


def throw(idle, hand="front", weapon=None):
    """A flick of the wrist that throws something small (a card, a shard, ash): draw back,
    cock, snap forward, follow through. `weapon` turns what the hand holds while drawn back
    (pointing forward keeps a wand clear of the face)."""
    key = hand + "_hand"
    elbow = hand + "_elbow"
    drawn_back = {} if weapon is None else {"weapon": weapon}
    return _frames(
        idle,
        {key: (-12, -2), elbow: 1, "lean": -8, "hip": (-3, 1), "face": "fierce", "cape": 0.3,
         "feet": ((-13, 0), (9, 0)), **drawn_back},
        {key: (-6, -18), elbow: -1, "lean": -6, "hip": (-3, 0), "face": "shout", "cape": 0.2,
         "feet": ((-13, 0), (10, 0))},
        {key: (22, -4), elbow: 1, "lean": 13, "hip": (6, 3), "face": "shout", "cape": -1,
         "feet": ((-14, 0), (17, 0))},
        {key: (17, 10), elbow: 1, "lean": 6, "hip": (3, 2), "face": "fierce", "cape": -0.4,
         "feet": ((-13, 0), (14, 0))},
    )


def cast(idle, hand="front", weapon_up=-95.0, release=-10.0, raise_to=(4.0, -20.0)):
    """Magic: gather light in the hands, raise it (to `raise_to`), fling it forward, settle."""
    key = hand + "_hand"
    return _frames(
        idle,
        {key: (10, 10), "lean": -3, "hip": (-2, 3), "face": "focus", "glow": 0.45, "glow_at": hand,
         "weapon": (idle.weapon + weapon_up) / 2, "feet": ((-11, 0), (10, 0))},
        {key: raise_to, "front_elbow" if hand == "front" else "back_elbow": -1, "lean": -6, "hip": (-2, -1),
         "face": "fierce", "glow": 0.8, "glow_at": hand, "weapon": weapon_up, "feet": ((-12, 0), (10, 0)), "cape": 0.3},
        {key: (23, -3), "lean": 12, "hip": (6, 3), "face": "shout", "glow": 1.0, "glow_at": hand, "weapon": release,
         "feet": ((-14, 0), (17, 0)), "cape": -1},
        {key: (16, 8), "lean": 5, "hip": (3, 2), "face": "fierce", "glow": 0.3, "glow_at": hand,
         "weapon": (idle.weapon + release) / 2, "feet": ((-13, 0), (13, 0)), "cape": -0.4},
    )


def guard(idle, **hold):
    """Defence: bring the guard up, then hold it low and braced. `hold` overrides both frames
    (where the guarding hand and weapon go)."""
    return _frames(
        idle,
        dict(dict(lean=-4, hip=(-3, 3), face="fierce", feet=((-12, 0), (10, 0)), extra=idle.extra + ("guard",)), **hold),
        dict(dict(lean=-2, hip=(-5, 7), face="fierce", feet=((-15, 0), (12, 0)), extra=idle.extra + ("guard",),
                  cape=0.4), **hold),
    )


def hit(idle, **arms):
    """Struck: thrown back with the head snapped back, then staggering."""
    first = dict(lean=-17, head=-14, hip=(-8, 1), feet=((-13, 0), (9, 3)), face="hurt", cape=0.8,
                 back_hand=(-15, 6), front_hand=(6, -2))
    second = dict(lean=-9, head=-4, hip=(-10, 5), feet=((-17, 0), (6, 0)), face="hurt", cape=0.4,
                  back_hand=(-10, 14), front_hand=(9, 10))
    first.update(arms.get("first", {}))
    second.update(arms.get("second", {}))
    return _frames(idle, first, second)


def win(idle, up=(5.0, -23.0), weapon=-82.0):
    """Victory: a cheer, a hop with the weapon thrust up, and a proud held pose."""
    return _frames(
        idle,
        dict(hip=(0, -1), front_hand=(up[0] + 3, up[1] + 8), front_elbow=-1, weapon=weapon + 10, face="happy",
             back_hand=(-9, 6), feet=((-10, 0), (10, 0))),
        dict(hip=(0, -7), front_hand=up, front_elbow=-1, weapon=weapon, face="happy", back_hand=(-13, -8), back_elbow=-1,
             feet=((-9, 6), (9, 5)), cape=0.6),
        dict(hip=(0, 0), front_hand=(up[0] + 1, up[1] + 1), front_elbow=-1, weapon=weapon - 3, face="happy",
             back_hand=(-5, 12), back_elbow=-1, feet=((-13, 0), (12, 0)), cape=0.5, lean=-3),
    )


def lose(idle, sag=None, kneel=None):
    """Defeat: the knees buckle, then down on one knee, head bowed. sag and kneel override the
    two frames (where the weapon goes: dropped, planted, leant on)."""
    calm = tuple(x for x in idle.extra if x != "guard")
    first = dict(hip=(0, 9), lean=13, head=12, face="sad", feet=((-9, 0), (10, 0)), front_hand=(9, 18), weapon=40,
                 back_hand=(-1, 22), cape=0.3, extra=calm)
    second = dict(hip=(-2, 19), lean=20, head=18, face="sad", back_knee=(-7, 0), feet=((-18, 0), (12, 0)),
                  foot_angles=(70, 0), front_hand=(12, -6), front_elbow=1, weapon=88, back_hand=(4, 18), cape=0.2,
                  extra=calm)
    first.update(sag or {})
    second.update(kneel or {})
    return _frames(idle, first, second)


def turning(frames, step=40.0, start=0.0):
    """The frames with what floats round the hands (pose `off`) turned further in each one."""
    return [pose.with_(off=start + i * step) for i, pose in enumerate(frames)]


def glowing(frames, strengths, at):
    """The frames with light gathered at `at` (see Pose.glow_at), one strength a frame."""
    return [pose.with_(glow=g, glow_at=at) for pose, g in zip(frames, strengths)]
