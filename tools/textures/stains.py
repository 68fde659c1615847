"""See-through marks: the dirt to be mopped, damp, shadows and halos."""

import numpy as np

from kit.picture import Picture


def from_middle(p):
    """0 in the middle and 1 at the middle of each edge."""
    return np.hypot((p.x + 0.5) / p.width * 2 - 1, (p.y + 0.5) / p.height * 2 - 1)


def spill(name, colour, rim, pearls):
    with Picture(name, 96, 96, rim, alpha=0) as p:
        depth = 0.62 - from_middle(p) + (p.noise(26) - 0.5) * 0.8
        depth = np.minimum(depth, 0.95 - from_middle(p))
        p.paint(depth * 30, rim, 0.95)
        p.paint((depth - 0.05) * 7, colour, 0.9)
        for angle in p.random.uniform(0, 2 * np.pi, 14):
            reach = p.random.uniform(32, 43)
            p.disc(48 + reach * np.cos(angle), 48 + reach * np.sin(angle), p.random.uniform(1, 3.2), rim)
        p.mottle(0.2, 6)
        for x, y in p.random.normal(48, 11, (pearls, 2)):
            p.disc(x, y, 2.4, "#0e0806")
            p.disc(x - 0.7, y - 0.7, 0.7, "#c8b8a0")


def damp():
    with Picture("stains/damp", 64, 128, "#1d1a0e", alpha=0) as p:
        across = np.sin(np.pi * p.x / (p.width - 1))
        p.paint((p.noise(2.5, 90) * across - p.y / p.height * 0.85 - 0.08) * 2.2, "#1d1a0e", 0.8)


def hand():
    with Picture("stains/hand", 32, 48, "#2c120c", alpha=0) as p:
        p.oval(16, 25, 7, 8, "#2c120c")
        for root, tip in (((11, 19), (7, 6)), ((14, 17), (13, 2)), ((18, 17), (19, 2)), ((21, 19), (25, 7)),
                          ((22, 27), (30, 20)), ((13, 30), (13, 46)), ((18, 30), (18, 40))):
            p.line([root, tip], "#2c120c", 2.6)
        p.alpha *= np.clip(p.noise(2, 5) * 1.5, 0, 0.85)


def shadows():
    with Picture("stains/shadow", 32, 32, "#000000") as p:
        p.alpha = np.clip((1 - from_middle(p)) * 1.8, 0, 1) ** 1.5 * 0.65
    with Picture("stains/halo", 32, 32, "#ffffff") as p:
        p.alpha = np.clip(1 - from_middle(p), 0, 1) ** 2


def generate():
    spill("dirt_1", "#6b4420", "#2c190a", pearls=11)
    spill("dirt_2", "#4a5220", "#14140a", pearls=0)
    spill("dirt_3", "#54120f", "#220706", pearls=4)
    damp()
    hand()
    shadows()
