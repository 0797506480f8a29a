"""MirrorSorcerer, the Sorcerer: teal robes, a silver mask and mirror shards floating round the
hands. Effects in teal and silver."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "sorcerer", "MirrorSorcerer"
LIGHT = palette.FX_TEAL

LOOK = Look(Build(chest=22, waist=19), palette.SKIN, palette.TEAL, palette.TEAL, palette.SHADOW, palette.TEAL,
            palette.SILVER, robe=palette.TEAL, robe_trim=palette.SILVER,
            gear=gear.wear({"headgear": [gear.hood(palette.TEAL, trim=palette.SILVER, tip="round"),
                                         gear.face_mask(palette.SILVER, palette.TEAL)],
                            "front_hand": [gear.mirror_shards(palette.SILVER, palette.TEAL)]},
                           gear.cuffs(palette.SILVER)))

IDLE = Pose(front_hand=(12, 11), back_hand=(-7, 12), feet=((-9, 0), (10, 0)))
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.turning(moves.throw(IDLE), 50),
    "magic": moves.turning(moves.glowing(moves.cast(IDLE), (0.45, 0.8, 1.0, 0.3), "both"), 35),
    "defence": moves.turning(moves.guard(IDLE, front_hand=(16, -4), back_hand=(14, 0)), 60),
    "hit": moves.turning(moves.hit(IDLE), 70),
    "win": moves.turning(moves.win(IDLE, up=(5, -22)), 45),
    "lose": moves.turning(moves.lose(IDLE, kneel=dict(front_hand=(14, 16))), 30),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "teal and silver", "shards", "diamond", magic_motif="rings")


@character.series(sheet, CLS, "fx_attack", 2, 52, 40, "MirrorSorcerer attack projectile: a thrown mirror shard, "
                  "glinting (additive)", "`attack`")
def _(c, k, t):
    fx.glint_shard(c, 34, 20, 8, 0.6 + 1.4 * k, LIGHT)


@character.series(sheet, CLS, "fx_magic_attack", 2, 60, 44, "MirrorSorcerer magic projectile: a teal orb ringed by mirror "
                  "flakes (additive)", "`magic`")
def _(c, k, t):
    fx.flake_orb(c, LIGHT, k)


@character.series(sheet, CLS, "skill_barrier", 3, 100, 130, "Mirror Veil: a teal mirror pane that flashes up in front of "
                  "the sorcerer and turns the blow back (additive; played once)", "`skill`")
def _(c, k, t):
    fx.mirror_pane(c, LIGHT, k)
