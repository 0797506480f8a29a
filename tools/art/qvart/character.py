"""Declaring a fighter's pictures on its sheet (Art/pictures/char_<class>.py).

A fighter has seven body animations, named as the data names them, each frame a picture
`<class>_<animation>_<n>.png` of look.width x figure.FRAME_H points; and its effects, each a numbered
series `<class>_<effect>_<n>.png`. The character data files (`ani` and `fx`) choose these names.
"""
from . import figure, fx

# The animations, with what each frame shows.
ANIMATIONS = (
    ("idle", ("ready stance, at rest", "breathing in", "full breath", "breathing out")),
    ("attack", ("wind-up", "raise", "strike (the projectile leaves)", "recover")),
    ("magic", ("gather", "cast", "release (the spell leaves)", "recover")),
    ("defence", ("raise the guard", "hold the guard")),
    ("hit", ("recoil", "stagger")),
    ("win", ("cheer", "cheer higher", "triumphant pose")),
    ("lose", ("knees buckle", "down on one knee")),
)


def body(sheet, cls, name, look, poses, light):
    """Declares every body frame of a fighter. poses maps each animation to its list of
    figure.Pose; light is the class's effect colour (hand glows and swing smears)."""
    for animation, steps in ANIMATIONS:
        frames = poses[animation]
        if len(frames) != len(steps):
            raise ValueError("%s %s has %d frames, not %d" % (cls, animation, len(frames), len(steps)))
        about = "%s %s: %s" % (name, animation, ", ".join(steps))
        for n, pose in enumerate(frames, 1):
            name_n = "%s_%s_%d.png" % (cls, animation, n)
            sheet.picture(name_n, look.width, figure.FRAME_H, about, "%s.sm `ani` `%s`" % (cls, animation))(
                lambda c, pose=pose, name_n=name_n: _draw_clear_of_face(c, look, pose, light, name_n))


def _draw_clear_of_face(canvas, look, pose, light, name):
    """Draws a body frame, refusing one whose near arm, hand or weapon hides the face: a raised
    arm must reach forward past it (the head is big beside the arm)."""
    fig = figure.draw(canvas, look, pose, light)
    crossing = fig.face_crossings()
    if crossing:
        raise ValueError("%s: the near %s %s drawn across the face; move the near hand clear of it"
                         % (name, " and ".join(crossing), "is" if len(crossing) == 1 else "are"))


# Effects fade out over this much at their picture's border: a trail, a glow or a spray that
# reaches the edge ends softly instead of in a straight cut.
EFFECT_EDGE_FADE = 3.0


def series(sheet, cls, effect, count, width, height, about, use):
    """Decorator: declares the frames `<cls>_<effect>_1.png` … `_<count>.png` of one effect,
    drawn by draw(canvas, k, t): k the frame from 0, t its share of the way (0 … 1)."""
    def declare(draw):
        for k in range(count):
            t = k / (count - 1) if count > 1 else 0.0
            sheet.picture("%s_%s_%d.png" % (cls, effect, k + 1), width, height, about, "%s.sm `fx` %s" % (cls, use))(
                lambda c, k=k, t=t: _draw_effect(c, draw, k, t))
        return draw
    return declare


def _draw_effect(canvas, draw, k, t):
    draw(canvas, k, t)
    canvas.fade_edges(EFFECT_EDGE_FADE)


def common_effects(sheet, cls, name, light, colour, motif, guard_shape, magic_motif=None):
    """Declares the effects every fighter has in the same form, in its own light: the attack's
    hit burst (throwing out the class's particle motif) and blocked sparks, the spell's hit
    bloom, and the guard (the class's shield shape) with its faint ready outline."""
    @series(sheet, cls, "fx_attack_hit", 3, 52, 52, "%s attack hit: an impact burst in %s (additive)" % (name, colour),
            "`attack` `successfx`")
    def _(c, k, t):
        fx.impact(c, light, t, motif, 8)

    @series(sheet, cls, "fx_attack_blocked", 2, 52, 52, "%s attack blocked: sparks glancing off a guard (additive)" % name,
            "`attack` `defencefx`")
    def _(c, k, t):
        fx.glance(c, light, t)

    @series(sheet, cls, "fx_magic_attack_hit", 3, 52, 52, "%s magic hit: a burst of %s light (additive)" % (name, colour),
            "`magic` `successfx`")
    def _(c, k, t):
        fx.magic_burst(c, light, t, magic_motif or motif)

    @series(sheet, cls, "fx_guard_ready", 1, 96, 130, "%s guard stance shimmer: a faint outline of the guard (additive; "
            "loaded, not shown)" % name, "`defence`")
    def _(c, k, t):
        fx.guard(c, light, 0, guard_shape, ready=True)

    @series(sheet, cls, "fx_guard", 3, 96, 130, "%s guard: a %s shield of light between the fighters, struck on its left "
            "(additive; mirrored for the left-hand fighter)" % (name, guard_shape), "`defence` `successfx`")
    def _(c, k, t):
        fx.guard(c, light, t, guard_shape)
