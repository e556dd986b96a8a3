#!/usr/bin/env python3
"""Synthesises the game's sounds and music as 16-bit mono WAV files under assets/.

Effects (assets/sounds): click, new_star, win, timer_tick, level_done, bonus, line_done, star_lost,
and the truck's engine loop truck_move (a whole number of periods, so it loops without a click). Music
(assets/music): three short loops track1..track3, each a chord progression with bass, pads and
a melody drawn from a fixed seed, so every run writes the same files.
Usage: tools/make-sounds.py [assets-dir]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 / peak if peak > 0.89 else 1.0
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s


def note(freq, seconds, volume=0.5, attack=0.005, decay=6.0, harmonics=(1.0,), shape="sine"):
    """A tone with a quick attack and an exponential decay; harmonics are relative amplitudes."""
    out = []
    n = int(seconds * RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        # A short fade at the very end keeps the tail from clicking.
        env *= min(1.0, (n - i) / (0.004 * RATE))
        v = 0.0
        for k, a in enumerate(harmonics, start=1):
            phase = 2 * math.pi * freq * k * t
            if shape == "square":
                v += a * (1.0 if math.sin(phase) >= 0 else -1.0) * 0.4
            elif shape == "triangle":
                v += a * (2 / math.pi) * math.asin(math.sin(phase))
            else:
                v += a * math.sin(phase)
        out.append(volume * env * v)
    return out


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def click():
    rnd = random.Random(1)
    out = note(1500, 0.045, 0.6, 0.001, 90, (1.0, 0.3))
    for i in range(int(0.01 * RATE)):
        out[i] += (rnd.random() * 2 - 1) * 0.3 * (1 - i / (0.01 * RATE))
    return out


def new_star():
    out = []
    bell = (1.0, 0.5, 0.25, 0.12)
    mix(out, note(hz(88), 0.35, 0.45, 0.002, 9, bell), 0)
    mix(out, note(hz(95), 0.45, 0.45, 0.002, 7, bell), 0.09)
    return out


def win():
    out = []
    for k, m in enumerate([72, 76, 79, 84]):
        mix(out, note(hz(m), 0.5, 0.4, 0.004, 4, (1.0, 0.4, 0.2), "triangle"), k * 0.12)
    for m in [72, 76, 79, 84]:
        mix(out, note(hz(m), 0.9, 0.22, 0.01, 2.8, (1.0, 0.3)), 0.5)
    return out


def timer_tick():
    return note(880, 0.06, 0.55, 0.001, 60, (1.0, 0.2, 0.1))


def level_done():
    out = []
    for k, m in enumerate([67, 72, 76]):
        mix(out, note(hz(m), 0.7, 0.35, 0.003, 4.5, (1.0, 0.35, 0.15), "triangle"), k * 0.07)
    return out


def bonus():
    out = []
    for k in range(8):
        mix(out, note(hz(84 + k * 2), 0.18, 0.3, 0.002, 14, (1.0, 0.4)), k * 0.045)
    return out


def line_done():
    # A soft wooden knock: the stroke has become a solid line.
    out = note(hz(55), 0.12, 0.55, 0.001, 28, (1.0, 0.5, 0.2), "triangle")
    mix(out, note(hz(67), 0.08, 0.25, 0.001, 40, (1.0, 0.3)), 0.005)
    return out


def star_lost():
    # Two falling notes: the line cost a star.
    out = []
    mix(out, note(hz(76), 0.16, 0.35, 0.003, 12, (1.0, 0.4), "triangle"), 0)
    mix(out, note(hz(69), 0.26, 0.35, 0.003, 9, (1.0, 0.4), "triangle"), 0.1)
    return out


def truck_move():
    # One second of a low engine: 55 Hz with harmonics, a 5 Hz throb; whole periods loop cleanly.
    out = []
    for i in range(RATE):
        t = i / RATE
        throb = 0.75 + 0.25 * math.sin(2 * math.pi * 5 * t)
        v = sum(a * math.sin(2 * math.pi * 55 * k * t) for k, a in enumerate([1.0, 0.6, 0.35, 0.2, 0.1], 1))
        out.append(0.35 * throb * v)
    return out


def track(seed, tempo, root, progression, scale):
    """One bar per chord (offset from the root, "M" major or "m" minor), the whole progression
    twice: bass on the beats, a pad, a melody."""
    rnd = random.Random(seed)
    beat = 60.0 / tempo
    out = silence(len(progression) * 4 * beat * 2)
    t = 0.0
    for _ in range(2):
        for chord in progression:
            offset, quality = chord
            notes = [root + offset + i for i in ((0, 4, 7) if quality == "M" else (0, 3, 7))]
            base = notes[0]
            for b in range(4):
                mix(out, note(hz(base - 24), beat * 0.9, 0.32, 0.01, 3.0, (1.0, 0.5), "triangle"), t + b * beat)
            for m in notes:
                mix(out, note(hz(m), beat * 4, 0.07, 0.2, 0.4, (1.0, 0.3)), t)
            for b in range(8):
                if rnd.random() < 0.7:
                    m = root + 12 + rnd.choice(scale)
                    mix(out, note(hz(m), beat * 0.45, 0.16, 0.004, 5.0, (1.0, 0.25, 0.1)), t + b * beat / 2)
            t += 4 * beat
    # The loop's end fades into its start.
    fade = int(0.05 * RATE)
    n = int(t * RATE)
    out = out[:n]
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    sounds = os.path.join(assets, "sounds")
    music = os.path.join(assets, "music")
    os.makedirs(sounds, exist_ok=True)
    os.makedirs(music, exist_ok=True)
    effects = {"click": click, "new_star": new_star, "win": win, "timer_tick": timer_tick,
               "level_done": level_done, "bonus": bonus, "truck_move": truck_move, "line_done": line_done,
               "star_lost": star_lost}
    for name, make in effects.items():
        write(os.path.join(sounds, name + ".wav"), make())
    major = [0, 2, 4, 7, 9, 12]
    minor = [0, 3, 5, 7, 10, 12]
    write(os.path.join(music, "track1.wav"), track(11, 112, 60, [(0, "M"), (5, "M"), (7, "M"), (5, "M")], major))
    write(os.path.join(music, "track2.wav"), track(22, 96, 57, [(0, "m"), (5, "m"), (3, "M"), (7, "M")], minor))
    write(os.path.join(music, "track3.wav"), track(33, 124, 62, [(0, "M"), (7, "M"), (9, "m"), (5, "M")], major))
    print("Sounds written to", sounds, "and", music)


if __name__ == "__main__":
    main()
