"""EmberWarlock, the Warlock: a black horned hood trimmed in ember orange and a burning
grimoire. Effects in ember orange-red."""
from qvart import character, fx, gear, moves, palette
from qvart.figure import Build, Look, Pose
from qvart.sheet import Sheet

sheet = Sheet()
CLS, NAME = "warlock", "EmberWarlock"
LIGHT = palette.FX_EMBER

LOOK = Look(Build(chest=22, waist=19), palette.SKIN, palette.SHADOW, palette.SHADOW, palette.SHADOW, palette.SHADOW,
            palette.SKIN, robe=palette.SHADOW, robe_trim=palette.EMBER,
            gear=gear.wear({"torso": [gear.front_trim(palette.EMBER)],
                            "headgear": [gear.hood(palette.SHADOW, trim=palette.EMBER, tip="round",
                                                   horns=palette.PARCHMENT, shade=0.55)],
                            "front_held": [gear.grimoire(palette.SHADOW, palette.PARCHMENT, palette.GOLD, palette.EMBER)]},
                           gear.cuffs(palette.EMBER)))

IDLE = Pose(front_hand=(12, 5), back_hand=(-5, 14), feet=((-9, 0), (10, 0)))
BLAZE = ("blaze",)
POSES = {
    "idle": moves.breathe(IDLE),
    "attack": moves.throw(IDLE),
    "magic": [p.with_(extra=BLAZE) if i in (1, 2) else p
              for i, p in enumerate(moves.glowing(moves.cast(IDLE), (0.45, 0.8, 1.0, 0.3), "front"))],
    "defence": moves.guard(IDLE, front_hand=(14, -6), back_hand=(12, -2)),
    "hit": moves.hit(IDLE),
    "win": [p.with_(extra=BLAZE) for p in moves.win(IDLE, up=(6, -20))],
    "lose": moves.lose(IDLE, kneel=dict(front_hand=(14, 16))),
}
character.body(sheet, CLS, NAME, LOOK, POSES, LIGHT)
character.common_effects(sheet, CLS, NAME, LIGHT, "ember orange-red", "embers", "leaf")


@character.series(sheet, CLS, "fx_attack", 2, 52, 32, "EmberWarlock attack projectile: a flick of burning ash "
                  "(additive)", "`attack`")
def _(c, k, t):
    fx.ember_flick(c, LIGHT, k)


@character.series(sheet, CLS, "fx_magic_attack", 2, 64, 40, "EmberWarlock magic projectile: a fireball (additive)",
                  "`magic`")
def _(c, k, t):
    fx.fireball(c, LIGHT, k)


@character.series(sheet, CLS, "fx_magic_attack_meteor", 3, 96, 96, "Ember Meteor: a burning rock falling from the upper "
                  "left at 60 degrees (additive; the game turns it 30 degrees to its flight)", "`skill`")
def _(c, k, t):
    fx.meteor(c, LIGHT, k)


@character.series(sheet, CLS, "skill_critical_hit", 3, 72, 72, "Ember Meteor hit: a fiery explosion with flying embers "
                  "(additive)", "`skill` `successfx`")
def _(c, k, t):
    fx.explosion(c, LIGHT, t)
