"""A small synthesiser for the game's sound effects and music (numpy arrays of float samples).

Signals are mono float arrays at RATE samples per second, nominally within -1..1. Oscillators
take a frequency that may be a number or an array (a sweep); envelopes multiply signals; mix()
adds signals of different lengths with offsets in seconds.
"""
import math
import wave

import numpy

RATE = 44100


def n_samples(seconds):
    return max(1, int(round(seconds * RATE)))


def times(seconds):
    return numpy.arange(n_samples(seconds)) / RATE


def phase(freq, seconds):
    """Running phase (in cycles) of a tone whose frequency may change over time."""
    f = numpy.broadcast_to(numpy.asarray(freq, dtype=numpy.float64), (n_samples(seconds),))
    return numpy.cumsum(f) / RATE


def sweep(f0, f1, seconds, curve="exp"):
    """A frequency moving from f0 to f1 over the duration (exponentially by default)."""
    t = numpy.linspace(0.0, 1.0, n_samples(seconds))
    if curve == "exp":
        return f0 * (f1 / f0) ** t
    return f0 + (f1 - f0) * t


def sine(freq, seconds, phase0=0.0):
    return numpy.sin(2 * math.pi * (phase(freq, seconds) + phase0))


def triangle(freq, seconds):
    p = phase(freq, seconds) % 1.0
    return 4 * numpy.abs(p - 0.5) - 1


def harmonics(freq, seconds, weights, decay=0.0):
    """Additive tone: harmonic k (1-based) with weight weights(k) (or weights[k-1]), each fading
    by exp(-decay * k * t) so upper partials die first (a plucked or struck sound). Partials
    above the Nyquist frequency are left out, which keeps high notes clean."""
    p = phase(freq, seconds)
    t = times(seconds)
    top = float(numpy.max(numpy.asarray(freq)))
    count = weights if isinstance(weights, int) else len(weights)
    out = numpy.zeros_like(p)
    for k in range(1, count + 1):
        if k * top >= RATE * 0.45:
            break
        w = (1.0 / k) if isinstance(weights, int) else weights[k - 1]
        partial = w * numpy.sin(2 * math.pi * k * p)
        if decay:
            partial *= numpy.exp(-decay * k * t)
        out += partial
    return out


def saw(freq, seconds, partials=24):
    return harmonics(freq, seconds, partials) * 0.6


def square(freq, seconds, partials=15):
    weights = [(1.0 / k if k % 2 else 0.0) for k in range(1, partials + 1)]
    return harmonics(freq, seconds, weights) * 0.8


def fm(carrier, ratio, index, seconds, index_decay=0.0):
    """Two-operator FM: a sine carrier whose phase is modulated by a sine at carrier × ratio;
    the modulation index falls by exp(-index_decay t) (bright attack, mellow tail: bells)."""
    t = times(seconds)
    mod_index = index * numpy.exp(-index_decay * t)
    modulator = numpy.sin(2 * math.pi * phase(numpy.asarray(carrier) * ratio, seconds))
    return numpy.sin(2 * math.pi * phase(carrier, seconds) + mod_index * modulator)


def noise(seconds, seed):
    return numpy.random.default_rng(seed).uniform(-1.0, 1.0, n_samples(seconds))


def adsr(seconds, attack=0.005, decay=0.1, sustain=0.7, release=0.1):
    """Attack-decay-sustain-release envelope over exactly the given duration (release included)."""
    n = n_samples(seconds)
    t = numpy.arange(n) / RATE
    env = numpy.full(n, float(sustain))
    a = t < attack
    env[a] = t[a] / attack if attack > 0 else 1.0
    d = (t >= attack) & (t < attack + decay)
    env[d] = 1.0 - (1.0 - sustain) * (t[d] - attack) / decay
    r = t > seconds - release
    if release > 0:
        env[r] *= numpy.clip((seconds - t[r]) / release, 0.0, 1.0)
    return env


def decay(seconds, rate, attack=0.002):
    """Exponential fall by `rate` per second after a short click-free attack."""
    t = times(seconds)
    env = numpy.exp(-rate * t)
    if attack > 0:
        env *= numpy.clip(t / attack, 0.0, 1.0)
    return env


