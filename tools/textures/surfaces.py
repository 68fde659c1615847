"""Seamless surfaces: floors, ceilings, wood and metal."""

import numpy as np

from kit.motifs import tiles
from kit.picture import Picture


def floor(name, side, colours, grout, dirt):
    with Picture(f"surfaces/{name}", 128, 128, colours[0]) as p:
        tiles(p, True, side, side, colours, grout)
        p.stain("#3a2e1c", dirt, 30)
        p.speckle("#2a2218", 0.01, 0.3)


def concrete():
    with Picture("surfaces/concrete", 128, 128, "#85847c") as p:
        p.mottle(0.16, 26)
        p.mottle(0.1, 1.5)
        p.stain("#3c3a30", 0.35, 22)
        p.speckle("#2c2b28", 0.02, 0.4)
        crack = np.cumsum(p.random.normal((3, 4), 3, (14, 2)), axis=0) + (30, 20)
        p.line(crack, "#262420", 0.8, opacity=0.6)
        p.paint((p.x == 0) | (p.y == 0), "#33322e", 0.7)


def terrazzo():
    with Picture("surfaces/terrazzo", 128, 128, "#8f948d") as p:
        p.shade(1 - 0.14 * ((p.x // 64 + p.y // 64) % 2))
        for chip in ("#d0d0c4", "#3d4543", "#7a5c4a"):
            p.speckle(chip, 0.05, 0.6)
        p.stain("#33301f", 0.35, 30)
        p.paint((p.x % 64 == 0) | (p.y % 64 == 0), "#2a2a24", 0.85)


def ceiling():
    with Picture("surfaces/ceiling", 128, 128, "#b9b4a2") as p:
        p.shade(p.random.uniform(0.85, 1.05, (2, 2))[p.y // 64, p.x // 64])
        p.speckle("#55503f", 0.07, 0.4)
        p.stain("#77592b", 0.45, 30, above=0.66)
        p.paint((p.x % 64 < 4) | (p.y % 64 < 4), "#38352d")
        p.paint((abs(p.x % 64 - 1.5) < 1) | (abs(p.y % 64 - 1.5) < 1), "#8f8d84")


def wood(name, colour, slat=0):
    with Picture(f"surfaces/{name}", 128, 128, colour) as p:
        grain = (1.2, 60) if slat else (60, 1.2)
        p.mottle(0.22, *grain)
        p.mottle(0.1, grain[0] * 5, grain[1] * 5)
        if slat:
            p.shade(p.random.uniform(0.8, 1.12, p.width)[p.x // slat] + 0.15 * (p.x % slat == 2))
            p.paint(p.x % slat < 2, "#160d07", 0.85)
        p.stain("#24160b", 0.2, 30)


def steel():
    with Picture("surfaces/steel", 64, 64, "#b4b8b9") as p:
        p.mottle(0.1, 0.8, 50)
        p.mottle(0.13, 14, 200)
        p.stain("#57503f", 0.15, 14)


def shutter():
    with Picture("surfaces/shutter", 128, 128, "#9aa0a0") as p:
        p.shade(np.array([0.35, 0.8, 1.12, 1.08, 1, 0.92, 0.8, 0.62])[p.y % 8])
        p.mottle(0.12, 5, 80)
        p.stain("#5f3a1e", 0.5, 10, 44, above=0.6)


def worn():
    """Nearly white, for materials to tint: paint, plastic, cloth."""
    with Picture("surfaces/worn", 64, 64, "#f0f0f0") as p:
        p.mottle(0.04, 12)
        p.mottle(0.04, 1.2)
        p.stain("#6d6455", 0.12, 4, 30, above=0.6)


def strands():
    with Picture("surfaces/strands", 32, 32, "#c9c2ab") as p:
        p.mottle(0.4, 0.8, 40)
        p.paint((p.y / p.height) ** 2, "#4a3d2c", 0.6)


def hazard():
    with Picture("surfaces/hazard", 32, 32, "#c9a227") as p:
        p.paint((p.x + p.y) % 32 < 16, "#1c1a16")
        p.stain("#57534a", 0.6, 3)


def vent():
    with Picture("surfaces/vent", 32, 32, "#9b9c94") as p:
        p.paint((p.y % 4 < 2) & (p.from_edge() > 2), "#101010")
        p.age()


def generate():
    floor("floor_tiles", 32, ("#c2b79e", "#755446"), "#2e251c", dirt=0.3)
    floor("mosaic", 8, ("#587780", "#7b9798"), "#30393a", dirt=0.45)
    wood("wood", "#94704c")
    wood("slats", "#93623a", slat=8)
    for draw in (concrete, terrazzo, ceiling, steel, shutter, worn, strands, hazard, vent):
        draw()
