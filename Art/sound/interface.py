"""Sound effects of the menus, the round captions, the results and the shops."""
import qvsynth as s
import timbres as t
from sfx import Effects

effects = Effects()
P = s.pitch


@effects.effect("button1.wav", "Most button presses: a soft rounded pop")
def _():
    tone = s.sine(s.sweep(700, 1250, 0.07), 0.07) * s.decay(0.07, 45.0, 0.001)
    body = t.marimba(P("e5"), 0.09) * 0.5
    return s.mix((tone, 0), (body, 0.0, 0.8))


@effects.effect("button2.wav", "Refusal or failure: two falling muted notes")
def _():
    a = t.lead(P("a4"), 0.13) * s.decay(0.13, 12.0)
    b = t.lead(P("e4"), 0.22) * s.decay(0.22, 9.0)
    return s.lowpass(s.mix((a, 0), (b, 0.12)), 2500)


@effects.effect("ready.wav", "Round caption 'ready': a rising three-note chime")
def _():
    run = t.chime_run(["c5", "e5", "g5"], 0.09, ring=0.8)
    swell = s.lowpass(s.noise(0.5, 3), 1200) * s.adsr(0.5, 0.35, 0.05, 0.4, 0.1) * 0.35
    return s.mix((swell, 0), (run, 0.05))


@effects.effect("go.wav", "Round caption 'go': a bright chord stab with a rush of air")
def _():
    stab = t.chord(t.brass, ["c5", "e5", "g5", "c6"], 0.45)
    rush = t.swish(0.35, 600, 7000, seed=5) * 0.7
    hit = t.kick(0.3) * 0.7
    return s.reverb(s.mix((rush, 0), (hit, 0.18), (stab, 0.2)), wet=0.2)


@effects.effect("win.wav", "Battle won: a short fanfare")
def _():
    notes = [("g4", 0.0, 0.14), ("c5", 0.14, 0.14), ("e5", 0.28, 0.14), ("g5", 0.42, 0.5)]
    melody = s.mix(*[(t.brass(P(n), d + 0.1), start) for n, start, d in notes])
    final = t.chord(t.brass, ["c5", "e5", "g5", "c6"], 0.9) * 0.8
    drums = s.mix((t.snare(0.2), 0.0, 0.3), (t.snare(0.2), 0.14, 0.3), (t.snare(0.2), 0.28, 0.35),
                  (t.crash(1.2), 0.56, 0.4), (t.kick(), 0.56))
    sparkle = t.sparkle(1.2, seed=21) * 0.5
    return s.reverb(s.mix((melody, 0), (final, 0.56), (drums, 0), (sparkle, 0.56)), wet=0.25)


@effects.effect("lose.wav", "Battle lost: a slow falling phrase")
def _():
    notes = [("g4", 0.0), ("f#4", 0.3), ("f4", 0.6), ("e4", 0.9)]
    melody = s.mix(*[(t.lead(P(n), 0.34 if i < 3 else 0.8, vibrato=0.01), start) for i, (n, start) in enumerate(notes)])
    low = t.pad(P("c3"), 1.7) * 0.8 + t.pad(P("g2"), 1.7) * 0.5
    return s.reverb(s.lowpass(s.mix((melody, 0), (low, 0.9, 0.6)), 3000), wet=0.3)


@effects.effect("level.wav", "Level up: an ascending arpeggio with glitter")
def _():
    run = t.chime_run(["c5", "e5", "g5", "c6", "e6", "g6"], 0.07, ring=1.0)
    pad = t.chord(t.pad, ["c4", "g4", "e5"], 1.2) * 0.6
    return s.reverb(s.mix((pad, 0), (run, 0.02), (t.sparkle(0.9, seed=31) * 0.6, 0.35)), wet=0.25)


@effects.effect("boxopen.wav", "Item box opens: a wooden creak and a pop")
def _():
    creak = s.bandpass(t.zap(90, 120, 0.25, partials=20), 300, 2500) * s.adsr(0.25, 0.05, 0.1, 0.8, 0.08)
    knock = t.impact(110, 0.25) * 0.8
    pop = s.sine(s.sweep(400, 1400, 0.08), 0.08) * s.decay(0.08, 30.0)
    return s.mix((creak, 0, 1.6), (knock, 0.22), (pop, 0.25, 0.8), (t.sparkle(0.4, seed=41) * 0.4, 0.28))


@effects.effect("cardget.wav", "Item card appears: a magical reveal")
def _():
    gliss = t.chime_run(["g5", "b5", "d6", "g6"], 0.05, ring=1.0)
    pad = t.chord(t.pad, ["g4", "b4", "d5"], 1.1) * 0.7
    return s.reverb(s.mix((pad, 0), (gliss, 0.05), (t.sparkle(0.8, seed=43) * 0.5, 0.2)), wet=0.3)


@effects.effect("success.wav", "Quest done: a bright two-chord 'ta-da'")
def _():
    first = t.chord(t.brass, ["e5", "g5", "c6"], 0.16)
    second = t.chord(t.brass, ["f5", "a5", "d6"], 0.6)
    bells = t.chime_run(["c6", "g6"], 0.16, ring=0.9) * 0.6
    return s.reverb(s.mix((first, 0), (second, 0.16), (bells, 0.0)), wet=0.22)
