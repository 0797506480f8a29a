"""ShadowRanger, the Ranger: a charcoal cloak and half mask, a crossbow; crouched and watchful.
Effects in smoky purple."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "ranger", "ShadowRanger"
LIGHT = palette.FX_SMOKE

LOOK = Look(Build(chest=21, waist=18, arm=6.6, leg=7.8), palette.SKIN, palette.CHARCOAL, palette.CHARCOAL.darker(0.2),
            palette.LEATHER.darker(0.35), palette.CHARCOAL, palette.LEATHER.darker(0.35), belt=palette.SHOW_VIOLET,
            gear=gear.wear({"behind": [gear.tattered_cloak(palette.CHARCOAL)],
                            "headgear": [gear.hood(palette.CHARCOAL, trim=palette.SHOW_VIOLET.darker(0.2), tip="round"),
                                         gear.half_mask(palette.CHARCOAL.darker(0.25))],
                            "front_held": [gear.crossbow(palette.DARK_WOOD, palette.STEEL, palette.HAIR_WHITE)]}))

IDLE = Pose(hip=(-2, 8), lean=7, head=-4, front_hand=(13, 5), weapon=-6, two_hand=-13, feet=((-14, 0), (13, 0)))
SHOT = moves.shoot_crossbow(IDLE)
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": SHOT,
    "magic": moves.glowing(SHOT, (0.45, 0.8, 1.0, 0.2), "tip"),
    "defence": moves.guard(IDLE, front_hand=(10, -6), weapon=-72),
    "hit": moves.hit(IDLE, first=dict(weapon=-40), second=dict(weapon=10)),
    "win": moves.win(IDLE, up=(20, -9), weapon=-45),
    "lose": moves.lose(IDLE, sag=dict(weapon=35, two_hand=0), kneel=dict(front_hand=(14, 14), weapon=8, two_hand=0)),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "smoky purple", "puffs", "diamond")


@character.series(sheet, CLS, "attack_bolt", 2, 48, 16, "ShadowRanger attack projectile: a crossbow bolt flying right",
                  "`attack`")
def _(c, k, t):
    fx.bolt(c, 26, 8, 36, palette.DARK_WOOD, palette.STEEL, palette.SHOW_VIOLET)


@character.series(sheet, CLS, "fx_magic_attack", 2, 64, 32, "ShadowRanger magic projectile: a smoky shadow bolt "
                  "(additive)", "`magic`")
def _(c, k, t):
    fx.shadow_bolt(c, LIGHT, k)


@character.series(sheet, CLS, "skill_bolt", 2, 96, 24, "Piercing Shot: a long black bolt with a smoky trail", "`skill`")
def _(c, k, t):
    fx.bolt(c, 64, 12, 52, palette.SHADOW, palette.SILVER, palette.SHOW_VIOLET, smoke=(0.45, 0.38, 0.55), turn=k * 1.5)


@character.series(sheet, CLS, "skill_vialpoint_hit", 3, 64, 64, "Piercing Shot hit: a vital-point burst, a purple ring "
                  "with a bright centre (additive)", "`skill` `successfx`")
def _(c, k, t):
    fx.vital_ring(c, LIGHT, t)
