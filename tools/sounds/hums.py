"""What is heard when nothing happens. Every tone fits a whole number of times into its loop."""

import numpy as np

from kit.bodies import bubble, harmonics, knock, rub
from kit.output import save_loop
from kit.rooms import Room
from kit.signals import band, mix, noise, pan, seeded, times, wander

MAINS = 50  # Hertz.
FAR_OFF = Room(3.2, 2200, 2.5)


def tone(seconds, hertz, gains):
    return harmonics(2 * np.pi * round(hertz * seconds) * times(seconds) / seconds, gains)


def room_tone(rng):
    """Ducts and a refrigerator; far off, a pipe knocks and something drips."""
    seconds = 41
    ducts = np.column_stack([(noise(rng, seconds, 35, 240) + 0.16 * noise(rng, seconds, 300, 1400))
                             * (1 + 0.25 * wander(rng, seconds, 0.2)) for _ in range(2)])
    fridge = tone(seconds, MAINS, [0.6, 1, 0.35, 0.4, 0.08, 0.14]) + 0.3 * tone(seconds, 99.6, [1, 0.3])
    knocks = [(start, gain, pan(knock(rng, 190, 0.07, 0.5), 0.6))
              for start, gain in [(9, 0.8), (9.45, 0.6), (10.2, 0.35), (31, 0.5)]]
    drips = [(start, 0.35, pan(bubble(rng.uniform(900, 1300)), -0.7)) for start in (3.5, 17, 19.3, 26.2, 37)]
    sigh = (21, 0.25, pan(rub(rng, 4, 250, 520, 2), -0.3))
    distance = FAR_OFF(mix(seconds, *knocks, *drips, sigh), loop=True)
    return mix(seconds, (0, 1, ducts), (0, 0.3, fridge), (0, 1, distance))


def lift_hum(rng):
    seconds = 4
    motor = tone(seconds, 73, [1, 0.8, 0.45, 0.3, 0.1, 0.16]) + 0.45 * tone(seconds, 73.5, [1, 0.7, 0.3])
    fan = noise(rng, seconds, 140, 1100) * (1 + 0.25 * tone(seconds, 11, [1]))
    return motor + 0.7 * fan + 0.025 * tone(seconds, 1168, [1]) * (1 + wander(rng, seconds, 1))


def tube_buzz(rng):
    """The arc strikes twice in each turn of the mains, and now and then it spits."""
    seconds = 5
    current = 0.5 + 0.5 * tone(seconds, 2 * MAINS, [1])
    rasp = band(current ** 500, 500, 4000) * (1 + 0.2 * wander(rng, seconds, 5))
    spitting = np.maximum(wander(rng, seconds, 7) - 0.45, 0)
    sizzle = noise(rng, seconds, 2200, 7500) * current ** 24 * (0.25 + 3 * spitting)
    return 0.2 * tone(seconds, 2 * MAINS, [1, 0.5, 0.45, 0.15]) + rasp + sizzle


def generate():
    save_loop("room_tone", room_tone(seeded("room_tone")), -26, compress=True)
    save_loop("lift_hum", lift_hum(seeded("lift_hum")), -25)
    save_loop("tube_buzz", tube_buzz(seeded("tube_buzz")), -29)
