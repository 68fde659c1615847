"""Pouring, mopping and flushing: clouds of bubbles over filtered noise."""

import numpy as np

from kit.bodies import bubble, bubbles, knock, latch, rub, swell, thump
from kit.output import save
from kit.rooms import SHOP, TILES
from kit.signals import curve, mix, noise, seeded, swept_noise, unit, wander

FILL = 3.0  # Seconds that a cup takes.


def pour(rng):
    """The air left in the cup rings higher as it fills. Then the tap shuts, and drips."""
    seconds = FILL + 0.15
    flow = curve(seconds, (0, 0), (0.06, 0), (0.16, 1), (FILL - 0.1, 0.85), (seconds, 0))
    air = 1 / curve(seconds, (0, 1 / 560), (seconds, 1 / 1900))
    gurgle = np.exp(wander(rng, seconds, 35))
    column = (swept_noise(rng, air, 0.07) + 0.35 * swept_noise(rng, 3 * air, 0.05)) * gurgle
    splash = noise(rng, seconds, 1800, 7000) * gurgle * curve(seconds, (0, 1), (0.6, 0.4), (seconds, 0.25))
    drips = [(FILL + delay, gain, bubble(hertz))
             for delay, gain, hertz in [(0.22, 0.5, 1250), (0.5, 0.4, 1480), (0.95, 0.35, 1130)]]
    return SHOP(mix(
        4.4,
        (0, 0.5, knock(rng, 640, 0.01)),
        (0, 0.3, column * flow),
        (0, 0.15, splash * flow),
        (0, 1, bubbles(rng, seconds, 260, 420, 3600) * flow),
        (FILL - 0.05, 0.4, knock(rng, 560, 0.012)),
        *drips,
    ))


def mop(rng):
    """A wet slap, and three strokes."""
    def stroke(seconds, start, end):
        drag = swept_noise(rng, curve(seconds, (0, start), (seconds, end)), 0.8)
        drag *= np.exp(0.8 * wander(rng, seconds, 70))
        return (unit(drag) + 0.7 * bubbles(rng, seconds, 320, 900, 5200)) * swell(seconds)

    return SHOP(mix(
        1.65,
        (0, 0.5, thump(120, 0.025)),
        (0, 0.9, rub(rng, 0.13, 400, 5000, 250, 0.08)),
        (0.04, 0.7, stroke(0.45, 800, 1900)),
        (0.45, 0.65, stroke(0.42, 1700, 750)),
        (0.85, 0.55, stroke(0.45, 850, 1700)),
    ))


def flush(rng):
    """The handle, the rush, the bowl swallowing, and the cistern filling again."""
    seconds = 5.6
    rush = swept_noise(rng, curve(seconds, (0, 1500), (0.7, 900), (2.2, 520), (3, 300)), 1.3)
    rush *= np.exp(0.5 * wander(rng, seconds, 14))
    rush += 1.1 * bubbles(rng, seconds, 300, 300, 2800)
    rush *= curve(seconds, (0.12, 0), (0.5, 1), (1.8, 0.9), (3, 0))
    gulps = bubbles(rng, 1.3, 34, 110, 420) * swell(1.3)
    refill = swept_noise(rng, curve(seconds, (2, 2300), (seconds, 3600)), 0.12) + noise(rng, seconds, 2500, 8000)
    refill += 3 * bubbles(rng, seconds, 70, 800, 2600)
    refill *= curve(seconds, (1.8, 0), (3, 1), (4.5, 0.7), (5.1, 0))
    return TILES(mix(
        seconds,
        (0, 0.8, latch(rng, 850)),
        (0.1, 0.5, knock(rng, 170, 0.04, 0.4)),
        (0, 0.7, rush),
        (2.1, 0.9, gulps),
        (0, 0.07, refill),
    ))


def generate():
    for make, decibels in [(pour, -20), (mop, -21), (flush, -16)]:
        save(make.__name__, make(seeded(make.__name__)), decibels)
