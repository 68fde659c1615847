"""Time, envelopes, noise, filters and mixing."""

import zlib

import numpy as np
from scipy import signal

RATE = 32_000


def seeded(name):
    """Each sound draws from a generator of its own, so that changing one leaves the others as they are."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(frames(seconds)) / RATE


def curve(seconds, *points):
    """Straight lines through (time, value) points."""
    return np.interp(times(seconds), *zip(*points))


def decay(seconds, lifetime, attack=0.001):
    t = times(seconds)
    return (1 - np.exp(-t / attack)) * np.exp(-t / lifetime)


def phase(hertz):
    """In radians, of a frequency that is given for every sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def fade(sound, rise=0.0005, fall=0.02):
    gain = np.ones(len(sound))
    gain[:frames(rise)] = np.sin(np.linspace(0, np.pi / 2, frames(rise))) ** 2
    gain[len(sound) - frames(fall):] *= np.cos(np.linspace(0, np.pi / 2, frames(fall))) ** 2
    return (sound.T * gain).T


def lowpass(sound, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, "lowpass", fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, "highpass", fs=RATE, output="sos"), sound, axis=0)


def resonate(sound, resonances):
    """Through a body or a throat: a sum of (hertz, sharpness, gain) peaks."""
    return sum(gain * signal.lfilter(*signal.iirpeak(hertz, sharpness, RATE), sound)
               for hertz, sharpness, gain in resonances)


def band(sound, low, high):
    """Filters a sound as if it went round for ever, so a loop stays without a seam."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound.T) * gain, len(sound)).T


def noise(rng, seconds, low, high):
    """Its peaks lie near 1, and it loops."""
    sound = band(rng.standard_normal(frames(seconds)), low, high)
    return sound / (3 * sound.std())


def swept_noise(rng, centre, octaves=0.6):
    """Noise around a frequency that is given for every sample."""
    hertz, moments, spectrum = signal.stft(rng.standard_normal(len(centre)), RATE, nperseg=512)
    centres = np.interp(moments * RATE, np.arange(len(centre)), centre)
    spectrum *= np.exp(-0.5 * (np.log2(np.maximum(hertz, 1)[:, None] / centres) / octaves) ** 2)
    sound = signal.istft(spectrum, RATE)[1][:len(centre)]
    return sound / (3 * sound.std())


def wander(rng, seconds, hertz):
    """A smooth random course within -1..1 that turns about `hertz` times a second, and loops."""
    spectrum = np.fft.rfft(rng.standard_normal(frames(seconds)))
    spectrum *= np.exp(-(np.fft.rfftfreq(frames(seconds), 1 / RATE) / hertz) ** 2)
    spectrum[0] = 0
    return unit(np.fft.irfft(spectrum, frames(seconds)))


def pan(sound, side):
    """From -1, left, to 1, right."""
    angle = (side + 1) * np.pi / 4
    return np.column_stack([sound * np.cos(angle), sound * np.sin(angle)])


def mix(seconds, *parts, loop=False):
    """Adds up (start time, gain, sound) parts. What runs past the end is dropped, or in a loop comes round again."""
    is_stereo = any(sound.ndim == 2 for _, _, sound in parts)
    total = np.zeros((frames(seconds), 2) if is_stereo else frames(seconds))
    for start, gain, sound in parts:
        if is_stereo and sound.ndim == 1:
            sound = pan(sound, 0)
        at = frames(start) % len(total) if loop else frames(start)
        while len(sound) and at < len(total):
            room = len(total) - at
            total[at:at + len(sound)] += gain * sound[:room]
            sound, at = sound[room:], 0 if loop else len(total)
    return total
