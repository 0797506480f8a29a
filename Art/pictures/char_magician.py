"""StarMagician, the Magician: a violet tailcoat with gold stars, a top hat and a white-tipped
wand; a showman. Effects in violet and pink."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "magician", "StarMagician"
LIGHT = palette.FX_VIOLET

LOOK = Look(Build(chest=23, waist=18), palette.SKIN, palette.SHOW_VIOLET, palette.SHADOW, palette.SHADOW,
            palette.SHOW_VIOLET, palette.HAIR_WHITE,
            gear=gear.wear({"behind": [gear.coat_tails(palette.SHOW_VIOLET)],
                            "torso": [gear.shirt_front(palette.VESTMENT, palette.CRIMSON)],
                            "body_over": [gear.studded_stars(palette.GOLD)],
                            "headgear": [gear.top_hat(palette.SHOW_VIOLET, palette.GOLD, palette.HAIR_BROWN)],
                            "front_held": [gear.wand(palette.SHADOW, palette.HAIR_WHITE)]}))

IDLE = Pose(front_hand=(10, 9), weapon=-48, back_hand=(-6, 13), lean=2, feet=((-9, 0), (10, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.throw(IDLE, weapon=-20),
    "magic": moves.glowing(moves.cast(IDLE, weapon_up=-80, release=-42), (0.45, 0.8, 1.0, 0.3), "tip"),
    "defence": moves.guard(IDLE, front_hand=(16, -4), weapon=-68, back_hand=(12, 2)),
    "hit": moves.hit(IDLE),
    "win": moves.win(IDLE, up=(6, -21), weapon=-60),
    "lose": moves.lose(IDLE, kneel=dict(front_hand=(14, 16), weapon=10)),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "violet and pink", "stars", "star")


@character.series(sheet, CLS, "fx_attack", 2, 64, 44, "StarMagician attack projectile: a spinning playing card trailing "
                  "sparkles (additive)", "`attack`")
def _(c, k, t):
    fx.card(c, 46, 22, 17, 0.5 + 1.3 * k, LIGHT)


@character.series(sheet, CLS, "fx_magic_attack", 2, 60, 40, "StarMagician magic projectile: a violet star orb (additive)",
                  "`magic`")
def _(c, k, t):
    fx.star_orb(c, LIGHT, k)


@character.series(sheet, CLS, "skill_fx_magic_attack", 3, 60, 60, "Dazzling Orb: a swirling violet orb (additive)",
                  "`skill`")
def _(c, k, t):
    fx.swirl_orb(c, LIGHT, k)


@character.series(sheet, CLS, "skill_confusion", 3, 64, 40, "Dazzling Orb success: stars and question marks circling over "
                  "the confused target's head (loops while it lasts)", "`skill` `successfx`")
def _(c, k, t):
    fx.confusion(c, k, palette.SHOW_VIOLET, palette.SKILL)
