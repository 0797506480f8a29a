"""The game's sound palette: the few timbres every effect and every music track is built from.

Effects (Art/sound/) and the music renderer (score.py) both draw on these, so a sword in the
music's percussion and a sword on the board sound related. Each function returns mono samples.
"""
import math

import numpy

import qvsynth as s


# Tonal voices -------------------------------------------------------------------------------

def pluck(freq, seconds, brightness=1.0):
    """A plucked string: rich attack, upper partials dying first."""
    tone = s.harmonics(freq, seconds, [1.0, 0.55, 0.35, 0.22, 0.14, 0.1, 0.07, 0.05], decay=2.5 / brightness)
    return tone * s.decay(seconds, 3.2, 0.003)


def bell(freq, seconds, ratio=3.5, index=2.2, ring=2.5):
    """A struck bell or chime (FM): metallic sparkle that mellows."""
    return s.fm(freq, ratio, index, seconds, index_decay=6.0) * s.decay(seconds, ring, 0.002)


def marimba(freq, seconds):
    tone = s.sine(freq, seconds) + 0.3 * s.sine(freq * 4.0, seconds) * s.decay(seconds, 30.0)
    return tone * s.decay(seconds, 6.0, 0.002)


def lead(freq, seconds, vibrato=0.004):
    """A soft square lead with a gentle vibrato that sets in after the attack."""
    t = s.times(seconds)
    depth = vibrato * numpy.clip(t / 0.25, 0, 1)
    f = freq * (1 + depth * numpy.sin(2 * math.pi * 5.5 * t))
    tone = s.square(f, seconds, partials=9) * 0.7 + s.sine(f, seconds) * 0.4
    return tone * s.adsr(seconds, 0.012, 0.12, 0.65, min(0.12, seconds * 0.4))


def brass(freq, seconds):
    """A bright fanfare voice: a saw whose brightness follows its envelope."""
    env = s.adsr(seconds, 0.03, 0.15, 0.75, min(0.15, seconds * 0.4))
    bright = s.saw(freq, seconds, partials=18)
    dull = s.saw(freq, seconds, partials=4)
    return (dull * (1 - env) + bright * env) * env


def pad(freq, seconds):
    """Slow, warm chord voice: three slightly detuned soft saws."""
    tone = sum(s.harmonics(freq * d, seconds, [1.0, 0.45, 0.25, 0.12, 0.06]) for d in (0.997, 1.0, 1.004))
    return tone / 3 * s.adsr(seconds, min(0.35, seconds * 0.3), 0.3, 0.8, min(0.4, seconds * 0.35))


def bass(freq, seconds):
    tone = s.triangle(freq, seconds) * 0.8 + s.sine(freq, seconds) * 0.5
    return tone * s.adsr(seconds, 0.006, 0.2, 0.55, min(0.08, seconds * 0.3))


def sub_bass(freq, seconds):
    tone = s.square(freq, seconds, partials=5) * 0.5 + s.sine(freq, seconds) * 0.7
    return tone * s.adsr(seconds, 0.005, 0.12, 0.6, min(0.06, seconds * 0.3))


# Percussion ---------------------------------------------------------------------------------

def kick(seconds=0.35):
    body = s.sine(s.sweep(150, 45, seconds), seconds) * s.decay(seconds, 9.0, 0.001)
    click = s.lowpass(s.noise(seconds, 1), 3000) * s.decay(seconds, 80.0, 0.0005)
    return body + 0.3 * click


def snare(seconds=0.25, seed=2):
    rattle = s.bandpass(s.noise(seconds, seed), 1800, 8000) * s.decay(seconds, 18.0, 0.001)
    tone = s.sine(s.sweep(260, 180, seconds), seconds) * s.decay(seconds, 25.0, 0.001)
    return rattle * 0.8 + tone * 0.5


def hat(seconds=0.06, seed=3, open_=False):
    rate = 9.0 if open_ else 60.0
    return s.highpass(s.noise(seconds, seed), 7000) * s.decay(seconds, rate, 0.0005)


