"""The opening's swell and its stinger, and the lady."""

import numpy as np

from kit.bodies import creak, harmonics, knock, thump
from kit.output import save
from kit.rooms import ARCADE
from kit.signals import RATE, curve, decay, mix, noise, pan, phase, resonate, seeded, swept_noise, times, unit, wander

OPEN_THROAT = [(950, 6, 1), (1480, 8, 0.9), (2950, 9, 0.9), (3900, 10, 0.5)]


def bowed(rng, hertz, shake):
    """A string under too hard a bow, on a pitch that is given for every sample."""
    seconds = len(hertz) / RATE
    pitch = hertz * (1 + shake * wander(rng, seconds, 9) + 0.4 * shake * wander(rng, seconds, 120))
    count = min(24, int(0.42 * RATE / hertz.max()))
    return harmonics(phase(pitch), 1 / np.arange(1, count + 1)) * (1 + 0.4 * wander(rng, seconds, 16))


def cluster(rng, pitches, glide, shake):
    """Strings too close together to be a chord, spread from left to right."""
    sides = rng.permutation(np.linspace(-0.9, 0.9, len(pitches)))
    return unit(sum(pan(bowed(rng, hertz * glide, shake), side) for hertz, side in zip(pitches, sides)))


def ambience(rng):
    """The opening plays it at pitch 1.2 and cuts it off after 2.25 s, at the top of its swell."""
    seconds, top = 3.6, 2.7
    growth = curve(seconds, (0, 0.15), (0.3, 0.4), (top, 1), (top + 0.1, 1), (seconds - 0.3, 0))[:, None] ** 2.2
    low = cluster(rng, [46, 49, 69, 92, 97.5, 131], curve(seconds, (0, 1), (top, 1.06)), 0.004)
    high = cluster(rng, [523, 554, 740, 784, 1109], curve(seconds, (0, 0.94), (top, 1.12)), 0.008)
    breath = np.column_stack([swept_noise(rng, curve(seconds, (0, 300), (top, 2400))) for _ in range(2)])
    return ARCADE((low + (0.5 * high + 0.3 * breath) * growth) * growth)


def stinger(rng):
    """It is played at pitch 0.8, which leaves its last fifth unheard: by then it has died away."""
    seconds = 4.4
    strings = cluster(rng, [622, 659, 698, 932, 988, 1319, 1397], curve(seconds, (0, 1), (seconds, 0.9)), 0.007)
    brass = cluster(rng, [69, 73, 104, 138, 147], curve(seconds, (0, 1), (seconds, 0.97)), 0.003)
    hit = mix(
        seconds,
        (0, 0.6, thump(56, 0.35)),
        (0, 0.8, pan(knock(rng, 92, 0.55, 0.75, 60), -0.4)),
        (0.008, 0.8, pan(knock(rng, 131, 0.5, 0.8, 60), 0.4)),
        (0, 0.9, strings * decay(seconds, 0.6, 0.008)[:, None]),
        (0, 1, brass * decay(seconds, 0.55, 0.01)[:, None]),
    )
    return ARCADE(np.tanh(1.3 * hit)) * curve(seconds, (2.4, 1), (3.5, 0))[:, None]


def scream(rng, seconds, hertz):
    """What makes a cry a scream is roughness: its level flutters some seventy times a second."""
    pitch = hertz * curve(seconds, (0, 0.7), (0.07, 1), (0.5, 1.09), (0.7 * seconds, 0.98), (seconds, 0.55))
    pitch *= 1 + 0.035 * wander(rng, seconds, 14) + 0.03 * wander(rng, seconds, 260)
    folds = harmonics(phase(pitch / 2), [(1 if number % 2 == 0 else 0.3) / number ** 0.6 for number in range(1, 17)])
    flutter = 1 + 0.7 * np.sin(phase(72 + 22 * wander(rng, seconds, 8)))
    voice = unit(resonate(folds * flutter + 0.6 * noise(rng, seconds, 700, 6000), OPEN_THROAT))
    return np.tanh(2.2 * voice) * curve(seconds, (0, 0), (0.015, 1), (0.55 * seconds, 0.8), (seconds, 0))


def jumpscare(rng):
    """A blow and a shriek; then, while she stands there, a heartbeat and a rattle in her throat."""
    seconds = 5.2
    strings = cluster(rng, [1245, 1319, 1397, 1760, 1865, 1976], 1 + 0.06 * np.tanh(2 * times(seconds)), 0.012)
    beats = [(start + delay, gain * 0.78 ** index, thump(hertz, 0.06))
             for index, start in enumerate([1.9, 2.55, 3.25, 4.0])
             for delay, gain, hertz in [(0, 0.4, 58), (0.2, 0.28, 70)]]
    blow = mix(
        seconds,
        (0, 0.65, thump(48, 0.2)),
        (0, 0.8, knock(rng, 84, 0.25, 0.85, 60)),
        (0, 0.7, noise(rng, 1, 200, 7000) * decay(1, 0.1)),
        (0, 0.7, strings * decay(seconds, 0.75, 0.004)[:, None]),
        (0.01, 0.75, pan(scream(rng, 1.5, 830), -0.35)),
        (0.03, 0.6, pan(scream(rng, 1.35, 1130), 0.35)),
        (0.02, 0.35, scream(rng, 1.6, 390)),
        (2.3, 0.2, creak(rng, 1.9, [16, 34, 27, 11], OPEN_THROAT)),
    )
    return mix(seconds, (0, 1, ARCADE(np.tanh(blow))), *beats)


def generate():
    for make, decibels, peak in [(ambience, -24, 0.3), (stinger, -25, 0.2), (jumpscare, -12, 0.42)]:
        save(make.__name__, make(seeded(make.__name__)), decibels, peak)
