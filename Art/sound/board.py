"""Sound effects of the puzzle board and the battle bars."""
import qvsynth as s
import timbres as t
from sfx import Effects

effects = Effects()
P = s.pitch


@effects.effect("block1.wav", "A plain three-block match: one clear chime")
def _():
    return s.mix((t.bell(P("e6"), 0.45, ratio=2.0, index=1.5, ring=7.0), 0),
                 (t.marimba(P("e5"), 0.3), 0, 0.6))


@effects.effect("block3.wav", "A four-run or a cross (counts double): two rising chimes")
def _():
    return s.mix((t.bell(P("e6"), 0.4, ratio=2.0, index=1.5, ring=7.0), 0),
                 (t.bell(P("b6"), 0.5, ratio=2.0, index=1.5, ring=6.0), 0.07),
                 (t.marimba(P("e5"), 0.3), 0, 0.6))


@effects.effect("block2.wav", "A five-run (counts triple): a chime run and glitter")
def _():
    run = t.chime_run(["e6", "g#6", "b6", "e7"], 0.05, ring=0.6, ratio=2.0)
    return s.mix((run, 0), (t.sparkle(0.5, seed=51, low=4000, high=8000) * 0.6, 0.12),
                 (t.marimba(P("e5"), 0.3), 0, 0.6))


@effects.effect("match.wav", "Two bar blocks clash: a crunchy thud")
def _():
    crunch = s.bandpass(s.noise(0.3, 61), 400, 5000) * s.decay(0.3, 16.0, 0.001)
    return s.mix((t.impact(70, 0.4), 0), (crunch, 0, 0.7), (t.clang(520, 0.3, ring=9.0) * 0.25, 0.0))


@effects.effect("sword_i.wav", "An attack block enters a battle bar: a bright metal ting")
def _():
    return s.mix((t.clang(1400, 0.35, ring=7.0), 0, 0.8), (t.swish(0.12, 2000, 9000, seed=71), 0, 0.4))


@effects.effect("magic_i.wav", "A magic block enters a battle bar: an airy rising sparkle")
def _():
    rise = s.sine(s.sweep(900, 2400, 0.25), 0.25) * s.adsr(0.25, 0.02, 0.1, 0.6, 0.12) * 0.5
    return s.mix((rise, 0), (t.sparkle(0.35, seed=72, density=50, low=3000, high=7000), 0.04, 0.8))


@effects.effect("guard_i.wav", "A guard block enters a battle bar: a low wooden knock")
def _():
    knock = s.mix((t.marimba(P("g3"), 0.25), 0), (t.marimba(P("d4"), 0.2), 0, 0.5))
    return s.mix((knock, 0), (t.impact(140, 0.15) * 0.5, 0))


@effects.effect("special_i.wav", "A skill block enters a battle bar: an electric chirp")
def _():
    return s.mix((s.lowpass(t.zap(500, 1800, 0.18), 6000), 0, 0.6), (t.bell(P("b6"), 0.3, ring=8.0), 0.08, 0.5))
