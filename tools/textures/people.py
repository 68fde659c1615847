"""Risa and the four living customers. A pixel of a torso is about 3.7 mm each way, and its row 0 is the collar."""

from kit import motifs
from kit.face import Features, face, hair
from kit.sheet import MIDDLE, SIDES, Sheet, aside, blot, from_front, mirrored

WHITE = "#dcd8cc"


def torso(sheet, colour):
    p = sheet.cloth("torso", colour)
    for side in SIDES:
        p.paint(blot(p, MIDDLE + side * 62, 55, 16, 40), "#000000", 0.4)
        for y in (78, 92, 104):
            p.line(aside(side, [(56, y - 10), (40, y), (26, y + 3)]), "#000000", 1.6, opacity=0.12)
    return p


def sleeves(sheet, colour, cuff, skin=None):
    """With `skin`, they are rolled up to just below the elbow."""
    arm = sheet.cloth("arm", colour)
    forearm = sheet.cloth("forearm", colour)
    for p, rows in ((arm, (46, 53)), (forearm, (14, 22))):
        for y in rows:
            p.line([(4, y - 3), (16, y + 1), (28, y - 2)], "#000000", 1.2, opacity=0.2)
    if skin:
        forearm.paint(forearm.y >= 24, skin)
    top = 16 if skin else 56
    forearm.box((0, top, 32, top + 8), cuff)
    forearm.box((0, top - 1, 32, top), "#000000", opacity=0.35)
    return arm, forearm


def trousers(sheet, colour):
    for name in ("hips", "thigh", "shin"):
        p = sheet.cloth(name, colour, creases=0.22)
        p.paint(from_front(p) < 8, "#000000" if name == "hips" else "#ffffff", 0.08)
    return sheet.pieces["hips"]


def shoes(sheet, colour, sole, laces=None):
    p = sheet.cloth("shoe", colour)
    p.paint(blot(p, 16, 34, 4, 9), "#ffffff", 0.15)
    p.box((0, 52, 32, 64), sole)
    for y in range(10, 34, 8) if laces else ():
        p.line([(13, y), (19, y)], laces, 3)


def collar(p, colour, depth=22, spread=24):
    for side in SIDES:
        points = aside(side, [(1, 9), (spread * 0.6, depth), (spread + 8, 7), (spread + 24, 0), (14, 0)])
        p.polygon([(x, y + 2.5) for x, y in points], "#000000", opacity=0.35)
        p.polygon(points, colour)


def buttons(p, rows, colour, across=0):
    for y in rows:
        p.disc(MIDDLE + across, y + 0.8, 2.4, "#000000", opacity=0.4)
        p.disc(MIDDLE + across, y, 2, colour)


def risa():
    skin, shirt = "#d6ccc6", "#96604a"
    with Sheet("risa") as sheet:
        face(sheet, Features(skin, "#96807c", "#a87878", "#33221e", eye_height=3.2, brow_width=1.6, worry=2,
                             smile=-0.6, tiredness=0.55, blush=0.04))
        hair(sheet, "#2a1a16", "#6b4a3a", bottom=0.01, ragged=0.022,
             hairline={0: 0.185, 14: 0.165, 40: 0.14, 52: 0.04, 66: 0.03, 76: 0.125, 100: 0.125, 125: 0.05, 180: 0.03})
        p = torso(sheet, shirt)
        p.polygon(mirrored([(0, 17), (18, 0)]), skin)
        collar(p, WHITE)
        bib = p.polygon(mirrored([(27, 38), (30, 70), (50, 98), (128, 100), (128, 108), (60, 108), (60, 128)]), motifs.JADE)
        p.shade(1 + bib * (p.noise(8, 40) - 0.5) * 0.4)
        for side in SIDES:
            p.line(aside(side, [(23, 40), (30, 14), (46, 0)]), motifs.JADE, 6)
            p.disc(MIDDLE + side * 22, 43, 2.2, motifs.AMBER)
        motifs.emblem(p, MIDDLE, 68, 11, motifs.CREAM)
        p.box((MIDDLE + 5, 47, MIDDLE + 23, 53), motifs.AMBER)
        p.line(aside(1, [(8, 50), (20, 50)]), motifs.INK, 1.4)
        p.box((0, 100, 256, 107), "#183a30")
        sleeves(sheet, shirt, WHITE, skin)
        trousers(sheet, "#26242a")
        apron = sheet.cloth("hips", "#26242a")
        apron.paint(from_front(apron) < 80, motifs.JADE)
        apron.mottle(0.2, 4, 50)
        apron.box((52, 16, 76, 32), "#183a30", outline=1)
        apron.stain("#4a3418", 0.5, 9, above=0.65)
        sheet.pieces["thigh"].box((8, 0, 24, 40), motifs.JADE)  # in case a stride takes it through the apron
        shoes(sheet, "#a8a498", "#57524a", laces="#57524a")


