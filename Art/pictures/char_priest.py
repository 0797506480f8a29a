"""DawnPriest, the Priest: white and gold vestments, long golden hair and a sun-disc mace; calm.
Effects in gold."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "priest", "DawnPriest"
LIGHT = palette.FX_GOLD

LOOK = Look(Build(chest=22, waist=18, arm=6.6), palette.SKIN, palette.VESTMENT, palette.VESTMENT, palette.LEATHER,
            palette.VESTMENT, palette.SKIN, robe=palette.VESTMENT, robe_trim=palette.GOLD, lashes=True,
            gear=gear.wear(gear.long_hair(palette.HAIR_GOLD),
                           {"body_over": [gear.stole(palette.GOLD)],
                            "headgear": [gear.circlet(palette.GOLD, palette.SKILL)],
                            "front_held": [gear.sun_mace(palette.DARK_WOOD, palette.GOLD, palette.SKILL)]},
                           gear.cuffs(palette.GOLD)))

IDLE = Pose(front_hand=(9, 13), weapon=-62, back_hand=(3, 16), feet=((-9, 0), (10, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.swing(IDLE, reach=19),
    "magic": moves.glowing(moves.cast(IDLE, weapon_up=-88, release=-55), (0.5, 0.85, 1.0, 0.4), "tip"),
    "defence": moves.guard(IDLE, front_hand=(16, -3), weapon=-70, back_hand=(14, 2)),
    "hit": moves.hit(IDLE),
    "win": moves.win(IDLE, up=(6, -21), weapon=-78),
    "lose": moves.lose(IDLE, kneel=dict(front_hand=(12, -2), weapon=88)),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "gold", "rings", "sun")


@character.series(sheet, CLS, "fx_attack", 2, 60, 60, "DawnPriest attack projectile: a golden swing arc of the mace "
                  "(additive)", "`attack`")
def _(c, k, t):
    fx.crescent(c, 24 + 2 * k, 30, 22, 7, LIGHT, sweep=140)
    fx.spark(c.ctx, 46 + 2 * k, 30, 8, LIGHT[0], 1.0, rotation=0.4 * k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 56, 44, "DawnPriest magic projectile: a sphere of golden light "
                  "(additive)", "`magic`")
def _(c, k, t):
    fx.gold_sphere(c, LIGHT, k)


@character.series(sheet, CLS, "skill_vialpoint", 4, 100, 170, "Dawn Blessing: a column of golden light rising over the "
                  "priest (additive; played once over her own head)", "`skill`")
def _(c, k, t):
    fx.light_column(c, LIGHT, k, 4)
