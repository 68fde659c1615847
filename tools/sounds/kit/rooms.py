"""The places that sounds are heard in."""

from dataclasses import dataclass

import numpy as np
from scipy import signal

from .signals import RATE, decay, frames, mix, noise, seeded


@dataclass(frozen=True)
class Room:
    seconds: float  # Until the echo has fallen by 60 dB.
    brightness: float  # Hertz above which the walls swallow it.
    echo: float  # Its level beside the direct sound.

    def __call__(self, sound, loop=False):
        """As long as `sound`, which leaves room at its end or is a loop."""
        if sound.ndim == 2:
            return np.column_stack([self._heard(sound[:, side], side, loop) for side in (0, 1)])
        return self._heard(sound, 0, loop)

    def _heard(self, sound, ear, loop):
        echo = signal.fftconvolve(sound, self._response(ear))
        return mix(len(sound) / RATE, (0, 1, sound), (0, self.echo, echo), loop=loop)

    def _response(self, ear):
        rng = seeded(f"{self} {ear}")
        lifetime = self.seconds / np.log(1000)
        body = noise(rng, self.seconds, 110, self.brightness / 2) * decay(self.seconds, lifetime, 0.006)
        air = noise(rng, self.seconds, self.brightness / 2, self.brightness) * decay(self.seconds, lifetime / 2, 0.004)
        response = np.r_[np.zeros(frames(0.009)), body + 0.7 * air]
        return response / np.sqrt(np.sum(response ** 2))


CLOSE = Room(0.3, 6000, 0.12)
SHOP = Room(0.55, 6000, 0.22)
TILES = Room(0.8, 9000, 0.4)
CORRIDOR = Room(1.1, 4500, 0.33)
ARCADE = Room(2.6, 5000, 0.5)
