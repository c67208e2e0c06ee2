"""Synthesises every sound effect from params.json.

usage: synth.py TILORA_DIR BARNYX_DIR
"""

import json
import math
import sys
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "lib"))
import dsp  # noqa: E402
from dsp import RATE, contour, seconds, timeline  # noqa: E402


def ok(p, rng):
    t = timeline(p["duration"])
    out = np.zeros_like(t)
    for start, freq in p["notes"]:
        local = t - start
        on = local >= 0
        lt = np.where(on, local, 0.0)
        onset = np.clip(lt / 0.003, 0, 1)
        for ratio, level, tau in p["partials"]:
            out += on * onset * level * dsp.decay(lt, tau) * np.sin(2 * math.pi * freq * ratio * lt)
    return out


def uhoh(p, rng):
    t = timeline(p["duration"])
    out = np.zeros_like(t)
    for syl in p["syllables"]:
        st = np.arange(seconds(syl["length"])) / RATE
        f0 = contour(syl["f0"], st) * (1 + 0.01 * np.sin(2 * math.pi * 5.5 * st))
        source = dsp.harmonic_source(f0, p["tilt"])
        source += p["breath"] * rng.standard_normal(len(st))
        tracks = [(contour(track, st), bw, level)
                  for track, bw, level in zip(syl["formants"], p["bandwidths"], p["levels"])]
        voiced = dsp.formants(source, tracks)
        # a voice swells in and closes off quickly: the second syllable fades longer
        voiced *= dsp.attack_release(len(st), 0.03, 0.07 if syl is p["syllables"][0] else 0.16)
        dsp.mix_at(out, voiced, syl["start"])
    return out


def wood_click(rng, p, strength):
    """One tile knocking another: a tiny noise impulse ringing two wooden modes."""
    n = seconds(0.15)
    lt = np.arange(n) / RATE
    excitation = rng.standard_normal(n) * dsp.decay(lt, 0.0012)
    lo, hi = p["mode_range"]
    body = np.zeros(n)
    for ratio in (1.0, rng.uniform(1.45, 1.75)):
        freq = min(hi * 1.8, rng.uniform(lo, hi) * ratio)
        tau = rng.uniform(*p["mode_decay"])
        body += dsp.resonate(excitation, freq, 1 / (math.pi * tau)) * rng.uniform(0.6, 1.0)
    return strength * (body + 0.25 * excitation)


def left(p, rng):
    t = timeline(p["duration"])
    out = np.zeros_like(t)
    start, end = p["span"]
    # clicks bunch up, as tiles jostle in a shuffle, then settle
    times = np.sort(start + (end - start) * rng.beta(1.2, 1.6, p["clicks"]))
    times[-1] = end
    for i, when in enumerate(times):
        strength = 1.0 if i == len(times) - 1 else rng.uniform(0.35, 0.85)
        dsp.mix_at(out, wood_click(rng, p, strength), when)
    lo, hi = p["slide_band"]
    rasp = rng.standard_normal(len(t))
    rasp = dsp.resonate(rasp, (lo + hi) / 2, hi - lo)
    slide_env = contour([(0, 0), (0.05, 1), (0.6, 0.8), (end, 0.3), (end + 0.05, 0), (9, 0)], t)
    rasp *= slide_env * (1 + 0.6 * np.sin(2 * math.pi * 11 * t))
    return out + p["slide_level"] * rasp / np.abs(rasp).max() * np.abs(out).max()


def clap(rng, p):
    n = seconds(0.05)
    lt = np.arange(n) / RATE
    tau = rng.uniform(*p["clap_decay"])
    burst = rng.standard_normal(n) * np.clip(lt / 0.0008, 0, 1) * dsp.decay(lt, tau)
    centre = rng.uniform(*p["band"])
    # the cupped hands ring as a loose resonance over a bright crack
    return dsp.resonate(burst, centre, centre / rng.uniform(1.5, 3.5)) + 0.18 * burst


def applause(p, rng):
    t = timeline(p["duration"])
    out = np.zeros_like(t)
    for _ in range(p["clappers"]):
        rate = rng.uniform(*p["rate"])
        loudness = rng.uniform(0.3, 1.0)
        when = rng.uniform(*p["join"])
        leave = rng.uniform(*p["leave"])
        while when < leave:
            fading = max(0.0, min(1.0, (leave - when) / 0.6))
            dsp.mix_at(out, loudness * fading * rng.uniform(0.7, 1.0) * clap(rng, p), when)
            when += (1 / rate) * (1 + p["jitter"] * rng.standard_normal())
    crowd = dsp.resonate(rng.standard_normal(len(t)), 1200, 2500)
    crowd *= contour([(0, 0), (0.4, 1), (2.3, 1), (3.1, 0), (9, 0)], t)
    out += p["crowd_noise"] * crowd / np.abs(crowd).max() * np.abs(out).max()
    # heard across a room, the crack of each clap loses its highest edge
    return dsp.one_pole_lowpass(dsp.highpass(out, 180), p["room_cutoff"])


