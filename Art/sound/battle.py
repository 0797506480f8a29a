"""Sound effects of the fight: the impacts every landing action makes and the counter."""
import qvsynth as s
import timbres as t
from sfx import Effects

effects = Effects()


@effects.effect("sword_damage.wav", "Impact of a landing attack: a cut and a thud")
def _():
    return s.mix((t.swish(0.14, 1500, 9000, seed=81), 0, 0.7), (t.impact(90, 0.35), 0.08))


@effects.effect("magic_damage.wav", "Impact of a landing magic: a crackling burst")
def _():
    burst = s.fm(s.sweep(900, 200, 0.35), 1.41, 4.0, 0.35, index_decay=5.0) * s.decay(0.35, 8.0)
    crackle = s.highpass(s.noise(0.3, 82), 2000) * s.decay(0.3, 12.0) * (s.noise(0.3, 83) > 0.6)
    return s.mix((burst, 0, 0.8), (crackle, 0.02, 0.6), (t.impact(120, 0.3) * 0.5, 0))


@effects.effect("defence.wav", "A guard takes a hit: a shield clang")
def _():
    return s.reverb(s.mix((t.clang(380, 0.6, ring=4.0), 0), (t.impact(160, 0.2) * 0.5, 0)), wet=0.15)


@effects.effect("counter.wav", "The bought counter strike: a sweeping rush ending in a clang")
def _():
    rush = t.swish(0.3, 400, 8000, seed=84)
    return s.reverb(s.mix((rush, 0, 0.8), (t.clang(620, 0.5, ring=4.5), 0.24), (t.impact(80, 0.4), 0.24)), wet=0.2)
