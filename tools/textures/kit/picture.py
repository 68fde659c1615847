"""A small picture with a random source of its own, so that changing one texture never changes another."""

import zlib
from functools import lru_cache
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFilter, ImageFont

TEXTURES = Path(__file__).resolve().parents[3] / "data" / "textures"
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
OVERSAMPLING = 4  # shapes are drawn this much larger, which smooths their edges


@lru_cache
def _font(size):
    return ImageFont.truetype(FONT, size)


def _fine(numbers):
    return [round(number * OVERSAMPLING) for number in numbers]


def _power_of_two(side):
    """The renderer takes no other size. A picture is drawn in its true proportions, and stretched as it is saved."""
    return 1 << (side - 1).bit_length()


def save_image(name, image, size=None):
    """Writes data/textures/NAME.png, scaled to `size` if one is given."""
    path = TEXTURES / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.resize(size or image.size, Image.LANCZOS).save(path, optimize=True)


class Picture:
    """Positions are in pixels from the top left. Leaving a `with` block saves data/textures/NAME.png."""

    def __init__(self, name, width, height, colour, alpha=1.0):
        self.name = name
        self.width = width
        self.height = height
        self.random = np.random.default_rng(zlib.crc32(name.encode()))
        self.y, self.x = np.mgrid[:height, :width]
        self.rgb = np.ones((height, width, 3)) * ImageColor.getrgb(colour)
        self.alpha = np.full((height, width), float(alpha))

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if error is None:
            self.save()

    def save(self):
        pixels = self.rgb if self.alpha.min() >= 1 else np.dstack([self.rgb, self.alpha * 255])
        image = Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8))
        save_image(self.name, image, [_power_of_two(side) for side in image.size])

    def noise(self, size_x, size_y=None):
        """Seamless noise from 0 to 1, with features of about the given size."""
        across = np.fft.fftfreq(self.width)[None, :] * size_x
        down = np.fft.fftfreq(self.height)[:, None] * (size_y or size_x)
        spectrum = np.fft.fft2(self.random.normal(size=self.alpha.shape)) / (1 + 4 * (across**2 + down**2)) ** 1.3
        field = np.fft.ifft2(spectrum).real
        return (field - field.min()) / np.ptp(field)

    def paint(self, mask, colour, opacity=1.0):
        """Lays a colour over the picture, as strongly as the mask says. Returns the mask."""
        cover = np.clip(mask * np.ones_like(self.alpha), 0, 1) * opacity
        self.alpha = cover + self.alpha * (1 - cover)
        share = (cover / np.maximum(self.alpha, 1e-6))[..., None]
        self.rgb += (np.array(ImageColor.getrgb(colour)) - self.rgb) * share
        return mask

    def shade(self, factor):
        self.rgb *= np.asarray(factor)[..., None]

    def mottle(self, strength, size_x, size_y=None):
        self.shade(1 + (self.noise(size_x, size_y) - 0.5) * 2 * strength)

    def stain(self, colour, opacity, size_x, size_y=None, above=0.55):
        self.paint((self.noise(size_x, size_y) - above) * 4, colour, opacity)

    def speckle(self, colour, share, opacity=1.0):
        self.paint(self.random.random(self.alpha.shape) < share, colour, opacity)

    def from_edge(self):
        """Each pixel's distance from the nearest edge."""
        return np.minimum(np.minimum(self.x, self.width - 1 - self.x), np.minimum(self.y, self.height - 1 - self.y))

    def age(self, amount=1.0):
        """Damp, thumb marks and darkened edges."""
        self.mottle(0.04 * amount, 1.5)
        damp = np.clip((self.noise(self.width / 3) - 0.55) * 3, 0, 1) * 0.22 + np.exp(-self.from_edge() / 4) * 0.25
        self.rgb *= 1 - damp[..., None] * amount * np.array([0.75, 0.95, 1.25])

    def glow(self, mask, colour, radius, strength=1.0):
        soft = Image.fromarray((mask * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(radius))
        self.paint(np.asarray(soft) / 255 * strength, colour)

    def box(self, corners, colour, radius=0, outline=0, opacity=1.0):
        left, top, right, bottom = _fine(corners)
        return self._shape(colour, opacity, lambda pen: pen.rounded_rectangle(
            (left, top, right - 1, bottom - 1), radius * OVERSAMPLING, **self._style(outline)))

    def oval(self, x, y, radius_x, radius_y, colour, outline=0, opacity=1.0):
        corners = _fine((x - radius_x, y - radius_y, x + radius_x, y + radius_y))
        return self._shape(colour, opacity, lambda pen: pen.ellipse(corners, **self._style(outline)))

    def disc(self, x, y, radius, colour, **style):
        return self.oval(x, y, radius, radius, colour, **style)

    def polygon(self, points, colour, opacity=1.0):
        return self._shape(colour, opacity, lambda pen: pen.polygon([tuple(_fine(p)) for p in points], 255))

    def line(self, points, colour, width=1.0, opacity=1.0):
        return self._shape(colour, opacity, lambda pen: pen.line(
            [tuple(_fine(p)) for p in points], 255, round(width * OVERSAMPLING), "curve"))

    def text(self, x, y, words, size, colour, anchor="mm", weight=0.25, opacity=1.0):
        """`anchor` is "lm", "mm" or "rm"; `weight` thickens the strokes by that many pixels."""
        return self._shape(colour, opacity, lambda pen: pen.text(
            _fine((x, y)), words, 255, _font(round(size * OVERSAMPLING)), anchor,
            stroke_width=round(weight * OVERSAMPLING)))

    def caption(self, x, y, chinese, english, size, colour, english_size=None):
        """Chinese lettering with its English beneath."""
        english_size = english_size or size * 0.5
        self.text(x, y, chinese, size, colour, weight=size / 48)
        self.text(x, y + size * 0.6 + english_size * 0.6, english, english_size, colour)

    @staticmethod
    def _style(outline):
        return {"outline": 255, "width": round(outline * OVERSAMPLING)} if outline else {"fill": 255}

    def _shape(self, colour, opacity, draw):
        mask = Image.new("L", _fine((self.width, self.height)))
        draw(ImageDraw.Draw(mask))
        return self.paint(np.asarray(mask.reduce(OVERSAMPLING)) / 255, colour, opacity)
