#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Quorvane's twelve sound effects from code.

Every sound is synthesised here from seeded noise, oscillators, filters and
envelopes, and written as a 16-bit mono 22050 Hz PCM wav file under a lower-case
name, so the game can fold the names it asks for to lower case.  The random
generators are seeded, so running the script again writes the very same files.

    python3 assets/make_sounds.py [OUTPUT_DIR]      (default: assets/sounds)

Standard library only.
"""

import array
import cmath
import math
import os
import random
import re
import sys
import wave

RATE = 22050
PEAK = 10 ** (-1 / 20)  # every file peaks at -1 dBFS
NYQUIST_GUARD = RATE * 0.45


# --------------------------------------------------------------------------
# Buffers, curves and envelopes
# --------------------------------------------------------------------------

def samples(duration):
    return int(round(duration * RATE))


def silence(duration):
    return [0.0] * samples(duration)


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds; whatever runs past the end is dropped."""
    start = samples(at)
    if start < 0:
        src = src[-start:]
        start = 0
    n = min(len(src), len(dst) - start)
    for i in range(max(n, 0)):
        dst[start + i] += gain * src[i]
    return dst


def scaled(xs, gain):
    return [gain * x for x in xs]


def times(xs, ys):
    return [x * y for x, y in zip(xs, ys)]


def line(points, n):
    """Piecewise-linear curve through (seconds, value) points, n samples long."""
    points = sorted(points)
    out = [0.0] * n
    k = 0
    for i in range(n):
        t = i / RATE
        while k + 1 < len(points) and points[k + 1][0] <= t:
            k += 1
        t0, v0 = points[k]
        if t <= t0 or k + 1 == len(points):
            out[i] = v0
            continue
        t1, v1 = points[k + 1]
        out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def glide(points, n):
    """Like line(), but moves between values geometrically: the way pitches slide."""
    logs = [(t, math.log(v)) for t, v in points]
    return [math.exp(v) for v in line(logs, n)]


def decay(n, tau, attack=0.0):
    """Exponential decay with time constant tau, after a linear attack."""
    a = samples(attack)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = math.exp(-(i - a) / (tau * RATE))
    return out


