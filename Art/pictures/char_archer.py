"""SwiftArcher, the Archer: a green hooded jerkin, a short bow and a quiver on the back; light and
quick. Effects in leaf-green."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "archer", "SwiftArcher"
LIGHT = palette.FX_LEAF

LOOK = Look(Build(chest=21, waist=18, arm=6.4, leg=7.6, hip=32), palette.SKIN, palette.LEAF, palette.LEATHER,
            palette.DARK_WOOD, palette.LEAF, palette.LEATHER, belt=palette.LEATHER,
            gear=gear.wear({"behind": [gear.quiver(palette.LEATHER, palette.LEAF)],
                            "headgear": [gear.short_hair(palette.HAIR_BROWN), gear.hood(palette.LEAF, tip="point", opening=1.05)],
                            "front_held": [gear.bow(palette.DARK_WOOD, palette.HAIR_WHITE, palette.LEATHER, palette.LEAF, half=21)]}))

IDLE = Pose(front_hand=(14, 16), weapon=-28, back_hand=(-5, 16), lean=4, feet=((-10, 0), (11, 0)))
SHOT = moves.shoot_bow(IDLE)
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": SHOT,
    "magic": moves.glowing(SHOT, (0.4, 0.8, 1.0, 0.3), "back"),
    "defence": moves.guard(IDLE, front_hand=(21, -3), weapon=-8, back_hand=(10, 2), back_elbow=1),
    "hit": moves.hit(IDLE, first=dict(weapon=0, front_hand=(14, 2)), second=dict(weapon=4, front_hand=(17, 10))),
    "win": moves.win(IDLE, up=(21, -7), weapon=0),
    "lose": moves.lose(IDLE, sag=dict(weapon=60), kneel=dict(front_hand=(15, 14), weapon=-70)),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "leaf-green", "leaves", "leaf")


@character.series(sheet, CLS, "attack_arrow", 2, 56, 16, "SwiftArcher attack projectile: a wooden arrow flying right",
                  "`attack`")
def _(c, k, t):
    fx.arrow(c, 28, 8, 46, palette.LEAF, wobble=0.8 * k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 64, 28, "SwiftArcher magic projectile: a green wind arrow of light "
                  "(additive)", "`magic`")
def _(c, k, t):
    fx.wind_arrow(c, LIGHT, k)


@character.series(sheet, CLS, "skill_arrow", 2, 72, 20, "Triple Volley: one arrow of the volley with a green streak "
                  "(shot three times)", "`skill`")
def _(c, k, t):
    fx.arrow(c, 42, 10, 48, palette.LEAF, trail=LIGHT, wobble=0.8 * k)


@character.series(sheet, CLS, "skill_critical_hit", 3, 56, 56, "Triple Volley hit: a sharp green burst where each arrow "
                  "lands (additive)", "`skill` `successfx`")
def _(c, k, t):
    fx.impact(c, LIGHT, t, "leaves", 12, scale=1.0)
    fx.spark(c.ctx, 28, 28, 24 - 6 * t, LIGHT[1], 1.0 - 0.4 * t)
