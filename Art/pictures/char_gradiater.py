"""BronzeGradiater, the Gradiater: a bronze crested helm, bare arms, a gladius and a large round
arena shield; the broadest of the fighters. Effects in bronze-orange."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "gradiater", "BronzeGradiater"
LIGHT = palette.FX_BRONZE

LOOK = Look(Build(chest=29, waist=23, arm=8.4, leg=8.8, head=17.5, torso=26), palette.SKIN_TAN, palette.BRONZE,
            palette.SKIN_TAN, palette.LEATHER, palette.SKIN_TAN, palette.LEATHER, belt=palette.LEATHER,
            gear=gear.wear({"torso": [gear.strap(palette.LEATHER, palette.BRONZE)],
                            "body_over": [gear.strip_skirt(palette.ARENA_RED, palette.BRONZE)],
                            "legs": [gear.greaves(palette.BRONZE)],
                            "headgear": [gear.crest_helm(palette.BRONZE, palette.ARENA_RED)],
                            "front_held": [gear.gladius(palette.STEEL, palette.BRONZE)]},
                           gear.shield(palette.BRONZE, palette.BRONZE, palette.STEEL, 19, "rings")))

IDLE = Pose(front_hand=(10, 12), weapon=-42, back_hand=(2, 13), feet=((-12, 0), (12, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.swing(IDLE, reach=18),
    "magic": moves.glowing(moves.cast(IDLE, weapon_up=-95, release=-52), (0.45, 0.8, 1.0, 0.3), "tip"),
    "defence": moves.guard(IDLE, back_hand=(14, -4), front_hand=(-2, 12), weapon=160),
    "hit": moves.hit(IDLE),
    "win": moves.win(IDLE, up=(6, -22), weapon=-80),
    "lose": moves.lose(IDLE),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "bronze-orange", "rings", "round")


@character.series(sheet, CLS, "fx_attack", 2, 52, 52, "BronzeGradiater attack projectile: a short gladius slash arc "
                  "(additive)", "`attack`")
def _(c, k, t):
    fx.crescent(c, 20 + 2 * k, 26, 20, 8, LIGHT, sweep=120 - 10 * k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 52, 44, "BronzeGradiater magic projectile: a bronze shock pulse "
                  "(additive)", "`magic`")
def _(c, k, t):
    fx.pulse(c, LIGHT, k)


@character.series(sheet, CLS, "skill_barrier", 3, 130, 140, "Bronze Wall: a bronze shield dome round the gradiater "
                  "(additive; loops while the guard lasts, so frame 3 leads back to frame 1)", "`skill`")
def _(c, k, t):
    fx.dome(c, LIGHT, k, 3)
