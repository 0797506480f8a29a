"""CrimsonPikeman, the Pikeman: a red tabard over mail, an open helm and a pike taller than
himself. Effects in crimson."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "pikeman", "CrimsonPikeman"
LIGHT = palette.FX_CRIMSON

LOOK = Look(Build(chest=24, waist=20), palette.SKIN, palette.STEEL, palette.LEATHER, palette.DARK_WOOD, palette.STEEL,
            palette.LEATHER, belt=palette.LEATHER, width=210,
            gear=gear.wear({"body_over": [gear.tabard(palette.CRIMSON, palette.GOLD)],
                            "headgear": [gear.short_hair(palette.HAIR_BROWN), gear.kettle_helm(palette.STEEL, palette.CRIMSON)],
                            "front_held": [gear.pike(palette.DARK_WOOD, palette.STEEL, palette.CRIMSON)]}))

IDLE = Pose(front_hand=(8, 13), weapon=-82, two_hand=-20, back_hand=(0, 0), feet=((-10, 0), (11, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.thrust(IDLE),
    "magic": moves.glowing(moves.cast(IDLE, weapon_up=-48, release=-44, raise_to=(8, -4)), (0.45, 0.8, 1.0, 0.3), "tip"),
    "defence": moves.guard(IDLE, front_hand=(12, -3), weapon=-62),
    "hit": moves.hit(IDLE, first=dict(weapon=-66), second=dict(weapon=-70)),
    "win": [p.with_(two_hand=0) for p in moves.win(IDLE, up=(8, -12), weapon=-56)],
    "lose": moves.lose(IDLE, sag=dict(front_hand=(10, 16), weapon=18, two_hand=0),
                       kneel=dict(front_hand=(17, 4), weapon=-74, two_hand=0)),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "crimson", "shards", "tall", magic_motif="runes")


@character.series(sheet, CLS, "fx_attack", 2, 64, 40, "CrimsonPikeman attack projectile: a spear-thrust shock wave "
                  "(additive)", "`attack`")
def _(c, k, t):
    fx.shock_cone(c, LIGHT, k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 56, 40, "CrimsonPikeman magic projectile: a red rune flung from the "
                  "pike's tip (additive)", "`magic`")
def _(c, k, t):
    fx.rune(c, LIGHT, k)


@character.series(sheet, CLS, "skill_critical", 3, 120, 56, "Crimson Thrust: a spiral thrust of red light (additive)",
                  "`skill`")
def _(c, k, t):
    fx.spiral_thrust(c, LIGHT, k)


@character.series(sheet, CLS, "skill_bleed", 3, 56, 64, "Crimson Thrust success: a dark gash bleeding, blood "
                  "running from it in drips that fall as drops and splash below (shown at every bleed)", "`skill` `successfx`")
def _(c, k, t):
    fx.bleed(c, k)
