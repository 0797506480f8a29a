"""Action sounds of the ten characters: sword<n> (attack), magic<n> (magic), special<n> (skill),
where n is the character's index + 1.

They are voiced for the roster in class order (0 Warrior, 1 Archer, 2 Magician, 3 Pikeman,
4 Wizard, 5 Ranger, 6 Priest, 7 Sorcerer, 8 Gradiater, 9 Warlock). The game reuses magic1 for the
weapon classes 0, 1, 3, 5 and 8 and sword2 as the Archer's skill, so those files have no
magic/special twin here. special7 also plays during a revival.
"""
import numpy

import qvsynth as s
import timbres as t
from sfx import Effects

effects = Effects()
P = s.pitch


# Attacks --------------------------------------------------------------------------------------

@effects.effect("sword1.wav", "Warrior attack: a broadsword slash ringing on the hit")
def _():
    return s.mix((t.swish(0.22, 500, 6000, seed=101), 0), (t.impact(85, 0.3), 0.16), (t.clang(700, 0.4) * 0.35, 0.16))


@effects.effect("sword2.wav", "Archer attack (and skill): a bowstring twang and an arrow's whizz")
def _():
    twang = t.pluck(P("a2"), 0.35, brightness=2.0) * 0.9
    whizz = t.swish(0.25, 2500, 9000, seed=102) * 0.6
    return s.mix((twang, 0), (whizz, 0.05), (t.impact(180, 0.15) * 0.5, 0.28))


@effects.effect("sword3.wav", "Magician attack: a quick staff whack")
def _():
    return s.mix((t.swish(0.12, 800, 4000, seed=103), 0, 0.6), (t.marimba(P("c4"), 0.2), 0.1), (t.impact(150, 0.2), 0.1))


@effects.effect("sword4.wav", "Pikeman attack: a spear thrust")
def _():
    thrust = t.swish(0.15, 300, 5000, seed=104)
    return s.mix((thrust, 0), (t.clang(950, 0.25, ring=8.0) * 0.4, 0.13), (t.impact(110, 0.25), 0.13))


@effects.effect("sword5.wav", "Wizard attack: a staff swing trailing sparks")
def _():
    return s.mix((t.swish(0.2, 700, 5000, seed=105), 0, 0.7), (t.impact(130, 0.25), 0.14),
                 (t.sparkle(0.3, seed=105) * 0.5, 0.14))


@effects.effect("sword6.wav", "Ranger attack: two quick dagger cuts")
def _():
    cut = t.swish(0.1, 1500, 9000, seed=106)
    return s.mix((cut, 0), (cut, 0.11, 0.9), (t.impact(160, 0.2) * 0.6, 0.2), (t.clang(1800, 0.2, ring=12.0) * 0.2, 0.2))


@effects.effect("sword7.wav", "Priest attack: a heavy mace blow")
def _():
    return s.mix((t.swish(0.18, 300, 2500, seed=107), 0, 0.6), (t.impact(65, 0.4), 0.14), (t.clang(300, 0.35) * 0.3, 0.14))


@effects.effect("sword8.wav", "Sorcerer attack: a humming orb strike")
def _():
    hum = s.sine(s.sweep(220, 440, 0.2), 0.2) * s.adsr(0.2, 0.05, 0.05, 0.8, 0.05) * 0.6
    return s.mix((hum, 0), (t.impact(100, 0.3), 0.16), (t.bell(P("e5"), 0.3, ratio=1.5) * 0.3, 0.16))


@effects.effect("sword9.wav", "Gradiater attack: a heavy trident chop")
def _():
    return s.mix((t.swish(0.25, 250, 3000, seed=109), 0), (t.impact(55, 0.45), 0.2), (t.clang(450, 0.4) * 0.3, 0.2),
                 (t.crash(0.4, seed=109) * 0.3, 0.2))


@effects.effect("sword10.wav", "Warlock attack: a long scythe sweep")
def _():
    sweep = t.swish(0.4, 300, 7000, seed=110)
    return s.mix((sweep, 0), (t.impact(75, 0.3) * 0.8, 0.3), (s.lowpass(s.noise(0.4, 110), 400) * 0.3, 0.0))


# Magic ----------------------------------------------------------------------------------------

@effects.effect("magic1.wav", "Shared magic of the weapon classes: a bolt of energy")
def _():
    bolt = s.fm(s.sweep(600, 1500, 0.3), 2.0, 3.0, 0.3, index_decay=4.0) * s.adsr(0.3, 0.01, 0.1, 0.6, 0.15)
    return s.mix((bolt, 0, 0.7), (t.swish(0.3, 1000, 6000, seed=111) * 0.5, 0))


@effects.effect("magic3.wav", "Magician magic: a roaring fireball")
def _():
    roar = s.lowpass(s.noise(0.6, 113), 1500) * s.adsr(0.6, 0.08, 0.2, 0.7, 0.3)
    flicker = 1 + 0.4 * s.sine(17, 0.6)
    return s.mix((roar * flicker, 0), (t.whoosh_down(500, 120, 0.5, seed=113) * 0.6, 0.05))


@effects.effect("magic5.wav", "Wizard magic: crystals of ice forming")
def _():
    crystals = t.chime_run(["b6", "f#6", "d7", "a6", "e7"], 0.04, ring=0.5, ratio=4.2)
    frost = s.highpass(s.noise(0.5, 115), 5000) * s.adsr(0.5, 0.05, 0.1, 0.5, 0.3) * 0.3
    return s.reverb(s.mix((crystals, 0), (frost, 0)), wet=0.25)


