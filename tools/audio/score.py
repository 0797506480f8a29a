#!/usr/bin/python3
"""Renders a music score (Art/music/*.score) to a looping stereo MP3 through lame.

    score.py --lame LAME SCORE OUTPUT.mp3

The score format (docs/assets.md has the full description):

    tempo 104                       quarter-note beats per minute
    meter 4                         beats per bar
    reverb 0.25                     wet share of the room (optional)
    instrument harp pluck volume=0.3 pan=-0.2
    section A
    harp  | c4:.5 g4 c5 e5 g4 c5 e5 g5 | % |
    song A A B A

A note is pitch+octave (c4, f#5, bb3) or a rest r, a chord joins pitches with + (c4+e4+g4),
the kit voice plays k (kick), s (snare), h (hat), o (open hat), c (crash), t (tom), x (shaker).
":beats" gives the length (1, .5, 1.5, 1/3); without it the previous length holds. | closes a bar
and every bar must hold exactly `meter` beats; % repeats the previous bar. The rendered track
is exactly the song's length, whatever rings past the end is folded onto the start, and both
ends dip to silence for a few milliseconds, so the file loops without a seam or a click.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

import numpy

import qvsynth as s
import timbres as t

VOICES = {
    "pluck": (t.pluck, 0.8),
    "bell": (t.bell, 1.2),
    "marimba": (t.marimba, 0.4),
    "lead": (t.lead, 0.12),
    "brass": (t.brass, 0.15),
    "pad": (t.pad, 0.6),
    "bass": (t.bass, 0.1),
    "sub": (t.sub_bass, 0.08),
}
DRUMS = {
    "k": lambda: t.kick(0.35),
    "s": lambda: t.snare(0.25),
    "h": lambda: t.hat(0.06),
    "o": lambda: t.hat(0.35, open_=True),
    "c": lambda: t.crash(1.4),
    "t": lambda: t.tom(110, 0.3),
    "x": lambda: t.shaker(0.08),
}


# How long each end of a track takes to reach silence at the loop point.
LOOP_FADE_SECONDS = 0.04


class ScoreError(Exception):
    pass


class Instrument:
    def __init__(self, name, voice, volume=0.3, pan=0.0):
        if voice not in VOICES and voice != "kit":
            raise ScoreError("unknown voice %r (known: %s, kit)" % (voice, ", ".join(VOICES)))
        self.name, self.voice, self.volume, self.pan = name, voice, float(volume), float(pan)


class Score:
    def __init__(self):
        self.tempo = 100.0
        self.meter = Fraction(4)
        self.reverb = 0.2
        self.instruments = {}
        self.sections = {}
        self.song = []

    def beat_seconds(self):
        return 60.0 / self.tempo


def parse(lines):
    score = Score()
    section = None
    for number, raw in enumerate(lines, 1):
        # A comment starts with # at the start of a line or after a space (c#5 is a note).
        line = re.sub(r"(^|\s)#.*$", "", raw).strip()
        if not line:
            continue
        try:
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "tempo":
                score.tempo = float(rest)
            elif word == "meter":
                score.meter = Fraction(rest)
            elif word == "reverb":
                score.reverb = float(rest)
            elif word == "instrument":
                parts = rest.split()
                options = dict(p.split("=", 1) for p in parts[2:])
                score.instruments[parts[0]] = Instrument(parts[0], parts[1], **options)
            elif word == "section":
                section = score.sections.setdefault(rest, {})
            elif word == "song":
                score.song = rest.split()
            else:
                if section is None:
                    raise ScoreError("music before the first section")
                if word not in score.instruments:
                    raise ScoreError("unknown instrument %r" % word)
                section.setdefault(word, []).extend(bars(rest, score.meter))
        except (ScoreError, ValueError, TypeError) as error:
            raise ScoreError("line %d: %s" % (number, error))
    for name in score.song:
        if name not in score.sections:
            raise ScoreError("the song plays section %r, which is not defined" % name)
    for name, parts in score.sections.items():
        lengths = {len(b) for b in parts.values()}
        if len(lengths) > 1:
            raise ScoreError("section %s: parts have different numbers of bars %s" % (name, sorted(lengths)))
    if not score.song:
        raise ScoreError("no song line")
    return score


def bars(text, meter):
    """The bars of one part line: each a list of (symbols, beats), symbols a tuple of pitches or
    drum letters, () for a rest."""
    result = []
    length = Fraction(1)
    for chunk in text.split("|"):
        chunk = chunk.strip()
        if not chunk:
            continue
        if chunk == "%":
            if not result:
                raise ScoreError("% with no bar before it")
            result.append(list(result[-1]))
            continue
        bar = []
        for token in chunk.split():
            symbol, _, beats = token.partition(":")
            if beats:
                length = Fraction(beats)
            bar.append((() if symbol == "r" else tuple(symbol.split("+")), length))
        total = sum(b for _, b in bar)
        if total != meter:
            raise ScoreError("bar '%s' holds %s beats, not %s" % (chunk, total, meter))
        result.append(bar)
    return result


def render(score):
    beat = score.beat_seconds()
    bar_beats = float(score.meter)
    total_bars = sum(len(next(iter(score.sections[name].values()), [])) for name in score.song)
    length = s.n_samples(total_bars * bar_beats * beat)
    mixdown = numpy.zeros((length, 2))
    cache = {}
    bar_offset = 0
    for name in score.song:
        section = score.sections[name]
        for inst_name, part in section.items():
            inst = score.instruments[inst_name]
            left = math.cos((inst.pan + 1) * math.pi / 4)
            right = math.sin((inst.pan + 1) * math.pi / 4)
            for b, bar in enumerate(part):
                at = (bar_offset + b) * bar_beats
                for symbols, beats in bar:
                    # Off-beat drum hits are played softer, which makes the kit swing less stiffly.
                    accent = 1.0 if inst.voice != "kit" or float(at).is_integer() else 0.7
                    for symbol in symbols:
                        sound = play(inst, symbol, float(beats) * beat, cache) * inst.volume * accent
                        place(mixdown, sound, at * beat, left, right)
                    at += float(beats)
        bar_offset += len(next(iter(section.values()), []))
    if score.reverb > 0:
        for ch in range(2):
            twice = numpy.concatenate([mixdown[:, ch], mixdown[:, ch]])
            mixdown[:, ch] = s.reverb(twice, size=1.0 + 0.1 * ch, wet=score.reverb)[length:]
    peak = numpy.max(numpy.abs(mixdown)) or 1.0
    mixdown = numpy.tanh(mixdown / peak * 1.1) * 0.9
    # The player jumps from the last sample straight to the first; however well the tails fold,
    # a loud sample meeting a different loud one is a click. Both ends come down to silence for
    # a moment, a dip too short to hear as a pause.
    return s.fade_in(s.fade_out(mixdown, LOOP_FADE_SECONDS), LOOP_FADE_SECONDS)


def play(inst, symbol, seconds, cache):
    """The samples of one note or drum hit; a song repeats itself, so each distinct sound is
    synthesised once."""
    key = (inst.voice, symbol, round(seconds, 4))
    if key not in cache:
        if inst.voice == "kit":
            if symbol not in DRUMS:
                raise ScoreError("unknown drum %r (known: %s)" % (symbol, " ".join(DRUMS)))
            cache[key] = DRUMS[symbol]()
        else:
            voice, tail = VOICES[inst.voice]
            cache[key] = voice(s.pitch(symbol), seconds * 0.96 + tail)
    return cache[key]


def place(mixdown, sound, start, left, right):
    """Adds a sound at a time, folding what runs past the end back onto the start."""
    n = len(mixdown)
    i = int(round(start * s.RATE)) % n
    while len(sound):
        room = min(len(sound), n - i)
        mixdown[i:i + room, 0] += sound[:room] * left
        mixdown[i:i + room, 1] += sound[:room] * right
        sound = sound[room:]
        i = 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lame", default="lame")
    parser.add_argument("score")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        with open(args.score, encoding="utf-8") as f:
            score = parse(f)
    except ScoreError as error:
        raise SystemExit("score: %s: %s" % (args.score, error))
    samples = render(score)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "track.wav")
        s.write_wav(wav, samples, channels=2)
        temporary = args.output + ".tmp"
        subprocess.run([args.lame, "--quiet", "-b", "128", wav, temporary], check=True)
    os.replace(temporary, args.output)
    print("score: %s: %.1f s" % (os.path.basename(args.output), len(samples) / s.RATE))


if __name__ == "__main__":
    sys.exit(main())
