"""Walls from skirting to ceiling in one picture, which repeats sideways."""

import numpy as np

from kit.motifs import tiles
from kit.picture import Picture

PIXELS = 256
METRES = 3.2  # what the picture covers each way; the wall materials' `tile` says the same


class Wall(Picture):
    def __init__(self, name, colour):
        super().__init__(f"walls/{name}", PIXELS, PIXELS, colour)
        self.level = (PIXELS - self.y - 0.5) * METRES / PIXELS
        self.mottle(0.06, 40)
        self.mottle(0.04, 1.5)

    def between(self, low, high):
        return (self.level >= low) & (self.level < high)

    def weather(self, ceiling, damp):
        """Damp runs down from the ceiling, and dirt creeps up from the floor."""
        drop = np.maximum(ceiling - self.level, 0)
        self.paint((self.noise(7, 110) - 0.3 - drop * 0.2) * 2.5, "#3d3520", damp)
        self.paint((self.noise(22) + 0.1 - self.level * 1.1) * 1.2, "#211b10", damp)
        self.speckle("#30291e", 0.004, 0.3)
        self.shade((1 - 0.4 * np.exp(-drop / 0.2)) * (1 - 0.4 * np.exp(-self.level / 0.15)))


def shop():
    with Wall("shop", "#cdbb98") as p:
        tiles(p, p.between(0, 1.1), 16, 8, ("#38725f",), "#8f9480", staggered=True)
        p.paint(p.between(1.1, 1.16), "#4a2e1a")
        p.paint(p.between(1.15, 1.16), "#8a5c36")
        p.paint(p.between(0, 0.1), "#2c1d12")
        p.weather(ceiling=2.9, damp=0.3)


def kitchen():
    with Wall("kitchen", "#3c4a40") as p:
        tiles(p, p.between(0, 1.8), 16, 8, ("#d4ceb8",), "#77705d", staggered=True)
        tiles(p, p.between(1.7, 1.8), 16, 8, ("#38725f",), "#77705d")
        p.weather(ceiling=2.9, damp=0.3)


def corridor():
    with Wall("corridor", "#bdbfb0") as p:
        p.paint(p.between(0, 1.15), "#4a7263", 0.93)
        p.paint(p.between(1.13, 1.17), "#23382f")
        p.paint(p.between(0.1, 1.3) * (p.noise(13) - 0.74) * 40, "#9a988a")
        p.paint(p.between(0, 0.12), "#33352f")
        p.weather(ceiling=2.6, damp=0.55)


def toilet():
    with Wall("toilet", "#a9ad9c") as p:
        tiles(p, p.between(0, 1.8), 16, 16, ("#cfd4c8",), "#535648")
        tiles(p, p.between(1.2, 1.4), 16, 16, ("#5a8794",), "#535648")
        p.weather(ceiling=2.4, damp=0.6)


def arcade():
    with Wall("arcade", "#8d918a") as p:
        tiles(p, p.between(0, 2.4), 32, 16, ("#a7aca2",), "#44463e", staggered=True)
        tiles(p, p.between(0, 0.4), 32, 16, ("#4d3430",), "#22201c", staggered=True)
        p.weather(ceiling=3.0, damp=0.65)


def generate():
    for draw in (shop, kitchen, corridor, toilet, arcade):
        draw()