def cow(p, rng):
    t = timeline(p["duration"])
    rate, depth = p["vibrato"]
    jitter = dsp.one_pole_lowpass(rng.standard_normal(len(t)), 30) * 0.6
    f0 = contour(p["f0"], t) * (1 + depth * np.sin(2 * math.pi * rate * t) + 0.01 * jitter)
    source = dsp.harmonic_source(f0, p["tilt"], ceiling=6000)
    # a bellow is rough: every other glottal pulse is weaker, giving a sub-harmonic growl
    source *= 1 - p["roughness"] * (0.5 + 0.5 * np.cos(dsp.phase(f0 / 2)))
    source += p["breath"] * rng.standard_normal(len(t))
    tracks = [(contour(track, t), bw, level)
              for track, bw, level in zip(p["formants"], p["bandwidths"], p["levels"])]
    voiced = dsp.formants(source, tracks)
    return dsp.highpass(voiced * contour(p["amplitude"], t), 60)


def horse(p, rng):
    t = timeline(p["duration"])
    vib_rate = contour(p["vibrato_rate"], t)
    vib = contour(p["vibrato"], t) * np.sin(dsp.phase(vib_rate))
    f0 = contour(p["f0"], t) * (1 + vib)
    source = dsp.harmonic_source(f0, p["tilt"])
    # the trill of a whinny: loudness shakes with the pitch wobble
    tremolo = contour(p["tremolo"], t)
    source *= 1 - tremolo * (0.5 - 0.5 * np.sin(dsp.phase(vib_rate)))
    # the shrill part of a whinny carries a second, unrelated pitch above the first
    g0 = contour(p["upper_f0"], t) * (1 + 0.6 * vib)
    source += contour(p["upper_level"], t) * dsp.harmonic_source(g0, 2.0)
    source += contour(p["breath"], t) * rng.standard_normal(len(t)) * 3
    voiced = dsp.formants(source, [tuple(f) for f in p["formants"]])
    voiced *= contour(p["amplitude"], t)
    start, length, level = p["snort"]
    n = seconds(length)
    lt = np.arange(n) / RATE
    snort = dsp.resonate(rng.standard_normal(n), 700, 900) + 0.3 * dsp.resonate(rng.standard_normal(n), 2500, 1500)
    snort *= np.clip(lt / 0.01, 0, 1) * dsp.decay(lt, 0.045) * (1 + 0.5 * np.sin(2 * math.pi * 40 * lt))
    snort *= level * np.abs(voiced).max() / np.abs(snort).max()
    dsp.mix_at(voiced, snort, start)
    return dsp.highpass(voiced, 150)


def drum_hit(rng, p, freq, kind):
    n = seconds(1.0)
    lt = np.arange(n) / RATE
    # a struck skin sounds sharp for an instant, then relaxes to its pitch
    glide = 1 + 0.06 * dsp.decay(lt, 0.018)
    out = np.zeros(n)
    slap = kind == "slap"
    for ratio, level, tau in p["modes"]:
        if slap:
            level, tau = level * (0.6 if ratio == 1.0 else 1.6), tau * 0.35
        out += level * dsp.decay(lt, tau) * np.sin(dsp.phase(freq * ratio * glide))
    hand = rng.standard_normal(n) * dsp.decay(lt, 0.004 if slap else 0.0018)
    out += (0.9 if slap else 0.35) * dsp.highpass(hand, 1500)
    return out * np.clip(lt / 0.0005, 0, 1)


def kongas(p, rng):
    t = timeline(p["duration"])
    out = np.zeros_like(t)
    for when, drum, strength, kind in p["hits"]:
        freq = p["drums"][drum] * rng.uniform(0.99, 1.01)
        dsp.mix_at(out, strength * drum_hit(rng, p, freq, kind), when)
    return out


MAKERS = {"ok": ok, "uhoh": uhoh, "left": left, "applause": applause,
          "cow": cow, "horse": horse, "kongas": kongas}
WHERE = {"tilora": ["left", "ok", "uhoh", "applause"],
         "barnyx": ["horse", "cow", "applause", "kongas"]}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    params = json.loads((HERE / "params.json").read_text(encoding="utf-8"))
    outdirs = {"tilora": Path(sys.argv[1]), "barnyx": Path(sys.argv[2])}
    made = {}
    for program, names in WHERE.items():
        for name in names:
            if name not in made:
                p = params[name]
                made[name] = dsp.finish(MAKERS[name](p, np.random.default_rng(p.get("seed", 1))))
            dsp.write_wav(outdirs[program] / f"{name}.wav", made[name])
            print(f"  {program}/{name}.wav")


if __name__ == "__main__":
    main()