@effects.effect("magic7.wav", "Priest magic: a beam of holy light")
def _():
    choir = t.chord(t.pad, ["c5", "g5", "e6"], 0.7) * 1.2
    return s.reverb(s.mix((choir, 0), (t.chime_run(["g6", "c7"], 0.08, ring=0.6), 0.05)), wet=0.3)


@effects.effect("magic8.wav", "Sorcerer magic: a throbbing dark orb")
def _():
    orb = s.sine(s.sweep(180, 90, 0.6), 0.6) * (0.6 + 0.4 * s.sine(9, 0.6))
    return s.mix((orb * s.adsr(0.6, 0.05, 0.1, 0.8, 0.25), 0), (t.whoosh_down(900, 200, 0.5, seed=118) * 0.5, 0.05))


@effects.effect("magic10.wav", "Warlock magic: a cursed rumble with whispers")
def _():
    rumble = s.lowpass(s.noise(0.7, 120), 250) * s.adsr(0.7, 0.1, 0.1, 0.8, 0.3) * 1.5
    whisper = s.bandpass(s.noise(0.7, 121), 2000, 5000) * (0.5 + 0.5 * s.sine(6, 0.7)) * 0.3
    return s.mix((rumble, 0), (whisper, 0), (t.whoosh_down(400, 80, 0.6, seed=122) * 0.6, 0.05))


# Skills ---------------------------------------------------------------------------------------

@effects.effect("special1.wav", "Warrior skill: a ground-shaking power strike")
def _():
    return s.reverb(s.mix((t.swish(0.3, 300, 6000, seed=131), 0), (t.impact(45, 0.6), 0.25),
                          (t.crash(0.8, seed=131) * 0.5, 0.25), (t.clang(520, 0.5) * 0.3, 0.25)), wet=0.2)


@effects.effect("special3.wav", "Magician skill: a dizzying warble (confusion)")
def _():
    tt = s.times(0.8)
    wobble = s.pitch("e5") * (1 + 0.12 * numpy.sin(2 * numpy.pi * 7 * tt) * tt)
    warble = s.sine(wobble, 0.8) * s.adsr(0.8, 0.05, 0.1, 0.8, 0.3)
    return s.reverb(s.mix((warble, 0, 0.6), (t.chime_run(["e6", "d#6", "e6", "c6"], 0.12, ring=0.4) * 0.6, 0)), wet=0.3)


@effects.effect("special4.wav", "Pikeman skill: a piercing stab that leaves a bleed")
def _():
    drip = s.mix(*[(t.marimba(f, 0.12) * 0.4, start) for f, start in ((900, 0.35), (760, 0.5), (820, 0.64))])
    return s.mix((t.swish(0.14, 600, 8000, seed=134), 0), (t.clang(1300, 0.3, ring=7.0) * 0.4, 0.12),
                 (t.impact(95, 0.3), 0.12), (drip, 0))


@effects.effect("special5.wav", "Wizard skill: magic drained away (a reversed swell)")
def _():
    swell = t.pad(s.pitch("a4"), 0.7)[::-1] * 1.3
    suck = t.swish(0.6, 300, 6000, seed=135, rising=False)
    return s.mix((swell, 0), (suck, 0.05, 0.6), (t.sparkle(0.4, seed=135) * 0.4, 0.4))


@effects.effect("special6.wav", "Ranger skill: a charged shot that pierces a guard")
def _():
    charge = s.sine(s.sweep(300, 1200, 0.35), 0.35) * s.adsr(0.35, 0.3, 0.01, 0.9, 0.04) * 0.5
    shot = t.swish(0.2, 3000, 10000, seed=136)
    return s.mix((charge, 0), (shot, 0.33), (t.clang(800, 0.3) * 0.3, 0.5), (t.impact(120, 0.3), 0.5))


@effects.effect("special7.wav", "Priest skill (also the revival): a warm rising heal")
def _():
    run = t.chime_run(["c5", "e5", "g5", "c6", "e6"], 0.09, ring=1.0)
    pad = t.chord(t.pad, ["c4", "e4", "g4", "c5"], 1.1)
    return s.reverb(s.mix((pad, 0), (run, 0.05), (t.sparkle(0.8, seed=137) * 0.5, 0.3)), wet=0.3)


@effects.effect("special8.wav", "Sorcerer skill: a mirror shimmer that throws damage back")
def _():
    shimmer = s.fm(s.pitch("e6"), 1.01, 2.0, 0.6, index_decay=1.0) * s.adsr(0.6, 0.02, 0.2, 0.6, 0.3)
    return s.reverb(s.mix((shimmer, 0, 0.5), (t.clang(700, 0.5)[::-1] * 0.4, 0), (t.clang(700, 0.5) * 0.5, 0.5)), wet=0.25)


@effects.effect("special9.wav", "Gradiater skill: armour clanks and rises (defence up)")
def _():
    clanks = s.mix((t.clang(330, 0.3), 0, 0.5), (t.clang(440, 0.3), 0.12, 0.5))
    rise = t.brass(s.sweep(220, 440, 0.5), 0.5) * 0.5
    return s.mix((clanks, 0), (rise, 0.15), (t.impact(90, 0.3) * 0.5, 0))


@effects.effect("special10.wav", "Warlock skill: a dark explosion")
def _():
    boom = t.impact(40, 0.8) + s.lowpass(s.noise(0.8, 140), 600) * s.decay(0.8, 4.0) * 0.8
    return s.reverb(s.mix((t.whoosh_down(600, 100, 0.3, seed=141) * 0.6, 0), (boom, 0.22)), wet=0.2)
