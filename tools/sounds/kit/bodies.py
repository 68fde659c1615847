"""How things sound when they are struck, rubbed, poured or driven. Each answer peaks at about 1."""

import numpy as np

from .signals import RATE, curve, decay, fade, frames, mix, noise, phase, resonate, times, unit, wander

# Modes, as (ratio to the lowest, gain, share of the lowest one's lifetime).
BAR = [(1, 1, 1), (2.756, 0.45, 0.5), (5.404, 0.2, 0.25), (8.933, 0.08, 0.12)]
DISC = [(1, 1, 1), (1.73, 0.6, 0.7), (2.33, 0.7, 0.8), (3.91, 0.4, 0.5), (4.11, 0.3, 0.4)]
DOME = [(1, 1, 1), (1.0021, 0.55, 0.9), (2.63, 0.5, 0.5), (2.637, 0.3, 0.45), (4.79, 0.3, 0.2), (7.2, 0.12, 0.1)]


def ring(hertz, lifetime, modes):
    t = times(7 * lifetime)
    sound = sum(gain * np.exp(-t / (lifetime * share)) * np.sin(2 * np.pi * hertz * ratio * t)
                for ratio, gain, share in modes if hertz * ratio < 0.47 * RATE)
    return unit(fade(sound, 0.0003, lifetime))


def knock(rng, hertz, lifetime, hardness=0.6, count=22):
    """A panel, a shell or a frame: many modes at no simple ratios. The harder the blow, the more of the high ones."""
    ratios = np.cumsum(np.r_[1, rng.uniform(0.25, 0.85, count - 1)])
    modes = [(ratio, rng.choice([-1, 1]) * rng.uniform(0.4, 1) * ratio ** (2 * hardness - 2), ratio ** -0.55)
             for ratio in ratios]
    body = ring(hertz, lifetime, modes)
    seconds = len(body) / RATE
    contact = noise(rng, seconds, 2 * hertz, 1500 + 7000 * hardness) * decay(seconds, 0.003, 0.0002)
    return unit(body + 0.6 * hardness * contact)


def thump(hertz, lifetime):
    """The weight behind a blow: a low tone that sags."""
    seconds = 7 * lifetime
    pitch = hertz * (1 + 0.6 * np.exp(-times(seconds) / (0.4 * lifetime)))
    return unit(fade(np.sin(phase(pitch)) * decay(seconds, lifetime, 0.002), fall=lifetime))


def swell(seconds, peak=0.4):
    """Rises from nothing and falls to nothing; `peak` is the share of the time that the rise takes."""
    return np.sin(np.pi / 2 * curve(seconds, (0, 0), (peak * seconds, 1), (seconds, 0))) ** 2


def rub(rng, seconds, low, high, grain=60, peak=0.4):
    """Cloth, paper or a sole sliding: noise made uneven `grain` times a second."""
    return unit(noise(rng, seconds, low, high) * np.exp(1.3 * wander(rng, seconds, grain)) * swell(seconds, peak))


def creak(rng, seconds, rates, resonances):
    """Stick and slip: each slip is a tick that rings the body. `rates` are slips a second, spread over the time."""
    rate = curve(seconds, *zip(np.linspace(0, seconds, len(rates)), rates))
    rate *= 1 + 0.07 * wander(rng, seconds, 25) + 0.05 * wander(rng, seconds, 400)
    turns = phase(rate) / (2 * np.pi)
    moments = np.interp(np.arange(1, int(turns[-1])), turns, np.arange(len(turns)))
    slips = np.zeros(frames(seconds) + 1)
    force = rng.uniform(0.6, 1, len(moments))
    np.add.at(slips, moments.astype(int), force * (1 - moments % 1))
    np.add.at(slips, moments.astype(int) + 1, force * (moments % 1))
    return unit(resonate(slips[:-1], resonances) * np.exp(0.7 * wander(rng, seconds, 9)) * swell(seconds) ** 0.6)


def latch(rng, hertz=1300):
    """A sprung bolt: it rides up, and snaps home."""
    return unit(mix(
        0.25,
        (0, 0.45, knock(rng, 1.3 * hertz, 0.008, 0.8, 9)),
        (0.045, 1, knock(rng, hertz, 0.016, 0.9, 12)),
    ))


def bounce(strike, start, gap, count, keeps=0.55):
    """The parts, for `mix`, of something that comes to rest: each `strike()` sooner and softer than the last."""
    return [(start + gap * (1 - keeps ** index) / (1 - keeps), keeps ** index, strike()) for index in range(count)]


def bubble(hertz):
    """A small one rings higher and shorter, and each rises in pitch as it nears the surface."""
    lifetime = 1 / (0.043 * hertz + 0.0014 * hertz ** 1.5)
    t = times(6 * lifetime)
    return np.sin(phase(hertz * (1 + 0.1 * t / lifetime))) * decay(6 * lifetime, lifetime, 0.0004)


def bubbles(rng, seconds, per_second, low, high):
    count = round(seconds * per_second)
    pitches = np.exp(rng.uniform(np.log(low), np.log(high), count))
    gains = rng.uniform(0.1, 1, count) ** 3 * (low / pitches) ** 0.4
    return unit(mix(seconds, *zip(rng.uniform(0, seconds, count), gains, map(bubble, pitches))))


def harmonics(turn, gains):
    """A tone on a `phase`."""
    return unit(sum(gain * np.sin(number * turn + number ** 2) for number, gain in enumerate(gains, 1)))
