"""A small band, its notation, and the worn tape that it was recorded on."""

import numpy as np
from scipy.interpolate import CubicSpline

from .bodies import ring
from .signals import RATE, decay, fade, noise, times, wander

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TINE = [(1, 1, 1), (2.003, 0.1, 0.6), (6.27, 0.16, 0.12), (17.5, 0.04, 0.03)]
TUNED_BAR = [(1, 1, 1), (4, 0.2, 0.25), (10, 0.03, 0.06)]


def pitch_of(note):
    """Hertz of "A4", "F#3" or "Bb2"; each "v" after it is a third of a semitone flat."""
    name = note.rstrip("v")
    semitone = SEMITONES[name[0]] + name.count("#") - name[1:].count("b") + 12 * (int(name[-1]) - 4)
    semitone -= note.count("v") / 3
    return 440 * 2 ** ((semitone - SEMITONES["A"]) / 12)


def read_bar(text):
    """The (beat, length in beats, hertz) of each note of "A4:2 -:1 F4", where "-" rests and a bare note is one beat."""
    beat = 0.0
    for word in text.split():
        note, _, length = word.partition(":")
        if note != "-":
            yield beat, float(length or 1), pitch_of(note)
        beat += float(length or 1)


def electric_piano(hertz, seconds):
    held = seconds + 0.25
    turn = 2 * np.pi * hertz * times(held)
    bark = 1.3 * decay(held, 0.45) + 0.25
    tone = np.sin(turn + bark * np.sin(turn)) + 0.04 * np.sin(7 * turn) * decay(held, 0.08)
    return fade(tone * decay(held, 1.7, 0.004), fall=0.25)


def music_box(hertz):
    return ring(hertz, 0.75 * (880 / hertz) ** 0.4, TINE)


def vibraphone(hertz, seconds):
    tone = ring(hertz, 1.3, TUNED_BAR)[:round((seconds + 0.7) * RATE)]
    return fade(tone * (1 + 0.25 * np.sin(2 * np.pi * 4.2 * np.arange(len(tone)) / RATE)), 0.003, 0.7)


def upright_bass(hertz, seconds):
    turn = 2 * np.pi * hertz * times(seconds)
    tone = sum(np.sin(number * turn) * decay(seconds, 1.1 / number ** 0.8, 0.006) / number ** 1.1
               for number in range(1, 7))
    return fade(tone, fall=0.12)


def brush(rng, lifetime):
    return fade(noise(rng, 6 * lifetime, 2500, 8000) * decay(6 * lifetime, lifetime, lifetime / 5))


def worn_tape(rng, loop, wow, sags):
    """Its speed wanders by the share `wow`, and at each (time, share) of `sags` it drags for a second or two."""
    seconds = len(loop) / RATE
    speed = wow * wander(rng, seconds, 0.7) + 0.15 * wow * wander(rng, seconds, 7)
    for moment, depth in sags:
        speed -= depth * np.exp(-((times(seconds) - moment) / 0.7) ** 2)
    place = np.cumsum(1 + speed - speed.mean())  # It makes up what it loses, and so ends where it began.
    return CubicSpline(np.arange(len(loop) + 1), np.vstack([loop, loop[:1]]), bc_type="periodic")(place)
