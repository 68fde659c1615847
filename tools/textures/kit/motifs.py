"""The shop's colours, and small drawings that appear on several pictures."""

from typing import NamedTuple

import numpy as np

CREAM = "#f3e6cf"
AMBER = "#e0a458"
INK = "#241812"
PAPER = "#ded6c0"
RED = "#a8281f"
JADE = "#27594b"


class Drink(NamedTuple):
    name: str
    chinese: str
    english: str
    price: int
    colour: str
    deep_colour: str


DRINKS = (
    Drink("milk_tea", "珍珠", "BOBA", 7, "#d2a06a", "#7a4a22"),
    Drink("taro", "香芋", "TARO", 8, "#b28ad6", "#5b3a86"),
    Drink("matcha", "抹茶", "MATCHA", 9, "#8fbb5a", "#37642a"),
)


def cup(picture, x, top, height, colour, straw=RED, pearls=INK):
    """A sealed cup with a straw, which stands a third of the height above `top`."""
    def at(across, down):
        return x + across * height, top + down * height

    picture.line([at(0.03, 0.1), at(0.13, -0.3)], straw, height * 0.075)
    picture.polygon([at(-0.35, 0), at(0.35, 0), at(0.25, 1), at(-0.25, 1)], "#e9e4da")
    picture.polygon([at(-0.31, 0.14), at(0.31, 0.14), at(0.225, 0.97), at(-0.225, 0.97)], colour)
    picture.box((*at(-0.39, -0.04), *at(0.39, 0.05)), "#ffffff", radius=1)
    for across, down in ((-0.15, 0.9), (-0.02, 0.91), (0.12, 0.9), (-0.1, 0.78), (0.05, 0.79), (0.17, 0.76)):
        picture.disc(*at(across, down), height * 0.052, pearls)
    picture.line([at(-0.23, 0.2), at(-0.19, 0.62)], "#ffffff", height * 0.04, opacity=0.45)


def emblem(picture, x, y, radius, colour):
    """The shop's mark: a cup from above, whose straw makes it a Q."""
    picture.disc(x, y, radius, colour, outline=radius * 0.26)
    picture.line([(x + radius * 0.2, y + radius * 0.2), (x + radius * 0.98, y + radius * 0.98)], colour, radius * 0.28)
    for across, down in ((-0.3, 0.18), (-0.2, -0.3), (0.26, -0.24)):
        picture.disc(x + radius * across, y + radius * down, radius * 0.16, colour)


def figure(picture, x, top, height, colour, skirt=False):
    """A standing pictogram."""
    def at(across, down):
        return x + across * height, top + down * height

    hem = 0.2 if skirt else 0.11
    picture.disc(*at(0, 0.1), height * 0.1, colour)
    picture.polygon([at(-0.12, 0.23), at(0.12, 0.23), at(hem, 0.66), at(-hem, 0.66)], colour)
    for side in (-1, 1):
        picture.line([at(side * 0.06, 0.6), at(side * 0.06, 1)], colour, height * 0.09)
        picture.line([at(side * 0.13, 0.25), at(side * 0.23, 0.56)], colour, height * 0.06)


def small_print(picture, left, right, top, rows, colour=INK, pitch=5):
    """Lines of words too small to read."""
    for row in range(rows):
        x = left
        while x < right - 4:
            end = min(x + picture.random.integers(4, 13), right)
            picture.box((x, top + row * pitch, end, top + row * pitch + 1.5), colour, opacity=0.6)
            x = end + 2


def tape(picture):
    for x, lean in ((6, 1), (picture.width - 6, -1)):
        picture.line([(x - 7 * lean, 11), (x + 7 * lean, -1)], "#c9b070", 7, opacity=0.65)


def tiles(picture, where, width, height, colours, grout, staggered=False):
    """Glazed tiles, each a little unlike the next, wherever the mask says."""
    row, down = np.divmod(picture.y, height)
    column, across = np.divmod((picture.x + staggered * (row % 2) * width // 2) % picture.width, width)
    for index, colour in enumerate(colours):
        picture.paint(where & ((row + column) % len(colours) == index), colour)
    glaze = picture.random.uniform(0.9, 1.06, row.shape)[row, column] + 0.1 * (down == 1) - 0.1 * (down == height - 1)
    picture.shade(np.where(where, glaze, 1))
    picture.paint(where & ((across == 0) | (down == 0)), grout, 0.75)
