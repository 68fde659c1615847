"""Two loops from the shop's one cassette. Each goes through its tune twice, and the second time not quite as before."""

import numpy as np

from kit.bodies import harmonics, knock, swell
from kit.instruments import brush, electric_piano, music_box, pitch_of, read_bar, upright_bass, vibraphone, worn_tape
from kit.output import save_loop
from kit.rooms import Room
from kit.signals import band, mix, noise, pan, seeded, times

EMPTY_HALL = Room(3.4, 5000, 0.6)
AFTER_HOURS = Room(2.0, 4200, 0.45)

# A bar is (bass note, chord, tune, and the tune of the second time if it differs).
WALTZ = [
    ("D3", "A3 D4 F4", "A5:2 F5"),
    ("D3", "A3 E4 F4", "E5:1.5 F5:.5 D5"),
    ("Bb2", "A3 D4 F4", "A5:2 D6"),
    ("Bb2", "G#3 D4 F4", "G#5:3", "G#5:2 G#5v"),
    ("G2", "Bb3 D4 E4", "G5 Bb5 A5"),
    ("F2", "A3 D4 F4", "F5:2 D5"),
    ("E2", "Bb3 D4 G4", "E5 G5:1.5 F5:.5", "E5 G5:1.5 F#5v:.5"),
    ("A2", "G3 C#4 E4", "E5:2 -"),
    ("D3", "A3 D4 F4", "A5:2 F5", "A6:2 F6"),
    ("C3", "A3 Eb4 F#4", "Eb6:1.5 D6:.5 C6"),
    ("Bb2", "G3 D4 G4", "Bb5:2 G5"),
    ("Eb3", "G3 Bb3 Eb4", "A5 G5 Eb5", "A5 - -"),
    ("A2", "A3 D4 F4", "D5:2 F5", "-:2 F5v"),
    ("A2", "G3 C#4 F4", "E5:1.5 Bb4:.5 C#5"),
    ("D3", "A3 D4 F4", "D5:3", "Eb5v:3"),
    ("D3", "G#3 D4 E4", "-:3"),
]

LOUNGE = [
    ("F2", "A3 C4 E4 G4", "-:1 A4:.5 C5:.5 E5:2"),
    ("F2", "A3 C4 D4 G4", "D5:1.5 C5:.5 G4:2"),
    ("Bb1", "Ab3 C4 Db4 F4", "-:1 F4:.5 Ab4:.5 C5:1.5 Db5:.5"),
    ("Eb2", "G3 C4 Db4 F4", "C5:3 -", "C5:2 C5v:1 C5vv:1"),
    ("A1", "G3 B3 C4 E4", "-:1 E5:.5 D5:.5 B4:2"),
    ("Ab1", "F3 B3 D4 G4", "G4:1.5 B4:.5 D5:2", "-:4"),
    ("G1", "F3 A3 Bb3 D4", "C5 Bb4 A4:1.5 F4:.5", "-:2 A4:1.5 F4:.5"),
    ("C2", "E3 A3 Bb3 Db4", "G4:2 -:2"),
    ("F2", "A3 C4 E4 G4", "-:1 A4:.5 C5:.5 E5:2"),
    ("B1", "A3 Eb4 F4 G#4", "F5:1.5 Eb5:.5 B4:2"),
    ("Bb1", "A3 C4 D4 F4", "-:1 D5:.5 F5:.5 A5:2", "-:1 D5:.5 F5:.5 G#5v:2"),
    ("Bb1", "A3 C4 Db4 F4", "G5:1.5 F5:.5 Db5:2"),
    ("A1", "G3 C4 E4", "C5:3 A4", "-:4"),
    ("Db2", "F3 Ab3 C4 G4", "G4:2 Ab4 F4", "G4:1 G4:1 G4:1 G4v:1"),
    ("Gb1", "F3 Bb3 C4 Db4", "F4:3 -", "-:4"),
    ("C2", "E3 Bb3 Db4 Gb4", "-:4"),
]