def _fade_curve(signal, seconds):
    """The rising half of a fade over `seconds` (at most the whole signal), cubic so that the
    quiet end stays near silence for a while instead of ramping straight into it: a sound faded
    over 40 ms is 36 dB down 10 ms before it ends. Shaped to multiply mono or stereo samples."""
    n = min(len(signal), n_samples(seconds))
    curve = numpy.linspace(0.0, 1.0, n) ** 3
    return curve[:, None] if numpy.ndim(signal) == 2 else curve


def fade_out(signal, seconds):
    """The signal falling to silence over its last `seconds`; the last sample is 0."""
    curve = _fade_curve(signal, seconds)
    out = numpy.array(signal, dtype=numpy.float64)
    out[len(out) - len(curve):] *= curve[::-1]
    return out


def fade_in(signal, seconds):
    """The signal rising from silence over its first `seconds`; the first sample is 0."""
    curve = _fade_curve(signal, seconds)
    out = numpy.array(signal, dtype=numpy.float64)
    out[:len(curve)] *= curve
    return out


def lowpass(signal, cutoff, order=2):
    """Low-pass filter by spectrum shaping (a Butterworth-like response of the given order)."""
    spectrum = numpy.fft.rfft(signal)
    f = numpy.fft.rfftfreq(len(signal), 1.0 / RATE)
    spectrum /= numpy.sqrt(1.0 + (f / cutoff) ** (2 * order))
    return numpy.fft.irfft(spectrum, len(signal))


def highpass(signal, cutoff, order=2):
    spectrum = numpy.fft.rfft(signal)
    f = numpy.fft.rfftfreq(len(signal), 1.0 / RATE)
    with numpy.errstate(divide="ignore"):
        spectrum /= numpy.sqrt(1.0 + (cutoff / numpy.maximum(f, 1e-6)) ** (2 * order))
    return numpy.fft.irfft(spectrum, len(signal))


def bandpass(signal, low, high):
    return highpass(lowpass(signal, high), low)


def mix(*parts):
    """Adds (signal, start seconds[, gain]) parts into one signal long enough for all of them."""
    end = max(int(round(start * RATE)) + len(sig) for sig, start, *_ in parts)
    out = numpy.zeros(end)
    for sig, start, *gain in parts:
        i = int(round(start * RATE))
        out[i:i + len(sig)] += sig * (gain[0] if gain else 1.0)
    return out


def comb(signal, delay_samples, gain):
    """Feedback comb filter y[n] = x[n] + gain * y[n - D], computed a block of D at a time."""
    out = numpy.array(signal, dtype=numpy.float64)
    for start in range(delay_samples, len(out), delay_samples):
        end = min(start + delay_samples, len(out))
        out[start:end] += gain * out[start - delay_samples:end - delay_samples]
    return out


def allpass(signal, delay_samples, gain):
    """Schroeder all-pass y[n] = -g x[n] + x[n - D] + g y[n - D]."""
    x = numpy.asarray(signal, dtype=numpy.float64)
    out = -gain * x
    out[delay_samples:] += x[:-delay_samples]
    for start in range(delay_samples, len(out), delay_samples):
        end = min(start + delay_samples, len(out))
        out[start:end] += gain * out[start - delay_samples:end - delay_samples]
    return out


def reverb(signal, size=1.0, wet=0.25):
    """A small room: four parallel combs and two all-passes (Schroeder's arrangement)."""
    combs = [(1557, 0.80), (1617, 0.79), (1491, 0.78), (1422, 0.77)]
    acc = numpy.zeros(len(signal))
    for delay, gain in combs:
        acc += comb(signal, int(delay * size), gain)
    acc = allpass(acc, int(225 * size), 0.5)
    acc = allpass(acc, int(556 * size), 0.5)
    return signal * (1 - wet) + acc * wet * 0.25


def pitch(note):
    """Frequency of a note name such as 'a4', 'c#5', 'eb3' (a4 = 440 Hz)."""
    names = {"c": -9, "d": -7, "e": -5, "f": -4, "g": -2, "a": 0, "b": 2}
    name = note[0].lower()
    rest = note[1:]
    semis = names[name]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def write_wav(path, signal, channels=1):
    """Writes 16-bit PCM. A stereo signal is a (samples, 2) array."""
    data = numpy.clip(numpy.asarray(signal), -1.0, 1.0)
    pcm = (data * 32767).astype("<i2")
    with wave.open(path, "wb") as f:
        f.setnchannels(channels)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(pcm.tobytes())