def smooth_noise(rng, n, rate, depth=1.0):
    """Slowly wandering random values in [-depth, depth], a new target `rate` times a second."""
    step = max(1, int(RATE / rate))
    knots = [rng.uniform(-depth, depth) for _ in range(n // step + 3)]
    out = [0.0] * n
    for i in range(n):
        k, frac = divmod(i, step)
        w = 0.5 - 0.5 * math.cos(math.pi * frac / step)
        out[i] = knots[k] * (1 - w) + knots[k + 1] * w
    return out


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def fade(xs, fade_in=0.004, fade_out=0.03):
    """Raised-cosine fades, so no file starts or stops with a click."""
    n = len(xs)
    a, b = samples(fade_in), samples(fade_out)
    for i in range(min(a, n)):
        xs[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        xs[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return xs


# --------------------------------------------------------------------------
# Filters
# --------------------------------------------------------------------------

def biquad_coefficients(kind, freq, q, gain_db=0.0):
    """The usual audio-cookbook biquads; bandpass has 0 dB gain at its centre."""
    freq = min(max(freq, 10.0), NYQUIST_GUARD)
    w = 2 * math.pi * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2 * q)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "bandpass":
        b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "peak":
        g = 10 ** (gain_db / 40)
        b0, b1, b2 = 1 + alpha * g, -2 * cw, 1 - alpha * g
        a0, a1, a2 = 1 + alpha / g, -2 * cw, 1 - alpha / g
    else:
        raise ValueError(kind)
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(xs, kind, freq, q=0.707, gain_db=0.0):
    b0, b1, b2, a1, a2 = biquad_coefficients(kind, freq, q, gain_db)
    z1 = z2 = 0.0
    out = [0.0] * len(xs)
    for i, x in enumerate(xs):
        y = b0 * x + z1
        z1 = b1 * x - a1 * y + z2
        z2 = b2 * x - a2 * y
        out[i] = y
    return out


def sweep(xs, kind, freqs, q, block=32):
    """A biquad whose centre follows the per-sample curve `freqs` (updated every block)."""
    z1 = z2 = 0.0
    out = [0.0] * len(xs)
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(xs):
        if i % block == 0:
            b0, b1, b2, a1, a2 = biquad_coefficients(kind, freqs[i], q)
        y = b0 * x + z1
        z1 = b1 * x - a1 * y + z2
        z2 = b2 * x - a2 * y
        out[i] = y
    return out


def lowpass1(xs, cutoff):
    """One-pole lowpass: a gentle -6 dB/octave tilt."""
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(xs)
    for i, x in enumerate(xs):
        y += a * (x - y)
        out[i] = y
    return out


def highpass1(xs, cutoff):
    """One-pole highpass; at 20 Hz it keeps the files free of any DC offset."""
    r = math.exp(-2 * math.pi * cutoff / RATE)
    x1 = y1 = 0.0
    out = [0.0] * len(xs)
    for i, x in enumerate(xs):
        y1 = x - x1 + r * y1
        x1 = x
        out[i] = y1
    return out


def reverb(xs, size=1.0, feedback=0.78, damp=0.35, wet=0.2):
    """A small Schroeder room: four damped combs into two allpasses.  The tail is cut at
    the end of xs, so leave room for it."""
    combs = [int(d * size) for d in (557, 593, 641, 677)]
    allpasses = [113, 277]
    wet_out = [0.0] * len(xs)
    for delay in combs:
        buf = [0.0] * delay
        idx = 0
        store = 0.0
        for i, x in enumerate(xs):
            y = buf[idx]
            store = y * (1 - damp) + store * damp
            buf[idx] = x + store * feedback
            idx = idx + 1 if idx + 1 < delay else 0
            wet_out[i] += y * 0.25
    for delay in allpasses:
        buf = [0.0] * delay
        idx = 0
        for i, x in enumerate(wet_out):
            b = buf[idx]
            wet_out[i] = b - x
            buf[idx] = x + b * 0.5
            idx = idx + 1 if idx + 1 < delay else 0
    return [x + wet * w for x, w in zip(xs, wet_out)]


# --------------------------------------------------------------------------
# Oscillators and struck objects
# --------------------------------------------------------------------------

def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def saw(freqs, phase=0.0):
    """Band-limited (polyBLEP) sawtooth following a per-sample frequency curve."""
    out = [0.0] * len(freqs)
    for i, f in enumerate(freqs):
        dt = f / RATE
        out[i] = 2.0 * phase - 1.0 - _blep(phase, dt)
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
    return out


def pulse(freqs, width=0.5, phase=0.0):
    """Band-limited pulse wave: the difference of two sawtooths."""
    out = [0.0] * len(freqs)
    for i, f in enumerate(freqs):
        dt = f / RATE
        p2 = phase + width
        if p2 >= 1.0:
            p2 -= 1.0
        out[i] = (2.0 * phase - _blep(phase, dt)) - (2.0 * p2 - _blep(p2, dt))
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
    return out


def sine(freqs, phase=0.0):
    out = [0.0] * len(freqs)
    for i, f in enumerate(freqs):
        out[i] = math.sin(2 * math.pi * phase)
        phase += f / RATE
        if phase >= 1.0:
            phase -= 1.0
    return out


def fm_tone(freq, duration, ratio, index_curve, amp_curve, vibrato=0.0, vib_rate=5.5):
    """Two-operator FM: a carrier at freq, modulated at freq * ratio."""
    n = samples(duration)
    index = line(index_curve, n)
    amp = line(amp_curve, n)
    out = [0.0] * n
    pc = pm = 0.0
    two_pi = 2 * math.pi
    for i in range(n):
        t = i / RATE
        f = freq * (1 + vibrato * math.sin(two_pi * vib_rate * t) * min(1.0, t / 0.25))
        out[i] = amp[i] * math.sin(two_pi * pc + index[i] * math.sin(two_pi * pm))
        pc = (pc + f / RATE) % 1.0
        pm = (pm + f * ratio / RATE) % 1.0
    return out


def modes(partials, duration, rng=None):
    """A struck object: a sum of exponentially damped sinusoids (freq Hz, tau s, amplitude)."""
    n = samples(duration)
    out = [0.0] * n
    for freq, tau, amp in partials:
        if freq >= NYQUIST_GUARD:
            continue
        rot = math.exp(-1 / (tau * RATE)) * cmath.exp(2j * math.pi * freq / RATE)
        phase = rng.uniform(0, 2 * math.pi) if rng else 0.0
        z = amp * cmath.exp(1j * phase)
        for i in range(n):
            out[i] += z.imag
            z *= rot
            if abs(z.imag) < 1e-7 and abs(z.real) < 1e-7:
                break
    # whatever still rings when the buffer ends is tapered off, not cut
    return fade(out, 0.0, min(0.02, duration * 0.3))


def burst(rng, duration, tau, cutoff=None, kind="lowpass", q=0.707):
    """A short decaying noise burst, optionally filtered: the scrape of an impact."""
    n = samples(duration)
    xs = times(noise(rng, n), decay(n, tau))
    if cutoff:
        xs = biquad(xs, kind, cutoff, q)
    return xs


# --------------------------------------------------------------------------
# Voices: a buzzing source through formant filters
# --------------------------------------------------------------------------

# First three formants (Hz) of a grown man's vowels; higher voices scale them up.
VOWELS = {
    "ee": (270, 2290, 3010),
    "ih": (390, 1990, 2550),
    "eh": (530, 1840, 2480),
    "ae": (660, 1720, 2410),
    "ah": (730, 1090, 2440),
    "uh": (520, 1190, 2390),
    "oh": (570, 840, 2410),
    "oo": (300, 870, 2240),
}
FORMANT_WIDTHS = (90, 120, 170)
FORMANT_GAINS = (1.0, 0.6, 0.35)


def formant_tracks(vowel_points, n, scale):
    """Per-sample F1..F3 curves for a list of (seconds, vowel) points."""
    tracks = []
    for k in range(3):
        tracks.append(line([(t, VOWELS[v][k] * scale) for t, v in vowel_points], n))
    return tracks


def voice(rng, f0, amp, breath, vowel_points, scale=1.0, jitter=0.012, tilt=900.0):
    """A voice: jittered sawtooth glottis plus breath noise, through three formants.

    f0, amp and breath are per-sample curves; breath is the share of noise (the "h").
    """
    n = len(f0)
    wobble = smooth_noise(rng, n, 30, jitter)
    source = saw([f * (1 + w) for f, w in zip(f0, wobble)], rng.random())
    source = lowpass1(source, tilt)
    hiss = noise(rng, n)
    excitation = [(1 - b) * s * 2.2 + b * h * 0.7 for s, h, b in zip(source, hiss, breath)]
    tracks = formant_tracks(vowel_points, n, scale)
    out = [0.0] * n
    for track, width, gain in zip(tracks, FORMANT_WIDTHS, FORMANT_GAINS):
        filtered = formant(excitation, track, width * (0.6 + 0.4 * scale))
        for i in range(n):
            out[i] += gain * filtered[i]
    return times(out, amp)


def formant(xs, freqs, width, block=32):
    """A resonance of constant bandwidth (Hz) gliding along the per-sample curve freqs."""
    z1 = z2 = 0.0
    out = [0.0] * len(xs)
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(xs):
        if i % block == 0:
            b0, b1, b2, a1, a2 = biquad_coefficients("bandpass", freqs[i], freqs[i] / width)
        y = b0 * x + z1
        z1 = b1 * x - a1 * y + z2
        z2 = b2 * x - a2 * y
        out[i] = y
    return out

def laugh(rng, syllables, duration, vowel, scale, breathiness=0.12):
    """A run of laugh syllables: (start s, length s, pitch from, pitch to, loudness).

    Each syllable opens with an "h" of breath and falls away; between syllables
    only a little breath is heard, as a laugher draws air.
    """
    n = samples(duration)
    f0 = [syllables[0][2]] * n
    amp = [0.0] * n
    breath = [1.0] * n
    for start, length, p0, p1, loud in syllables:
        a, m = samples(start), samples(length)
        h = int(m * 0.28)
        for j in range(m):
            i = a + j
            if i >= n:
                break
            x = j / m
            f0[i] = p0 * (p1 / p0) ** x
            if j < h:
                amp[i] = max(amp[i], loud * 0.45 * (j / h))
                breath[i] = 1.0
            else:
                y = (j - h) / (m - h)
                env = (0.45 + 0.55 * min(1.0, y / 0.08)) * (1 - y) ** 1.2
                amp[i] = max(amp[i], loud * env)
                breath[i] = breathiness + (1 - breathiness) * max(0.0, 1 - y * 12)
        # carry the pitch into the gap so the next syllable does not jump from nowhere
        for i in range(a + m, min(n, a + m + samples(0.2))):
            f0[i] = p1
    vowels = [(0.0, vowel), (duration, vowel)]
    return voice(rng, f0, amp, breath, vowels, scale=scale)


# --------------------------------------------------------------------------
# Dice
# --------------------------------------------------------------------------

def clack(rng, loud=1.0, brightness=1.0, muffle=None, body=0.0):
    """Two dice, or a die and a hard surface, knocking: short bright damped modes."""
    base = rng.uniform(2300, 4200) * brightness
    partials = [
        (base, rng.uniform(0.004, 0.009), 1.0),
        (base * rng.uniform(1.45, 1.7), rng.uniform(0.003, 0.006), 0.6),
        (base * rng.uniform(2.2, 2.6), rng.uniform(0.002, 0.004), 0.35),
        (base * rng.uniform(0.55, 0.7), rng.uniform(0.006, 0.012), 0.4),
    ]
    xs = modes(partials, 0.05, rng)
    mix(xs, burst(rng, 0.01, 0.0012, 2500, "highpass"), gain=0.7)
    if body:
        # the cup or the table answering the knock
        thump = modes([(rng.uniform(170, 260), 0.02, 1.0), (rng.uniform(380, 520), 0.012, 0.5)],
                      0.05, rng)
        mix(xs, thump, gain=body)
    if muffle:
        xs = biquad(xs, "lowpass", muffle, 0.6)
    return scaled(fade(xs, 0.0005, 0.01), loud)


def felt_thud(rng, loud=1.0):
    """A die landing on baize: mostly a soft low knock with a little hiss."""
    xs = modes([(rng.uniform(140, 210), 0.018, 1.0), (rng.uniform(320, 420), 0.01, 0.5)], 0.06, rng)
    mix(xs, burst(rng, 0.03, 0.004, 1200), gain=1.2)
    return scaled(fade(xs, 0.0005, 0.01), loud)


# --------------------------------------------------------------------------
# The twelve sounds
# --------------------------------------------------------------------------

def note(name):
    """Frequency of a note such as "C5" or "F#3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def brass(freq, duration, loud=1.0, vibrato=0.0):
    """A bright FM horn: the modulation index swells on the attack like a lip buzz opening."""
    rel = min(0.08, duration * 0.4)
    amp = [(0, 0), (0.018, loud), (0.07, loud * 0.82), (duration - rel, loud * 0.75), (duration, 0)]
    index = [(0, 0.5), (0.03, 3.2), (0.12, 1.9), (duration, 1.4)]
    return fm_tone(freq, duration, 1.0, index, amp, vibrato=vibrato)


def bell(freq, duration, loud=1.0):
    """A glockenspiel sparkle: inharmonic FM with a fast decay."""
    amp = [(0, 0), (0.003, loud), (duration * 0.3, loud * 0.3), (duration, 0)]
    index = [(0, 1.6), (duration, 0.3)]
    return fm_tone(freq, duration, 3.5, index, amp)


def make_title(rng):
    """A short bright fanfare: a rising call and a held major chord, with glockenspiel."""
    out = silence(1.9)
    calls = [("G4", 0.00, 0.12), ("C5", 0.125, 0.12), ("E5", 0.25, 0.12),
             ("G5", 0.375, 0.22), ("E5", 0.615, 0.11), ("G5", 0.74, 0.11)]
    for name, at, length in calls:
        mix(out, brass(note(name), length + 0.03, 0.8), at)
        mix(out, bell(note(name) * 2, 0.35, 0.18), at)
    chord_at, chord_len = 0.865, 0.9
    for name, loud in (("C4", 0.45), ("G4", 0.4), ("C5", 0.45), ("E5", 0.45), ("C6", 0.7)):
        mix(out, brass(note(name), chord_len, loud, vibrato=0.004), chord_at)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        mix(out, bell(note(name), 0.6, 0.2), chord_at + 0.05 * k)
    # a soft timpani under the last chord
    mix(out, modes([(65.4, 0.35, 1.0), (98.0, 0.2, 0.5), (131, 0.12, 0.3)], 0.9, rng),
        chord_at, 0.5)
    out = biquad(out, "peak", 3000, 0.8, 2.0)
    return reverb(out, size=1.2, feedback=0.8, wet=0.3)


def cup_shake_seconds():
    """How long the cup shakes on the table: lifted, swung left and right, tipped over.
    Read from the game's own timings, so that the rattle lasts exactly as long."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "match", "Durations.h"), encoding="utf-8") as header:
        ms = {name: int(value)
              for name, value in re.findall(r"\b(kCup\w+) = (\d+);", header.read())}
    return (ms["kCupLifted"] + 2 * ms["kCupSwings"] * ms["kCupSwing"] + ms["kCupTipped"]) / 1000


def make_shakedice(rng):
    """Five dice rattled in a leather cup for the whole shake: a knock of dice on the
    wall at every turn of the shake, with loose clicks of dice on dice in between."""
    duration = cup_shake_seconds()
    out = silence(duration)
    t = 0.02
    stroke = 0
    while t < duration - 0.12:
        swell = min(1.0, 0.55 + t * 0.9) * (1.0 if t < duration - 0.35 else 0.8)
        # the dice hit the cup wall together, a few milliseconds apart
        for _ in range(rng.randint(3, 5)):
            mix(out, clack(rng, swell * rng.uniform(0.5, 1.0), 0.8, 4200, body=1.2),
                t + rng.uniform(0.0, 0.025))
        # and knock about loosely on the way back across
        for _ in range(rng.randint(4, 8)):
            at = t + rng.uniform(0.03, 0.15)
            mix(out, clack(rng, swell * rng.uniform(0.15, 0.45), 1.0, 5500, body=0.3), at)
        stroke += 1
        t += 0.16 + rng.uniform(-0.012, 0.012) - (0.03 if stroke < 3 else 0.0)
    # the leather of the cup: a soft shuffle under the rattle
    hush = biquad(noise(rng, len(out)), "bandpass", 900, 0.8)
    shuffle = [0.5 + 0.5 * math.sin(2 * math.pi * i / (0.16 * RATE)) for i in range(len(out))]
    mix(out, times(hush, shuffle), gain=0.04)
    return reverb(out, size=0.6, feedback=0.6, wet=0.12)


def make_rolldice(rng):
    """The dice leave the cup and tumble across the felt: a landing, a run of bounces
    getting quicker and softer, and a few knocks of die on die."""
    out = silence(0.75)
    for die in range(5):
        t = 0.005 + die * rng.uniform(0.012, 0.022)
        gap = rng.uniform(0.06, 0.09)
        loud = rng.uniform(0.8, 1.0)
        while loud > 0.06 and t < 0.6:
            mix(out, felt_thud(rng, loud), t)
            mix(out, clack(rng, loud * 0.55, 0.9, 3800), t + rng.uniform(0.0, 0.004))
            t += gap
            gap *= rng.uniform(0.72, 0.88)
            loud *= rng.uniform(0.62, 0.78)
    for _ in range(6):
        at = rng.uniform(0.03, 0.4)
        mix(out, clack(rng, rng.uniform(0.3, 0.6), 1.1, 6000), at)
    return reverb(out, size=0.7, feedback=0.55, wet=0.1)


def make_rolldiceend(rng):
    """The dice come to rest: two soft clacks, a third, and the last die wobbling flat."""
    out = silence(0.5)
    for at, loud in ((0.005, 1.0), (0.085, 0.7), (0.16, 0.5)):
        mix(out, felt_thud(rng, loud), at)
        mix(out, clack(rng, loud * 0.6, 0.85, 3200), at + 0.002)
    for at, loud in ((0.225, 0.28), (0.262, 0.2), (0.29, 0.14), (0.309, 0.1), (0.321, 0.07)):
        mix(out, clack(rng, loud, 0.8, 3000), at)
        mix(out, felt_thud(rng, loud * 0.6), at)
    return reverb(out, size=0.6, feedback=0.5, wet=0.1)


def snare(rng, loud=1.0, length=0.12):
    n = samples(length)
    wires = biquad(biquad(noise(rng, n), "highpass", 1800, 0.7), "peak", 4500, 1.0, 4.0)
    wires = times(wires, decay(n, length * 0.35, 0.001))
    drop = glide([(0, 200), (0.03, 178), (length, 175)], n)
    head = times(sine(drop), decay(n, 0.03, 0.0015))
    ring = modes([(335, 0.02, 0.6), (480, 0.012, 0.3)], length, rng)
    out = [0.55 * w + 0.6 * h + r * 0.4 for w, h, r in zip(wires, head, ring)]
    return scaled(fade(out, 0.0005, 0.01), loud)


def cymbal(rng, length):
    """A crash: six detuned square waves clang against each other over a bed of hiss."""
    n = samples(length)
    metal = [0.0] * n
    for f in (205.3, 304.4, 369.6, 522.7, 540.0, 800.0):
        metal = [m + s for m, s in zip(metal, pulse([f * 2.35] * n, 0.5, rng.random()))]
    metal = biquad(biquad(metal, "highpass", 3200, 0.7), "highpass", 3200, 0.7)
    hiss = biquad(noise(rng, n), "highpass", 4500, 0.7)
    env = decay(n, 0.38, 0.002)
    bright = decay(n, 0.08)
    return [e * (0.09 * m * (0.6 + 0.4 * b) + 0.8 * h * (0.5 + 0.5 * b))
            for m, h, e, b in zip(metal, hiss, env, bright)]


def kick(rng, length=0.7):
    n = samples(length)
    pitch = glide([(0, 150), (0.05, 62), (length, 48)], n)
    body = times(sine(pitch), decay(n, 0.16, 0.002))
    mix(body, burst(rng, 0.01, 0.0015, 3000), gain=0.3)
    return fade(body, 0.0, 0.05)


def make_drum(rng):
    """A snare roll that swells, then a kick and a crash: something rare has happened."""
    out = silence(1.95)
    roll_end = 0.98
    t, hand = 0.0, 0
    while t < roll_end:
        x = t / roll_end
        loud = (0.22 + 0.7 * x * x) * (1.0 if hand % 2 == 0 else 0.85) * rng.uniform(0.9, 1.05)
        mix(out, snare(rng, loud, 0.09), t)
        rate = 16 + 12 * x
        t += 1 / rate + rng.uniform(-0.003, 0.003)
        hand += 1
    hit = roll_end + 0.06
    mix(out, kick(rng), hit, 1.1)
    mix(out, snare(rng, 1.1, 0.2), hit)
    mix(out, cymbal(rng, 1.95 - hit), hit, 1.4)
    return reverb(out, size=0.9, feedback=0.7, wet=0.15)


def make_giddylaugh(rng):
    """A giddy high "hee-hee-hee-hee-heeee": quick voiced bursts, each slipping down in pitch."""
    syllables = []
    t = 0.02
    pitches = [640, 690, 650, 620, 600, 680]
    for k, p in enumerate(pitches):
        last = k == len(pitches) - 1
        length = 0.26 if last else rng.uniform(0.105, 0.125)
        loud = (1.0 if k < 2 else 0.85) * rng.uniform(0.9, 1.0)
        end = p * (0.78 if last else 0.86)
        syllables.append((t, length, p * (1.08 if last else 1.0), end, loud))
        t += length + rng.uniform(0.045, 0.06)
    duration = t + 0.15
    out = laugh(rng, syllables, duration, "ee", 1.45, breathiness=0.2)
    out = biquad(out, "peak", 3300, 1.0, 3.0)
    return reverb(out, size=0.7, feedback=0.6, wet=0.12)


def make_manwah(rng):
    """The sad trombone: "wah, wah, wah, waaaah", down a semitone each time, the last one
    wobbling away with the mute opening and closing."""
    duration = 1.95
    n = samples(duration)
    freqs = [0.0] * n
    amp = [0.0] * n
    cutoff = [300.0] * n
    plan = [("Bb3", 0.0, 0.3), ("A3", 0.34, 0.3), ("Ab3", 0.68, 0.3), ("G3", 1.02, 0.9)]
    for k, (name, at, length) in enumerate(plan):
        f = note(name)
        last = k == len(plan) - 1
        a, m = samples(at), samples(length)
        for j in range(m):
            i = a + j
            if i >= n:
                break
            x = j / RATE
            scoop = 1 - 0.035 * math.exp(-x / 0.03)
            vib = 0.0
            if last:
                depth = min(1.0, x / 0.25)
                vib = depth * 0.022 * math.sin(2 * math.pi * 5.2 * x)
            freqs[i] = f * scoop * (1 + vib)
            attack = min(1.0, x / 0.03)
            release = min(1.0, (length - x) / 0.06)
            sag = 1.0 if not last else max(0.0, 1 - 0.5 * x / length)
            amp[i] = attack * release * sag
            # the mute opens for each "wah", and on the long note flaps with the vibrato
            opening = 1 - math.exp(-x / 0.06)
            flap = 0.0
            if last:
                flap = 0.35 * min(1.0, x / 0.3) * math.sin(2 * math.pi * 5.2 * x - 1.0)
            cutoff[i] = 350 + 1350 * opening * (1 - 0.25 * x / length) * (1 + flap)
        for i in range(a + m, min(n, a + m + samples(0.06))):
            freqs[i] = f
    buzz = [0.7 * s1 + 0.3 * s2 for s1, s2 in zip(saw(freqs), saw([f * 1.003 for f in freqs], 0.4))]
    horn = sweep(buzz, "lowpass", cutoff, 3.0)
    horn = [0.8 * h + 0.2 * b for h, b in zip(horn, biquad(buzz, "bandpass", 1100, 2.0))]
    out = times(horn, amp)
    out = biquad(out, "lowpass", 3500, 0.7)
    return reverb(out, size=1.0, feedback=0.7, wet=0.15)


def make_fart(rng):
    """A comic low raspberry: a flapping buzz that wobbles in pitch and sputters out."""
    duration = 0.95
    n = samples(duration)
    contour = glide([(0, 80), (0.08, 118), (0.3, 104), (0.5, 112), (0.7, 78), (duration, 52)], n)
    wobble = smooth_noise(rng, n, 14, 0.12)
    roughness = smooth_noise(rng, n, 90, 0.05)
    freqs = [f * (1 + w + r) for f, w, r in zip(contour, wobble, roughness)]
    buzz = pulse(freqs, 0.22, rng.random())
    air = biquad(noise(rng, n), "lowpass", 500, 0.7)
    src = [b + 0.35 * a for b, a in zip(buzz, air)]
    body = biquad(src, "lowpass", 700, 1.6)
    body = [b + 0.6 * r for b, r in zip(body, biquad(src, "bandpass", 240, 3.0))]
    amp = line([(0, 0), (0.025, 1.0), (0.45, 0.85), (0.72, 0.7), (duration, 0.0)], n)
    # the sputter at the end: the flow catches and lets go
    sputter = smooth_noise(rng, n, 22, 1.0)
    for i in range(n):
        t = i / RATE
        if t > 0.62:
            gate = 1.0 if sputter[i] > -0.2 else 0.25
            amp[i] *= gate
    amp = lowpass1(amp, 60)
    flutter = [1 + 0.25 * x for x in smooth_noise(rng, n, 50, 1.0)]
    return times(times(body, amp), flutter)


def make_crowdcheer(rng):
    """A crowd cheering: a swelling roar of voices, whoops and "yays", applause and a whistle."""
    duration = 3.7
    n = samples(duration)
    out = [0.0] * n
    swell = line([(0, 0.0), (0.25, 0.75), (0.7, 1.0), (1.8, 0.95), (2.6, 0.7), (3.4, 0.3),
                  (duration, 0.0)], n)

    # the roar: breathy noise through drifting vowel bands, with a slow irregular surge
    hiss = noise(rng, n)
    roar = [0.0] * n
    for centre, q, gain in ((650, 2.0, 1.0), (1150, 2.5, 0.8), (1900, 3.0, 0.55), (2700, 3.0, 0.3)):
        drift = smooth_noise(rng, n, 3, 0.18)
        band = sweep(hiss, "bandpass", [centre * (1 + d) for d in drift], q)
        roar = [r + gain * b for r, b in zip(roar, band)]
    surge = smooth_noise(rng, n, 5, 0.35)
    mix(out, [r * s * (0.8 + g) for r, s, g in zip(roar, swell, surge)], gain=0.5)

    # single voices rising out of it
    for _ in range(16):
        high = rng.random() < 0.5
        base = rng.uniform(230, 360) if high else rng.uniform(120, 190)
        length = rng.uniform(0.45, 1.1)
        at = rng.uniform(0.0, 2.3)
        m = samples(length)
        f0 = glide([(0, base), (length * 0.35, base * rng.uniform(1.35, 1.7)),
                    (length, base * 0.9)], m)
        amp = line([(0, 0), (0.06, 0.8), (length * 0.6, 1.0), (length, 0)], m)
        breath = [0.25] * m
        first, second = rng.choice([("oo", "ah"), ("eh", "ee"), ("ah", "eh"), ("oh", "oo")])
        vowels = [(0, first), (length * 0.4, first), (length, second)]
        v = voice(rng, f0, amp, breath, vowels, scale=1.25 if high else 1.0)
        mix(out, v, at, rng.uniform(0.25, 0.55))

    # applause: many hands, each clap a short tuned burst
    claps = []
    for _ in range(24):
        m = samples(0.03)
        c = times(noise(rng, m), decay(m, rng.uniform(0.005, 0.01), 0.0008))
        claps.append(biquad(c, "bandpass", rng.uniform(900, 2600), rng.uniform(1.2, 2.5)))
    t = 0.05
    while t < duration - 0.2:
        mix(out, rng.choice(claps), t, rng.uniform(0.3, 0.7) * swell[samples(t)])
        t += rng.expovariate(55.0)

    # somebody whistles through their fingers
    m = samples(0.55)
    whistle = glide([(0, 1500), (0.18, 2500), (0.4, 2600), (0.55, 2300)], m)
    whistle = [f * (1 + 0.01 * math.sin(2 * math.pi * 7 * i / RATE)) for i, f in enumerate(whistle)]
    tone = times(sine(whistle), line([(0, 0), (0.05, 1), (0.45, 0.8), (0.55, 0)], m))
    mix(out, tone, 0.75, 0.12)

    return reverb(out, size=1.6, feedback=0.82, damp=0.45, wet=0.3)


def make_peoplelaugh(rng):
    """Several people laughing at once: each "ha-ha-ha" at its own pitch and pace."""
    duration = 1.95
    out = silence(duration)
    laughers = [  # pitch, syllables a second, vowel, formant scale, start, loudness
        (125, 5.0, "ah", 1.0, 0.02, 1.0),
        (160, 5.8, "uh", 1.0, 0.12, 0.8),
        (235, 6.3, "ah", 1.2, 0.06, 0.85),
        (280, 5.4, "eh", 1.25, 0.25, 0.7),
        (195, 4.6, "ah", 1.1, 0.35, 0.6),
    ]
    for pitch, rate, vowel, scale, start, loud in laughers:
        syllables = []
        t = start
        p = pitch * rng.uniform(1.05, 1.2)
        energy = 1.0
        while t < duration - 0.35 and energy > 0.15:
            length = 1 / rate * rng.uniform(0.62, 0.75)
            syllables.append((t, length, p, p * rng.uniform(0.84, 0.92), energy))
            t += 1 / rate * rng.uniform(0.92, 1.1)
            p *= rng.uniform(0.965, 0.99)
            energy *= rng.uniform(0.86, 0.95)
        v = laugh(rng, syllables, duration, vowel, scale, breathiness=0.18)
        mix(out, v, 0.0, loud)
    return reverb(out, size=1.1, feedback=0.7, wet=0.2)


def make_blowraspberry(rng):
    """A raspberry blown with the tongue out: a "p", then lips flapping wetly, trailing off."""
    duration = 1.2
    n = samples(duration)
    rate = glide([(0, 26), (0.12, 38), (0.6, 42), (0.9, 34), (duration, 24)], n)
    wander = smooth_noise(rng, n, 8, 0.1)
    flaps = [0.0] * n
    phase = 0.0
    strength = rng.uniform(0.7, 1.0)
    for i in range(n):
        phase += rate[i] * (1 + wander[i]) / RATE
        if phase >= 1.0:
            phase -= 1.0
            strength = rng.uniform(0.65, 1.0)
        # the lips are open for a little under half of each flap
        flaps[i] = strength * (math.sin(math.pi * phase / 0.45) ** 2 if phase < 0.45 else 0.0)
    hiss = biquad(noise(rng, n), "highpass", 300, 0.7)
    buzz = saw([r * 4.0 for r in rate])  # the lips' own buzz, under the air
    src = [f * (0.8 * h + 0.5 * b) for f, h, b in zip(flaps, hiss, buzz)]
    mouth = [0.0] * n
    for centre, q, gain in ((620, 3.0, 1.0), (1250, 4.0, 0.7), (2500, 5.0, 0.35)):
        band = biquad(src, "bandpass", centre, q)
        mouth = [m + gain * b for m, b in zip(mouth, band)]
    mouth = [m + 0.25 * s for m, s in zip(mouth, biquad(src, "lowpass", 400, 0.9))]
    amp = line([(0, 0), (0.02, 1.0), (0.7, 0.9), (1.0, 0.5), (duration, 0.0)], n)
    out = times(mouth, amp)
    mix(out, burst(rng, 0.02, 0.004, 1500), 0.0, 1.5)  # the "p"
    return reverb(out, size=0.7, feedback=0.55, wet=0.1)


def make_doorshut(rng):
    """A door swung to: the latch bevel scrapes the strike, the door thuds into its frame,
    and the latch snaps home.  Short, because the program ends while it plays."""
    out = silence(0.5)
    # the bevel meets the strike plate
    mix(out, modes([(2900, 0.006, 1.0), (4400, 0.004, 0.5)], 0.03, rng), 0.0, 0.25)
    # the door against its stop: a heavy panel and a woody knock
    thud = modes([(68, 0.09, 1.0), (112, 0.07, 0.8), (187, 0.05, 0.6), (305, 0.035, 0.5),
                  (560, 0.016, 0.35), (870, 0.01, 0.2)], 0.45, rng)
    mix(thud, burst(rng, 0.05, 0.008, 1400), gain=0.9)
    mix(out, thud, 0.012, 1.0)
    # the latch springs into its hole, and rattles once in it
    latch = [(2350, 0.018, 1.0), (3700, 0.012, 0.7), (5200, 0.008, 0.45), (7100, 0.005, 0.3)]
    mix(out, modes(latch, 0.12, rng), 0.048, 0.45)
    mix(out, modes(latch, 0.08, rng), 0.071, 0.15)
    mix(out, burst(rng, 0.01, 0.0015, 3000, "highpass"), 0.048, 0.25)
    out = highpass1(out, 45)
    return reverb(out, size=0.8, feedback=0.6, wet=0.18)


# name: (maker, seed, drive).  Drive rounds off the sharpest peaks of the clattery
# sounds, so they are not much quieter than the rest at the same -1 dBFS peak.
SOUNDS = {
    "title": (make_title, 101, 1.0),
    "shakedice": (make_shakedice, 202, 3.0),
    "rolldice": (make_rolldice, 303, 2.0),
    "rolldiceend": (make_rolldiceend, 404, 2.0),
    "drum": (make_drum, 505, 2.5),
    "giddylaugh": (make_giddylaugh, 606, 1.0),
    "manwah": (make_manwah, 707, 1.0),
    "fart": (make_fart, 808, 1.0),
    "crowdcheer": (make_crowdcheer, 909, 1.0),
    "peoplelaugh": (make_peoplelaugh, 1010, 1.0),
    "blowraspberry": (make_blowraspberry, 1111, 1.0),
    "doorshut": (make_doorshut, 1212, 1.5),
}


# --------------------------------------------------------------------------
# Writing
# --------------------------------------------------------------------------

def normalised(xs, peak):
    top = max(abs(x) for x in xs)
    gain = peak / top if top > 0 else 0.0
    return [x * gain for x in xs]


def master(xs, drive=1.0):
    """No DC, no clicks at the ends, and a peak at -1 dBFS."""
    xs = highpass1(xs, 20)
    if drive > 1.0:
        xs = normalised(xs, 1.0)
        xs = [math.tanh(drive * x) for x in xs]
        xs = highpass1(xs, 20)
    xs = fade(xs, 0.004, 0.03)
    return normalised(xs, PEAK)


def write_wav(path, xs):
    pcm = array.array("h", (max(-32768, min(32767, int(round(x * 32767)))) for x in xs))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, (maker, seed, drive) in SOUNDS.items():
        xs = master(maker(random.Random(seed)), drive)
        path = os.path.join(folder, name + ".wav")
        write_wav(path, xs)
        print(f"{name + '.wav':20s} {len(xs) / RATE:5.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