def regular():
    shadow, jacket = "#7d5238", "#6f6a4c"
    with Sheet("regular") as sheet:
        p = face(sheet, Features("#c79c74", shadow, "#96634e", "#cfcac0", eye_height=2.3, brow_width=3.4, worry=1,
                                 smile=1, tiredness=0.3))
        for y in (35, 40, 44):
            p.line(aside(1, [(-22, y + 1), (-10, y - 1), (0, y), (10, y - 1), (22, y + 1)]), shadow, 1, opacity=0.6)
        for side in SIDES:
            p.line(aside(side, [(10, 84), (18, 94), (21, 108)]), shadow, 1.6, opacity=0.8)
            p.line(aside(side, [(10, 70), (18, 73), (26, 69)]), shadow, 1.1, opacity=0.8)
            for y in (59, 64, 69):
                p.line(aside(side, [(28, 63.5), (35, y)]), shadow, 0.9, opacity=0.7)
            p.polygon(aside(side, [(0.5, 92), (8, 92), (16, 98), (17, 104), (11, 98.5), (0.5, 97.5)]), "#d2cdc2")
        p.paint(blot(p, MIDDLE, 120, 16, 9) * p.noise(1.2, 6) * 2, "#d2cdc2")
        hair(sheet, "#a09c94", "#e4e0d8", bottom=0.04,
             hairline={0: 0.22, 48: 0.2, 62: 0.11, 74: 0.1, 82: 0.135, 105: 0.13, 130: 0.06, 180: 0.05})
        p = torso(sheet, jacket)
        vest = p.polygon(mirrored([(34, 0), (19, 50), (20, 128)]), "#5a2e26")
        p.shade(1 - vest * 0.18 * (p.x % 4 < 2))
        p.polygon(mirrored([(0, 38), (26, 0)]), "#b8b4a4")
        collar(p, "#ccc8b8", depth=19, spread=18)
        buttons(p, range(48, 128, 18), "#c0a878")
        for side in SIDES:
            p.line(aside(side, [(36, 0), (20, 50), (21, 128)]), "#3c3826", 2.5)
            p.polygon(aside(side, [(27, 52), (45, 52), (45, 57), (36, 60), (27, 57)]), "#4c4832")
        sleeves(sheet, jacket, "#4c4832")
        hips = trousers(sheet, "#3a3a3e")
        hips.paint((hips.y < 40) & (from_front(hips) > 28), jacket)
        hips.mottle(0.12, 5, 30)
        shoes(sheet, "#1c1a1a", "#9a9484")


def george():
    suit = "#34486c"
    with Sheet("george") as sheet:
        p = face(sheet, Features("#d9a888", "#8f5c46", "#b06e60", "#4a2c18", iris="#3c5c70", eye_height=4,
                                 brow_width=3, worry=4, smile=2, blush=0.28))
        beard = (p.y - 88 + from_front(p) * 0.12) / 8
        p.paint(beard.clip(0, 1) * (1 - blot(p, MIDDLE, 102, 14, 5)) * (0.5 + p.noise(1)), "#4a3a34", 0.3)
        for side in SIDES:
            p.line(aside(side, [(10, 86), (17, 94), (19, 101)]), "#8f5c46", 1.3, opacity=0.6)
        p.line(aside(1, [(-12, 39), (0, 37), (12, 39)]), "#8f5c46", 1, opacity=0.6)
        hair(sheet, "#54331c", "#a8743c", bottom=0.04, ragged=0.008,
             hairline={0: 0.19, 36: 0.2, 56: 0.16, 66: 0.1, 76: 0.1, 82: 0.135, 105: 0.13, 130: 0.06, 180: 0.05})
        p = torso(sheet, suit)
        p.polygon(mirrored([(0, 92), (19, 40), (40, 0)]), WHITE)
        for side in SIDES:
            lapel = aside(side, [(0, 94), (31, 38), (26, 30), (38, 25), (56, 0), (40, 0), (18, 40)])
            p.polygon(lapel, "#405884")
            p.line(lapel[:5], "#1a2438", 1.5)
        tie = p.polygon(mirrored([(5, 9), (3, 20), (6.5, 66), (0, 88)]), "#96261f")
        p.paint(tie * ((p.x + p.y) % 10 < 2.5), motifs.AMBER, 0.7)
        collar(p, "#f0ece2", depth=21, spread=20)
        p.line(aside(1, [(0, 92), (0, 128)]), "#1a2438", 1.5)
        p.polygon(aside(1, [(30, 54), (34, 47), (38, 51), (43, 48), (44, 54)]), WHITE)
        buttons(p, (100, 116), "#b8a068", across=-4)
        sleeves(sheet, suit, WHITE)
        hips = trousers(sheet, "#2c3c5a")
        hips.box((0, 0, 128, 44), suit, opacity=0.8)
        hips.polygon([(64, 24), (68, 44), (60, 44)], "#161e30")
        hips.box((0, 44, 128, 46), "#161e30")
        shoes(sheet, "#4a2814", "#1a100a")


