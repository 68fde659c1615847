"""Sets a sound's level and writes it to data/sounds."""

import subprocess
from pathlib import Path

import numpy as np
from scipy.io import wavfile
from scipy.ndimage import minimum_filter1d, uniform_filter1d

from .signals import RATE, band, fade, frames, highpass

FOLDER = Path(__file__).resolve().parents[3] / "data" / "sounds"
CEILING = 0.84  # Leaves room for what resampling adds between the samples.
AT_HAND = 0.5  # For what the hands and the talk make close by, often: kept well under the scare's peak.
KNEE = 0.6


def loudness(sound):
    """Of the loudest tenth of a second, in dB below full scale, less the bass that the ear makes little of."""
    power = band(sound, 120, 12_000) ** 2
    power = power.mean(axis=1) if power.ndim == 2 else power
    return 10 * np.log10(uniform_filter1d(power, frames(0.1), mode="constant").max())


def save(name, sound, decibels, peak=CEILING):
    """A sound that begins and ends in silence."""
    _write_wav(name, _samples(fade(highpass(sound, 25), fall=0.12 * len(sound) / RATE), decibels, peak))


def save_loop(name, sound, decibels, compress=False, peak=CEILING):
    """Begins it a moment early, where the wave is near nothing and hardly moves from the sample before, so that
    neither starting it nor coming round to its beginning again makes a click."""
    sound = sound - sound.mean(axis=0)
    last = sound[-frames(0.6):].reshape(frames(0.6), -1)
    before = sound[-frames(0.6) - 1:-1].reshape(frames(0.6), -1)
    unrest = (np.abs(last) + np.abs(last - before)).max(axis=1)
    sound = np.roll(sound, len(last) - unrest.argmin(), axis=0)
    (_write_ogg if compress else _write_wav)(name, _samples(sound, decibels, peak, loop=True))


def _limit(sound, peak, loop=False):
    """Turns the level down around every moment that would rise over `peak`, a few milliseconds ahead and after."""
    highest = np.abs(sound).max(axis=1) if sound.ndim == 2 else np.abs(sound)
    gain = np.minimum(1, peak / np.maximum(highest, 1e-9))
    mode = "wrap" if loop else "nearest"
    gain = uniform_filter1d(minimum_filter1d(gain, 2 * frames(0.004) + 1, mode=mode), frames(0.004), mode=mode)
    return (sound.T * gain).T


def _samples(sound, decibels, peak, loop=False):
    sound = sound * 10 ** ((decibels - loudness(sound)) / 20)
    if peak < CEILING:
        sound = _limit(sound, peak, loop)
    excess = np.maximum(np.abs(sound) - KNEE, 0)
    rounded = np.minimum(np.abs(sound), KNEE) + (CEILING - KNEE) * np.tanh(excess / (CEILING - KNEE))
    return np.round(np.sign(sound) * rounded * 32767).astype("<i2")


def _path(name):
    FOLDER.mkdir(parents=True, exist_ok=True)
    return FOLDER / name


def _write_wav(name, samples):
    wavfile.write(_path(f"{name}.wav"), RATE, samples)


def _write_ogg(name, samples):
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={samples.ndim}", "--quality=1",
                    "--serial=1", f"--output={_path(f'{name}.ogg')}", "-"], input=samples.tobytes(), check=True)