def twice_through(bars, bar_seconds):
    """The (start time, bass hertz, chord's hertz, tune) of every bar played."""
    for index, (bass, chord, *tunes) in enumerate(bars * 2):
        tune = tunes[0] if index < len(bars) else tunes[-1]
        yield index * bar_seconds, pitch_of(bass), [pitch_of(note) for note in chord.split()], tune


def by_hand(rng, parts):
    """No note falls exactly on its beat, or is exactly as loud as the last."""
    return [(start + rng.normal(0, 0.008), gain * rng.uniform(0.8, 1.1), sound) for start, gain, sound in parts]


def chord_parts(start, gain, chord, seconds):
    return [(start + 0.014 * index, gain, pan(electric_piano(hertz, seconds), -0.5 + 0.2 * index))
            for index, hertz in enumerate(chord)]


def hiss(rng, seconds):
    return np.column_stack([noise(rng, seconds, 400, 5000) for _ in range(2)])


def music_menu(rng):
    """A slow waltz for a music box, over a held bass."""
    beat = 0.75
    seconds = 2 * len(WALTZ) * 3 * beat
    parts = []
    for start, bass, chord, tune in twice_through(WALTZ, 3 * beat):
        held = 4.5 * beat
        for detune, side in [(0.997, -0.6), (1.003, 0.6)]:
            drone = harmonics(2 * np.pi * bass * detune * times(held), [1, 0.45, 0.25, 0.08]) * swell(held, 0.25)
            parts.append((start - 0.3 * beat, 0.13, pan(drone, side)))
        parts.append((start, 0.25, electric_piano(bass, 2.5 * beat)))
        parts += chord_parts(start + beat, 0.1, chord, 0.7 * beat)
        parts += chord_parts(start + 2 * beat, 0.07, chord, 0.6 * beat)
        parts += [(start + at * beat, 0.5, pan(music_box(hertz), 0.25)) for at, _, hertz in read_bar(tune)]
    played = EMPTY_HALL(mix(seconds, *by_hand(rng, parts), loop=True), loop=True)
    return band(worn_tape(rng, played, 0.005, [(34, 0.02), (67, 0.05)]), 50, 7000) + 0.003 * hiss(rng, seconds)


def music_shift(rng):
    """Lounge music too slow for its own good, from a small speaker in the ceiling."""
    beat = 60 / 72
    seconds = 2 * len(LOUNGE) * 4 * beat
    parts = []
    for bar, (start, bass, chord, tune) in enumerate(twice_through(LOUNGE, 4 * beat)):
        for at, length, ratio in [(0, 1.45, 1), (1.5, 0.45, 1), (2, 1.8, 2)]:
            parts.append((start + at * beat, 0.3, upright_bass(bass * ratio, length * beat)))
        for at, length in [(0, 1.2), (1.5, 2.1)] if bar % 2 == 0 else [(0.5, 1.2), (2.5, 1.2)]:
            parts += chord_parts(start + at * beat, 0.11, chord, length * beat)
        parts += [(start + at * beat, 0.36, pan(vibraphone(hertz, length * beat), 0.35))
                  for at, length, hertz in read_bar(tune)]

        # Whenever the tune stops, so does the drummer, as if listening.
        if tune != "-:4":
            parts += [(start + eighth * beat / 2, 0.035, pan(brush(rng, 0.09 if eighth % 4 == 2 else 0.03), -0.4))
                      for eighth in range(8)]
            parts += [(start + at * beat, 0.07, pan(knock(rng, 520, 0.012), 0.2))
                      for at in ((0, 1.5, 3) if bar % 2 == 0 else (1, 2.5))]
    played = AFTER_HOURS(mix(seconds, *by_hand(rng, parts), loop=True), loop=True)
    recorded = worn_tape(rng, played, 0.006, [(51, 0.025), (72, 0.03), (101, 0.07)])
    return band(recorded, 85, 4500) + 0.003 * hiss(rng, seconds)


def generate():
    save_loop("music_menu", music_menu(seeded("music_menu")), -9, compress=True, peak=0.35)
    save_loop("music_shift", music_shift(seeded("music_shift")), -6.5, compress=True, peak=0.35)