def crash(seconds=1.2, seed=4):
    return s.highpass(s.noise(seconds, seed), 4000) * s.decay(seconds, 3.0, 0.002) * 0.7


def tom(freq, seconds=0.3):
    return s.sine(s.sweep(freq * 1.5, freq, seconds), seconds) * s.decay(seconds, 10.0, 0.001)


def shaker(seconds=0.08, seed=5):
    env = numpy.sin(numpy.linspace(0, math.pi, s.n_samples(seconds))) ** 2
    return s.bandpass(s.noise(seconds, seed), 5000, 12000) * env * 0.6


# Effect building blocks ---------------------------------------------------------------------

def swish(seconds, low, high, seed=7, rising=True):
    """Air cut by a blade: band-limited noise whose band slides (up when rising) and whose
    loudness swells and falls."""
    n = s.n_samples(seconds)
    src = s.noise(seconds, seed)
    a = s.bandpass(src, low, low * 2.5)
    b = s.bandpass(src, high / 2.5, high)
    x = numpy.linspace(0, 1, n)
    mixed = a * (1 - x) + b * x if rising else b * (1 - x) + a * x
    env = numpy.sin(numpy.pi * numpy.clip(x * 1.1, 0, 1)) ** 1.5
    return mixed * env


def impact(freq, seconds, seed=11):
    """A body hit: a falling thump with a burst of grit."""
    thump = s.sine(s.sweep(freq * 2.2, freq * 0.6, seconds), seconds) * s.decay(seconds, 14.0, 0.001)
    grit = s.lowpass(s.noise(seconds, seed), 2500) * s.decay(seconds, 35.0, 0.001)
    return thump + grit * 0.6


def clang(freq, seconds, ring=5.0):
    """Struck metal: inharmonic partials (ratios of a free plate), the high ones short."""
    ratios = [(1.0, 1.0), (2.76, 0.6), (5.40, 0.4), (8.93, 0.25), (13.34, 0.15)]
    out = numpy.zeros(s.n_samples(seconds))
    for r, w in ratios:
        if freq * r < s.RATE * 0.45:
            out += w * s.sine(freq * r, seconds) * s.decay(seconds, ring * (1 + r * 0.4), 0.0008)
    return out


def chime_run(notes, step, ring=1.2, ratio=3.5):
    """A quick run of bell notes, each ringing on."""
    return s.mix(*[(bell(s.pitch(n) if isinstance(n, str) else n, ring, ratio=ratio), i * step, 0.7)
                   for i, n in enumerate(notes)])


def sparkle(seconds, seed=13, density=40, low=2500, high=6000):
    """Glittering tiny bells scattered over the duration, thinning out."""
    rng = numpy.random.default_rng(seed)
    parts = []
    count = int(density * seconds)
    for _ in range(count):
        start = rng.uniform(0, seconds * 0.85) ** 1.3 / (seconds * 0.85) ** 0.3
        freq = rng.uniform(low, high)
        parts.append((bell(freq, 0.18, ratio=2.0, index=1.0, ring=18.0), start, rng.uniform(0.15, 0.4)))
    return s.mix(*parts)


def zap(f0, f1, seconds, partials=7):
    """An electric zap: a square sweeping quickly, with a buzz."""
    t = s.times(seconds)
    f = s.sweep(f0, f1, seconds) * (1 + 0.03 * numpy.sin(2 * math.pi * 60 * t))
    return s.square(f, seconds, partials=partials) * s.decay(seconds, 5.0, 0.002)


def whoosh_down(f0, f1, seconds, seed=17):
    """A dark magic rush: a falling sine under a falling band of noise."""
    tone = s.sine(s.sweep(f0, f1, seconds), seconds)
    air = swish(seconds, f1 * 4, f0 * 6, seed=seed, rising=False)
    env = s.adsr(seconds, 0.04, 0.1, 0.8, seconds * 0.5)
    return (tone * 0.6 + air * 0.8) * env


def chord(voice, notes, seconds, gain=1.0):
    return sum(voice(s.pitch(n), seconds) for n in notes) * gain / max(1, len(notes)) ** 0.5
