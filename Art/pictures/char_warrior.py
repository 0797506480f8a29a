"""IronWarrior, the Warrior: steel plate, a blue cape, a broadsword and a round shield; upright
and sturdy. Effects in blue-white."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "warrior", "IronWarrior"
LIGHT = palette.FX_BLUE_WHITE

LOOK = Look(Build(chest=27, waist=22, arm=7.6, leg=8.6), palette.SKIN, palette.STEEL, palette.STEEL.darker(0.25),
            palette.STEEL.darker(0.3), palette.STEEL, palette.LEATHER, belt=palette.LEATHER,
            gear=gear.wear({"behind": [gear.cape(palette.KNIGHT_BLUE, lining=palette.KNIGHT_BLUE.darker(0.3))],
                            "torso": [gear.chest_plate(palette.STEEL)],
                            "headgear": [gear.knight_helm(palette.STEEL, palette.KNIGHT_BLUE)],
                            "back_arm": [gear.far_pauldron(palette.STEEL)],
                            "front_arm": [gear.pauldron(palette.STEEL)],
                            "front_held": [gear.broadsword(palette.STEEL, palette.GOLD)]},
                           gear.shield(palette.KNIGHT_BLUE, palette.STEEL, palette.STEEL, 14, "cross")))

IDLE = Pose(front_hand=(9, 15), weapon=-68, back_hand=(-2, 17), feet=((-11, 0), (11, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.swing(IDLE),
    "magic": moves.glowing(moves.cast(IDLE, weapon_up=-92, release=-50), (0.45, 0.8, 1.0, 0.3), "front"),
    "defence": moves.guard(IDLE, back_hand=(15, -6), front_hand=(-3, 14), weapon=150),
    "hit": moves.hit(IDLE),
    "win": moves.win(IDLE, up=(8, -14), weapon=-66),
    "lose": moves.lose(IDLE),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "blue-white", "shards", "heater")


@character.series(sheet, CLS, "fx_attack", 2, 64, 64, "IronWarrior attack projectile: a crescent sword wave flying right "
                  "(additive)", "`attack`")
def _(c, k, t):
    fx.crescent(c, 26 + 3 * k, 32, 24 + k, 9 - k, LIGHT, sweep=150 - 12 * k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 56, 40, "IronWarrior magic projectile: a small blade-shaped spark "
                  "(additive)", "`magic`")
def _(c, k, t):
    fx.blade_spark(c, 32, 20, 14 + k, LIGHT)


@character.series(sheet, CLS, "skill_critical", 3, 130, 130, "Storm Slash: a huge blue-white crescent wave, growing "
                  "(additive)", "`skill`")
def _(c, k, t):
    fx.crescent(c, 40 + 4 * k, 65, 34 + 10 * k, 15 + 2 * k, LIGHT, sweep=160)
    fx.crescent(c, 26 + 4 * k, 65, 24 + 8 * k, 7, LIGHT, sweep=130, trail=False)


@character.series(sheet, CLS, "skill_critical_hit", 3, 80, 80, "Storm Slash hit: a heavy cross-shaped slash burst "
                  "(additive)", "`skill` `successfx`")
def _(c, k, t):
    fx.cross_slash(c, LIGHT, t)
