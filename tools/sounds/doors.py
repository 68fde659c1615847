"""Doors, flaps and hatches. A swing takes about a second and its sound starts with it, so a door shuts late."""

import numpy as np

from kit.bodies import bounce, creak, harmonics, knock, latch, rub, swell, thump
from kit.output import save
from kit.rooms import ARCADE, CORRIDOR, SHOP
from kit.signals import curve, mix, noise, phase, seeded, wander

SHUT = 0.93  # Seconds into a swing.
STAFF_SHUT = 0.75  # That door is quicker.
WOODEN_HINGE = [(520, 10, 0.8), (890, 14, 1), (1480, 16, 0.8), (2350, 18, 0.45), (3600, 18, 0.2)]
STEEL_HINGE = [(740, 22, 0.6), (1310, 30, 1), (2190, 34, 0.7), (3270, 30, 0.4), (4900, 30, 0.12)]


def slam(rng, hertz, lifetime):
    return mix(
        1.2,
        (0, 0.7, thump(0.7 * hertz, 0.05)),
        (0, 1, knock(rng, hertz, lifetime, 0.55, 34)),
        (0.01, 0.45, latch(rng)),
    )


def draught(rng, seconds):
    return rub(rng, seconds, 90, 600, 5, 0.6)


def door_open(rng):
    return SHOP(mix(
        1.4,
        (0, 0.8, latch(rng)),
        (0.05, 0.4, knock(rng, 130, 0.04, 0.4)),
        (0.1, 0.1, draught(rng, 0.9)),
        (0.17, 0.55, creak(rng, 0.8, [38, 110, 260, 310, 170], WOODEN_HINGE)),
    ))


def door_close(rng):
    return SHOP(mix(
        1.6,
        (0, 0.3, creak(rng, 0.7, [240, 200, 120, 45], WOODEN_HINGE)),
        (0.2, 0.1, draught(rng, 0.75)),
        (SHUT, 1, slam(rng, 115, 0.05)),
    ))


def staff_door_open(rng):
    return CORRIDOR(mix(
        1.7,
        (0, 0.8, knock(rng, 140, 0.07, 0.55, 30)),
        (0, 0.4, thump(80, 0.04)),
        (0.05, 0.14, draught(rng, 0.9)),
        (0.12, 0.45, creak(rng, 0.8, [150, 430, 620, 660, 520], STEEL_HINGE)),
    ))


def staff_door_close(rng):
    return CORRIDOR(mix(
        2.0,
        (0, 0.25, creak(rng, 0.6, [590, 540, 380, 110], STEEL_HINGE)),
        (0.2, 0.14, draught(rng, 0.55)),
        (STAFF_SHUT, 0.6, thump(68, 0.06)),
        *bounce(lambda: knock(rng, 118, 0.08, 0.5, 30), STAFF_SHUT, 0.14, 3, 0.35),
    ))


def flap(rng):
    """Heard both ways, so it ends on a soft stop."""
    return SHOP(mix(
        1.45,
        (0, 0.7, knock(rng, 210, 0.025)),
        (0.07, 0.45, creak(rng, 0.75, [60, 170, 230, 140, 50], WOODEN_HINGE)),
        *bounce(lambda: knock(rng, 160, 0.035, 0.5), SHUT, 0.06, 2, 0.3),
    ))


def hatch(rng):
    return CORRIDOR(mix(
        1.6,
        (0, 0.7, latch(rng, 1050)),
        (0.04, 0.45, knock(rng, 260, 0.11, 0.75, 30)),
        (0.14, 0.45, creak(rng, 0.7, [420, 780, 900, 610], STEEL_HINGE)),
        (SHUT, 0.4, knock(rng, 240, 0.07, 0.65, 30)),
    ))


def exit_door(rng):
    """The last thing heard, in the dark: the push bar, a long hinge, the slam, and then someone turns the key."""
    return ARCADE(mix(
        4.6,
        (0, 0.6, latch(rng, 700)),
        (0.04, 0.5, knock(rng, 170, 0.09, 0.7, 30)),
        (0.25, 0.35, creak(rng, 1.3, [30, 90, 240, 330, 290, 120], STEEL_HINGE)),
        (0.4, 0.15, draught(rng, 1.4)),
        (1.75, 1, slam(rng, 78, 0.15)),
        (1.75, 0.6, thump(46, 0.16)),
        (2.95, 0.08, rub(rng, 0.2, 2000, 6000, 120)),
        (3.15, 0.35, latch(rng, 900)),
    ))


def lift_doors(rng):
    travel = 1.9
    speed = swell(travel, 0.45) ** 0.5
    whine = curve(travel, (0, 60), (0.6, 148), (1.3, 152), (travel, 70))
    motor = harmonics(phase(whine), [1, 0.6, 0.5, 0.2, 0.3, 0.1, 0, 0.15])
    rollers = noise(rng, travel, 90, 1100) * np.exp(0.7 * wander(rng, travel, 22))
    return CORRIDOR(mix(
        2.7,
        (0, 0.6, latch(rng, 620)),
        (0.03, 0.5, knock(rng, 120, 0.07, 0.5)),
        (0.1, 0.2, motor * speed),
        (0.1, 0.35, rollers * speed),
        (0.7, 0.07, creak(rng, 0.6, [900, 1080, 1010], STEEL_HINGE)),
        (travel, 0.6, knock(rng, 100, 0.08, 0.45, 30)),
    ))


def generate():
    for make, decibels in [(door_open, -20), (door_close, -17), (staff_door_open, -20), (staff_door_close, -18),
                           (flap, -20), (hatch, -20), (exit_door, -19), (lift_doors, -19)]:
        save(make.__name__, make(seeded(make.__name__)), decibels)
