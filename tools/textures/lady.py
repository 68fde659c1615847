"""The last customer, who has been waiting somewhere wet. Her face is painted as lit from below."""

import numpy as np

from kit.face import hair
from kit.sheet import MIDDLE, SIDES, Sheet, aside, blot, from_front, mirrored

SKIN = "#8f9a92"
BRUISE = "#2c3436"
VOID = "#030203"
GOWN = "#959e9c"


def eye(p, x, y, radius):
    """Lidless, and far back in its socket."""
    p.paint(blot(p, x, y - 2, radius * 1.7, radius * 1.55) * 1.5, "#1c1418")
    for run in p.random.uniform(-0.7, 0.8, 4) * radius:
        length = p.random.uniform(16, 40)
        p.line([(x + run, y), (x + run * 1.1, y + length / 2), (x + run * 1.4, y + length)], "#1a0c0c",
               p.random.uniform(0.9, 2.2), opacity=0.75)
    p.oval(x, y, radius * 1.05, radius * 0.9, VOID)
    p.oval(x, y + 0.5, radius * 0.68, radius * 0.5, "#6a1c18")
    p.oval(x, y + 0.5, radius * 0.58, radius * 0.44, "#f4f4dc")
    p.oval(x, y + 0.8, 1.9, 1.5, VOID)


def grin(p):
    def upper(across):
        return 96 - 13 * (across / 34) ** 2

    def lower(across):
        return 118 - 35 * (abs(across) / 34) ** 2.2

    span = np.linspace(-34, 34, 25)
    lips = aside(1, [(x, upper(x)) for x in span] + [(x, lower(x)) for x in span[::-1]])
    p.line(lips, "#3a1618", 4, opacity=0.8)
    p.polygon(lips, VOID)
    for across in np.arange(-26, 27, 4.4):
        for edge, way in ((upper(across), 1), (lower(across), -1)):
            length = p.random.uniform(3.5, 6.5) * (1 - abs(across) / 55)
            p.line(aside(1, [(across, edge), (across * 0.97, edge + way * length)]), "#d8d0ac", 3)
    for side in SIDES:
        p.line(aside(side, [(33, 85), (38, 77), (40, 70)]), "#2a0e10", 1.8)


def head(sheet):
    p = sheet.piece("head", "#dfe8dc")
    p.stain("#7c9090", 0.45, 7, above=0.5)
    p.paint((62 - p.y) / 50, BRUISE, 0.9)
    p.paint((from_front(p) - 32) / 45, BRUISE, 0.9)
    eye(p, MIDDLE - 18, 61, 12)
    eye(p, MIDDLE + 18, 64, 10.5)
    for side in SIDES:
        p.line(aside(side, [(2, 79), (4, 85)]), VOID, 2.2)
    grin(p)


def wet_hair(sheet):
    p = hair(sheet, "#060709", "#28343a", bottom=-0.06, ragged=0.05,
             hairline={0: 0.205, 20: 0.17, 44: 0.12, 56: -0.04, 180: -0.04})
    for path in ([(126, 10), (122, 50), (126, 84), (123, 108)], [(140, 20), (158, 60), (154, 120)]):
        p.line(path, "#060709", 1.6)

    # Her gown hides her thighs, so their piece is free for the long ends of her hair.
    ends = sheet.piece("thigh", "#060709")
    ends.paint((ends.noise(1, 40) - 0.55) * 3, "#28343a", 0.6)
    ends.alpha = (ends.y < 18 + 50 * ends.random.random(ends.width) ** 0.8).astype(float)


def soak(p):
    p.stain("#4c5240", 0.6, 6, 50, above=0.45)
    p.stain("#2a1c14", 0.6, 3, 40, above=0.66)
    return p


def body(sheet):
    for name in ("neck", "forearm", "hand", "shin", "shoe"):
        p = sheet.piece(name, SKIN)
        p.stain(BRUISE, 0.6, 2.5, 22, above=0.45)
        if name in ("forearm", "hand"):
            p.paint((p.y - 30) / 34, "#14100e" if name == "hand" else BRUISE, 0.8 if name == "hand" else 0.3)

    p = soak(sheet.cloth("torso", GOWN, creases=0.3))
    p.polygon(mirrored([(0, 44), (22, 30), (48, 0)]), SKIN)
    for side in SIDES:
        for y in (13, 23, 30, 36):
            p.line(aside(side, [(3, y + 2), (40 - y * 0.75, y - 2)]), BRUISE, 1.8, opacity=0.6)
    p.paint(blot(p, MIDDLE, 55, 17, 50) * p.noise(2, 50) * 1.9, "#2e1610", 0.85)

    for name in ("arm", "hips"):
        p = soak(sheet.cloth(name, GOWN, creases=0.35))
        p.paint((p.y - 28) / 36, "#20241c", 0.75)
    p.alpha = (p.y < 54 + 14 * p.noise(3)[:1]).astype(float)


def generate():
    with Sheet("lady") as sheet:
        head(sheet)
        wet_hair(sheet)
        body(sheet)