def schoolgirl():
    skin, navy, red = "#d8b498", "#222c52", "#b02830"
    with Sheet("schoolgirl") as sheet:
        face(sheet, Features(skin, "#a87660", "#c87a74", "#1c1618", eye_height=4.6, brow_width=1.4, worry=2.5,
                             smile=-1, tiredness=0.15, blush=0.3))
        hair(sheet, "#16141c", "#4c5470", bottom=0.0, ragged=0.007,
             hairline={0: 0.15, 44: 0.147, 52: 0.03, 70: 0.008, 180: 0.008})
        p = torso(sheet, WHITE)
        p.polygon(mirrored([(0, 56), (44, 24), (70, 17), (92, 20), (94, 46), (128, 46), (128, 0)]), navy)
        p.polygon(mirrored([(0, 28), (26, 0)]), skin)
        for side in SIDES:
            p.line(aside(side, [(3, 48), (42, 20), (70, 13), (96, 16), (98, 41), (128, 41)]), WHITE, 1.6)
            p.polygon(aside(side, [(0, 54), (13, 78), (7, 88), (1, 66)]), red)
        p.box((MIDDLE + 22, 58, MIDDLE + 34, 68), "#c8a040", radius=3)
        p.box((0, 120, 256, 128), navy)
        _, forearm = sleeves(sheet, WHITE, navy)
        forearm.box((0, 59, 32, 60.5), WHITE)
        skirt = sheet.cloth("hips", navy)
        skirt.shade(1.3 - 0.6 * (skirt.x % 6.4) / 6.4)
        skirt.box((0, 55, 128, 57), WHITE, opacity=0.7)
        sheet.piece("thigh", skin).box((0, 0, 32, 42), navy)  # in case a stride takes it through the skirt
        shin = sheet.cloth("shin", WHITE)
        shin.paint(shin.y < 20, skin)
        shoes(sheet, "#301c14", "#100a08")


def pop_fan():
    pink, dark = "#c8488c", "#1c1822"
    with Sheet("pop_fan") as sheet:
        p = face(sheet, Features("#cfa07c", "#8a5a40", "#b0685c", "#2a1c18", brow_width=2.6, smile=3, blush=0.2))
        p.polygon(mirrored([(11.5, 99), (7, 103.2)]), "#f0eade")
        p.text(MIDDLE + 25, 80, "★", 13, "#40d8e0")
        p = hair(sheet, "#ac9458", "#e8d8a0", bottom=0.04, ragged=0.03,
                 hairline={0: 0.158, 40: 0.165, 62: 0.11, 105: 0.12, 130: 0.06, 180: 0.055})
        for x in (104, 112):
            p.rgb[:, x:x + 5] *= (1.05, 0.45, 1.3)
        p = torso(sheet, pink)
        p.polygon(mirrored([(36, 0), (27, 30), (28, 128)]), dark)
        p.text(MIDDLE, 56, "★", 44, "#40d8e0")
        p.text(MIDDLE, 86, "LUNA", 17, WHITE, weight=0.5)
        for side in SIDES:
            p.line(aside(side, [(37, 0), (28, 30), (29, 128)]), WHITE, 2)
            p.line(aside(side, [(34, 12), (35, 34), (33, 54)]), "#f4e8a0", 1.6)
        for x, y, colour in ((-42, 52, "#f4d040"), (-40, 65, "#40d8e0"), (42, 56, WHITE)):
            p.disc(MIDDLE + x, y, 4.5, colour)
        for sleeve in sleeves(sheet, pink, dark):
            sleeve.paint((abs(from_front(sleeve) - 90) < 12) & (sleeve.y < 55), WHITE)
        trousers(sheet, "#3c4a60")
        shoes(sheet, WHITE, pink, laces=dark)


def generate():
    for person in (risa, regular, george, schoolgirl, pop_fan):
        person()
