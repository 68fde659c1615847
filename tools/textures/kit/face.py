"""Faces and hair for the head of people/skeleton. A pixel of the face is 1.8 mm each way."""

from typing import NamedTuple

import numpy as np

from kit.picture import Picture
from kit.sheet import MIDDLE, SIDES, aside, blot, from_front, mirrored

CROWN = 0.23  # metres above the chin
HAIR_TOP = 0.25
EYE_X, EYE_Y, MOUTH_Y = 17.5, 63, 101
EYELID_ROWS, EYELID_COLUMNS = (53, 72), (102, 127)  # what the skeleton's eyelid covers
LASH = "#1a100e"


class Features(NamedTuple):
    skin: str
    shadow: str
    lips: str
    brows: str
    iris: str = "#2a1810"
    eye_height: float = 3.6
    brow_width: float = 2.0
    worry: float = 0.0  # pixels by which the inner ends of the brows rise
    smile: float = 0.0  # and the corners of the mouth
    tiredness: float = 0.2
    blush: float = 0.15


def face(sheet, features):
    """Paints all that is skin, and returns the head for finishing touches."""
    p = sheet.piece("head", features.skin)
    _model(p, features)
    _mouth(p, features)
    _eyelid(sheet, p, features)
    for side in SIDES:
        _eye(p, side, features)
        inner = 51 - features.worry
        p.line(aside(side, [(8, inner), (15, inner / 2 + 24), (22, 49), (29, 52)]), features.brows, features.brow_width)

    nose = sheet.piece("nose", features.skin)
    nose.paint(from_front(nose) / 110, features.shadow, 0.45)
    nose.paint((nose.y - 25) / 4, features.shadow, 0.9)
    neck = sheet.piece("neck", features.skin)
    neck.paint(1.15 - neck.y / 64, features.shadow, 0.75)
    hand = sheet.piece("hand", features.skin)
    hand.paint(hand.y / 64, features.shadow, 0.3)
    for x in (5, 8, 11, 21, 24, 27):
        hand.line([(x, 36), (x, 64)], features.shadow, 1)
    return p


def _model(p, features):
    """The light and shade that so few polygons cannot give."""
    shadow = features.shadow
    p.paint((from_front(p) - 35) / 70, shadow, 0.55)
    p.paint((p.y - 116) / 12, shadow, 0.45)
    p.paint(blot(p, MIDDLE, 91, 9, 2.6), shadow, 0.7)
    p.paint(blot(p, MIDDLE, 109, 8, 2.2), shadow, 0.55)
    for side in SIDES:
        p.paint(blot(p, MIDDLE + side * 15, 59, 12, 6), shadow, 0.6)
        p.paint(blot(p, MIDDLE + side * 17, 70, 10, 3.6), "#4a3040", features.tiredness)
        p.paint(blot(p, MIDDLE + side * 25, 81, 11, 8), "#d0584c", features.blush)
        p.paint(blot(p, MIDDLE + side * 35, 97, 10, 13), shadow, 0.35)
    p.mottle(0.025, 3)


def _mouth(p, features):
    corner = MOUTH_Y - features.smile
    p.polygon(mirrored([(0, MOUTH_Y - 2.4), (3.5, MOUTH_Y - 3.4), (13, corner), (6, MOUTH_Y + 4.4)]), features.lips)
    p.line(aside(1, [(-14, corner), (-5, MOUTH_Y), (5, MOUTH_Y), (14, corner)]), "#40201c", 1.4)
    p.paint(blot(p, MIDDLE, MOUTH_Y + 2.6, 4, 1), "#ffffff", 0.2)


def _eye(p, side, features):
    x, height = MIDDLE + side * EYE_X, features.eye_height

    def lid(*points):
        return aside(side, [(EYE_X + across, EYE_Y + down * height) for across, down in points])

    upper = lid((-8, 0.35), (-4, -0.8), (2, -1), (6, -0.6), (8.5, 0))
    white = p.polygon(upper + lid((4, 0.85), (-3, 0.85)), "#e4ddd2")
    p.paint(white * (blot(p, x - side * 0.5, EYE_Y - 0.3, 4.2, 4.6) - 0.3) * 8, features.iris)
    p.disc(x - side * 0.5, EYE_Y - 0.3, 1.8, "#080404")
    p.line(upper, LASH, 1.8)
    p.line(lid((-5, 0.95), (4, 1), (8, 0.2)), features.shadow, 0.9)
    p.disc(x - 1.5, EYE_Y - 0.8, 0.8, "#ffffff", opacity=0.85)


def _eyelid(sheet, head, features):
    shut = Picture("shut", head.width, head.height, features.skin)
    shut.rgb = head.rgb.copy()
    shut.line(aside(-1, [(EYE_X - 8, EYE_Y + 1), (EYE_X, EYE_Y + 3), (EYE_X + 8, EYE_Y + 1)]), LASH, 1.6)
    lid = sheet.piece("eyelid", features.skin)
    rows = np.linspace(*EYELID_ROWS, lid.height).round().astype(int)
    columns = np.linspace(*EYELID_COLUMNS, lid.width).round().astype(int)
    lid.rgb = shut.rgb[np.ix_(rows, columns)]


def hair(sheet, colour, sheen, hairline, bottom, ragged=0.012):
    """`hairline` maps degrees from the front to metres above the chin; `bottom` is where the hair's mesh ends."""
    def below_hairline(p, top, low):
        return np.interp(from_front(p), list(hairline), list(hairline.values())) - (top - p.y / p.height * (top - low))

    p = sheet.piece("hair", colour)
    strands = p.noise(2.5, 70)
    p.paint((strands - 0.45) * 2.5, sheen, 0.3)
    p.paint(np.exp(-((p.y - 0.045 / (HAIR_TOP - bottom) * p.height) / 6) ** 2) * strands * 1.4, sheen, 0.7)
    p.shade(1.1 - 0.35 * p.y / p.height)
    tips = np.abs((p.x + 9 * p.noise(14)[:1]) % 8 - 4) / 4 * (0.4 + p.noise(6)[:1])
    p.alpha = (below_hairline(p, HAIR_TOP, bottom) + (tips - 0.5) * ragged < 0).astype(float)

    head = sheet.pieces["head"]
    bare = below_hairline(head, CROWN, 0)
    head.paint(1 - bare / 0.014, "#30180f", 0.3)
    head.paint(-bare / 0.008 - 0.2, colour)

    lock = sheet.piece("lock", colour)
    lock.paint((lock.noise(1.5, 40) - 0.45) * 2.5, sheen, 0.35)
    return p
