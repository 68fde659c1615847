"""The crosshair's two looks. Each has a dark edge, so that it shows against tiles and against the dark alike."""

from PIL import Image, ImageDraw

from kit.picture import save_image

CREAM = (243, 230, 207, 255)
AMBER = (224, 164, 88, 255)
EDGE = (23, 17, 13, 150)
CLEAR = (23, 17, 13, 0)
DRAWN_SIZE = 512


def target(name, size, discs):
    """Discs about one centre, the largest first. A radius of 1 fills the picture."""
    image = Image.new("RGBA", (DRAWN_SIZE, DRAWN_SIZE), CLEAR)
    for radius, colour in discs:
        near, far = DRAWN_SIZE * (1 - radius) / 2, DRAWN_SIZE * (1 + radius) / 2
        ImageDraw.Draw(image).ellipse([near, near, far, far], fill=colour)
    save_image(f"ui/{name}", image, (size, size))


def generate():
    target("crosshair", 16, [(0.95, EDGE), (0.6, CREAM)])
    target("crosshair_active", 64,
           [(0.97, EDGE), (0.87, AMBER), (0.7, EDGE), (0.6, CLEAR), (0.28, EDGE), (0.18, CREAM)])
