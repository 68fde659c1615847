"""The sprites of the interface. All but `panel` and `dialog` are white, for the game to tint."""

import numpy as np
from PIL import Image, ImageColor

from kit.picture import save_image

PANEL_SIDE = 72  # a panel is cut into thirds, so each corner is 24 pixels
ICON_SIDE = 64
ROUND_SIDE = 192


def grid(side):
    """Each pixel's place from the middle of the picture, y downwards."""
    y, x = np.mgrid[:side, :side] + 0.5 - side / 2
    return x, y


def inside(distance):
    """From a signed distance in pixels to a smooth-edged mask."""
    return np.clip(0.5 - distance, 0, 1)


def rounded_square(side, radius):
    x, y = (np.abs(axis) - side / 2 + radius for axis in grid(side))
    return np.hypot(np.maximum(x, 0), np.maximum(y, 0)) + np.minimum(np.maximum(x, y), 0) - radius


def strokes(lines, width, side=ICON_SIDE):
    x, y = grid(side)
    distance = np.inf
    for x0, y0, x1, y1 in lines:
        along = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2)
        along = along.clip(0, 1)
        distance = np.minimum(distance, np.hypot(x - x0 - along * (x1 - x0), y - y0 - along * (y1 - y0)))
    return inside(distance - width / 2)


def save(name, alpha, rgb=(255, 255, 255)):
    pixels = np.dstack([np.broadcast_to(rgb, (*alpha.shape, 3)), alpha * 255])
    save_image(f"ui/{name}", Image.fromarray(pixels.round().astype(np.uint8)))


def panels():
    edge = rounded_square(PANEL_SIDE, 14)
    border = 1 - inside(edge + 2.5)
    save("rounded", inside(edge))
    save("outline", inside(edge) * border)
    brown, amber = (np.array(ImageColor.getrgb(colour)) for colour in ("#17110d", "#7a5b35"))
    for name, opacity in (("panel", 0.8), ("dialog", 0.95)):
        save(name, inside(edge) * opacity, brown + (amber - brown) * border[..., None])


def rounds():
    radius = np.hypot(*grid(ROUND_SIDE))
    rim = ROUND_SIDE / 2 - 1
    save("disc", inside(radius - rim))
    save("ring", inside(np.abs(radius - rim + 2.5) - 2.5))
    save("glow", np.clip(1 - radius / rim, 0, 1) ** 2)


def icons():
    save("arrow_down", strokes([(-18, -8, 0, 10), (0, 10, 18, -8)], 7))
    save("minus", strokes([(-22, 0, 22, 0)], 7))
    save("plus", strokes([(-22, 0, 22, 0), (0, -22, 0, 22)], 7))


def fade():
    """Solid at the left, gone at the right."""
    across = np.linspace(1.3, 0, 256).clip(0, 1)
    save("fade", np.tile(across * across * (3 - 2 * across), (4, 1)))


def generate():
    panels()
    rounds()
    icons()
    fade()
