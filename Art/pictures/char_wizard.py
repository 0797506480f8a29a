"""FrostWizard, the Wizard: ice-blue robes, a long white beard and a staff topped with a frost
crystal. Effects in ice-blue."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "wizard", "FrostWizard"
LIGHT = palette.FX_ICE

LOOK = Look(Build(chest=23, waist=20), palette.SKIN, palette.FROST, palette.FROST, palette.DARK_WOOD, palette.FROST,
            palette.SKIN, robe=palette.FROST, robe_trim=palette.SILVER, width=210,
            gear=gear.wear({"headgear": [gear.beard(palette.HAIR_WHITE), gear.wizard_hat(palette.FROST, palette.SILVER)],
                            "front_held": [gear.frost_staff(palette.DARK_WOOD, palette.SILVER, palette.FROST, behind=30, ahead=38)]},
                           gear.cuffs(palette.HAIR_WHITE)))

IDLE = Pose(front_hand=(9, 12), weapon=-86, back_hand=(-4, 15), feet=((-9, 0), (10, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.glowing(moves.thrust(IDLE), (0.0, 0.3, 0.6, 0.0), "tip"),
    "magic": moves.glowing(moves.cast(IDLE, weapon_up=-62, release=-20, raise_to=(8, -8)), (0.5, 0.85, 1.0, 0.35),
                           "tip"),
    "defence": moves.guard(IDLE, front_hand=(12, -2), weapon=-70, back_hand=(12, -4)),
    "hit": moves.hit(IDLE, first=dict(weapon=-66), second=dict(weapon=-70)),
    "win": moves.win(IDLE, up=(8, -10), weapon=-55),
    "lose": moves.lose(IDLE, sag=dict(front_hand=(10, 16), weapon=25), kneel=dict(front_hand=(17, 2), weapon=-74)),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "ice-blue", "shards", "hex")


@character.series(sheet, CLS, "fx_attack", 2, 52, 28, "FrostWizard attack projectile: a small ice shard flung from the "
                  "staff (additive)", "`attack`")
def _(c, k, t):
    fx.ice_shard(c, 32, 14, 20, LIGHT, turn=0.25 * k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 64, 40, "FrostWizard magic projectile: a frost orb with a frozen "
                  "trail (additive)", "`magic`")
def _(c, k, t):
    fx.frost_orb(c, LIGHT, k)


@character.series(sheet, CLS, "fx_magic_attack_drain", 3, 140, 100, "Mana Drain: a frost vortex between the fighters "
                  "that draws blue motes towards the wizard, drawn as the right-hand fighter's (additive)", "`skill`")
def _(c, k, t):
    fx.vortex(c, LIGHT, k)
