"""The stick and the buttons that lie under the player's thumbs."""

from PIL import Image, ImageDraw

from kit.picture import save_image

CREAM = (243, 230, 207)
AMBER = (224, 164, 88)
BROWN = (23, 17, 13)
UNIT = 10  # Pixels that one of a face's 100 units is drawn at, before it is scaled down.


class Face:
    """A dark, see-through disc with a thin rim, to draw an icon on. It is 100 units across, from the top left."""

    def __init__(self, rim, rim_width, opacity):
        self.image = Image.new("RGBA", (100 * UNIT, 100 * UNIT), (*rim[:3], 0))
        self.pen = ImageDraw.Draw(self.image)
        self.dot((50, 50), 48, rim)
        self.dot((50, 50), 48 - rim_width, (*BROWN, opacity))

    def dot(self, centre, radius, colour):
        x, y = centre
        self.pen.ellipse([UNIT * value for value in (x - radius, y - radius, x + radius, y + radius)], fill=colour)

    def stroke(self, points, width, colour):
        self.pen.line([(UNIT * x, UNIT * y) for x, y in points], fill=colour, width=round(UNIT * width))
        for point in points:
            self.dot(point, width / 2, colour)

    def fill(self, points, colour):
        self.pen.polygon([(UNIT * x, UNIT * y) for x, y in points], fill=colour)

    def save(self, name, size):
        save_image(f"controls/{name}", self.image, (size, size))


def stick():
    base = Face((*CREAM, 110), 0.9, 90)
    for x, y in (1, 0), (-1, 0), (0, 1), (0, -1):
        arrow = [(50 + x * out + y * side, 50 + y * out + x * side) for out, side in ((36, -4), (40, 0), (36, 4))]
        base.stroke(arrow, 1.5, (*CREAM, 170))
    base.save("stick_base", 256)

    handle = Face((*CREAM, 210), 2.4, 170)
    handle.dot((50, 50), 13, (*AMBER, 220))
    handle.save("stick_handle", 128)


def use():
    """An open hand."""
    face = Face((*AMBER, 225), 1.8, 150)
    ink = (*CREAM, 235)
    for x, top in (41.5, 32), (49.5, 27.5), (57.5, 30), (65.5, 37):
        face.stroke([(x, top), (x, 58)], 6.2, ink)
    face.dot((53.5, 59), 15.1, ink)
    face.fill([(38.4, 50), (68.6, 50), (68.6, 59), (38.4, 59)], ink)
    face.stroke([(30, 51), (43.5, 67)], 6.8, ink)
    face.save("use", 256)


def drop():
    """An arrow down to the floor."""
    face = Face((*CREAM, 150), 1.8, 150)
    ink = (*CREAM, 225)
    face.stroke([(50, 28), (50, 58)], 5, ink)
    face.stroke([(38, 47), (50, 59), (62, 47)], 5, ink)
    face.stroke([(34, 70), (66, 70)], 5, ink)
    face.save("drop", 128)


def pause():
    face = Face((*CREAM, 150), 2.4, 150)
    for x in 41, 59:
        face.stroke([(x, 36), (x, 64)], 8, (*CREAM, 225))
    face.save("pause", 128)


def generate():
    stick()
    use()
    drop()
    pause()
