"""The one picture that a person wears. Its pieces lie where the `uv` of data/templates/people look for them."""

import numpy as np

from kit.picture import Picture

# Left, top, width, height. Each piece wraps once around its part, with the front in the middle.
PIECES = {
    "head": (0, 0, 256, 128),
    "hair": (0, 128, 256, 128),
    "torso": (0, 256, 256, 128),
    "hips": (0, 384, 128, 64),
    "eyelid": (128, 384, 32, 32),
    "nose": (160, 384, 32, 32),
    **{name: (index * 32, 448, 32, 64)
       for index, name in enumerate(("arm", "forearm", "hand", "thigh", "shin", "shoe", "neck", "lock"))},
}
MIDDLE = 128  # of the head, the hair and the torso
SIDES = (-1, 1)


class Sheet(Picture):
    def __init__(self, person):
        super().__init__(f"people/{person}", 256, 512, "#000000")
        self.pieces = {}

    def piece(self, name, colour):
        self.pieces[name] = Picture(f"{self.name}/{name}", *PIECES[name][2:], colour)
        return self.pieces[name]

    def cloth(self, name, colour, creases=0.16):
        p = self.piece(name, colour)
        p.mottle(creases, 7, 30)
        p.mottle(0.05, 1.5)
        return p

    def save(self):
        for name, piece in self.pieces.items():
            left, top, width, height = PIECES[name]
            area = np.s_[top:top + height, left:left + width]
            self.rgb[area], self.alpha[area] = piece.rgb, piece.alpha
        super().save()


def blot(p, x, y, radius_x, radius_y):
    """A soft round mask."""
    return np.exp(-((p.x + 0.5 - x) / radius_x) ** 2 - ((p.y + 0.5 - y) / radius_y) ** 2)


def from_front(p):
    """Each pixel's degrees from the front of the part, to either side."""
    return np.abs((p.x + 0.5) / p.width - 0.5) * 360


def mirrored(half):
    """A whole outline about the middle, from the (across, y) of one half."""
    return [(MIDDLE + across, y) for across, y in half] + [(MIDDLE - across, y) for across, y in reversed(half)]


def aside(side, points):
    return [(MIDDLE + side * across, y) for across, y in points]
