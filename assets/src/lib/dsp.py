"""Small signal-processing kit for the sound effects: sources, resonators, envelopes,
and a deterministic 16-bit mono WAV writer."""

import math
import wave

import numpy as np

RATE = 22050


def seconds(n):
    return int(round(n * RATE))


def timeline(duration):
    return np.arange(seconds(duration)) / RATE


def contour(points, t):
    """Piecewise-linear curve through (time, value) points, sampled at times t."""
    times, values = zip(*points)
    return np.interp(t, times, values)


def phase(freq):
    """Running phase (radians) of an oscillator whose frequency varies per sample."""
    return 2 * math.pi * np.cumsum(freq) / RATE


def harmonic_source(f0, tilt, ceiling=10000.0):
    """Band-limited pulse-like source: the sum of harmonics k of f0 with amplitude
    1/k**tilt, each muted where it would pass the ceiling frequency."""
    ph = phase(f0)
    out = np.zeros_like(f0)
    top = int(ceiling / max(1.0, float(f0.min()))) + 1
    for k in range(1, top + 1):
        audible = np.clip((ceiling - k * f0) / 500.0, 0.0, 1.0)
        if not audible.any():
            break
        out += audible * np.sin(k * ph) / k ** tilt
    return out


def resonate(x, freq, bandwidth):
    """Two-pole resonator with unity gain at its peak; freq and bandwidth may be
    numbers or per-sample arrays (a formant that moves)."""
    n = len(x)
    freq = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    bandwidth = np.broadcast_to(np.asarray(bandwidth, dtype=float), (n,))
    r = np.exp(-math.pi * bandwidth / RATE)
    a1 = (2 * r * np.cos(2 * math.pi * freq / RATE)).tolist()
    a2 = (-r * r).tolist()
    gain = ((1 - r) * np.sqrt(1 - 2 * r * np.cos(4 * math.pi * freq / RATE) + r * r)).tolist()
    xs = x.tolist()
    y = [0.0] * n
    y1 = y2 = 0.0
    for i in range(n):
        v = gain[i] * xs[i] + a1[i] * y1 + a2[i] * y2
        y[i] = v
        y2, y1 = y1, v
    return np.array(y)


def formants(x, tracks):
    """Parallel formant bank: tracks is a list of (freq, bandwidth, level)."""
    out = np.zeros_like(x)
    for freq, bandwidth, level in tracks:
        out += level * resonate(x, freq, bandwidth)
    return out


def one_pole_lowpass(x, cutoff):
    a = math.exp(-2 * math.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x.tolist()):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def highpass(x, cutoff):
    return x - one_pole_lowpass(x, cutoff)


def decay(t, tau):
    return np.exp(-t / tau)


def attack_release(n, attack, release):
    env = np.ones(n)
    a, r = seconds(attack), seconds(release)
    if a:
        env[:a] = np.linspace(0, 1, a, endpoint=False)
    if r:
        env[n - r:] *= np.linspace(1, 0, r)
    return env


def mix_at(target, sound, start):
    """Add sound into target from sample start, cutting what runs past the end.
    The last few milliseconds of the sound fade out, so a ringing tail cut short
    does not click."""
    begin = seconds(start)
    end = min(len(target), begin + len(sound))
    if end > begin:
        piece = sound[: end - begin] * attack_release(end - begin, 0, min(0.005, (end - begin) / RATE))
        target[begin:end] += piece


def finish(x, peak=0.89, fade=0.006):
    """Remove DC, fade both ends so nothing clicks, normalise to the peak."""
    x = x - x.mean()
    x = x * attack_release(len(x), fade, fade)
    return x * (peak / np.abs(x).max())


def write_wav(path, x):
    samples = np.round(np.clip(x, -1.0, 1.0) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())
