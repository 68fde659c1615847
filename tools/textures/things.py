"""What is printed on things: labels, money, cartons, keys."""

from kit.motifs import AMBER, CREAM, DRINKS, INK, JADE, RED, emblem, small_print
from kit.picture import Picture


def drink_label(drink):
    with Picture(f"things/label_{drink.name}", 96, 64, drink.deep_colour) as p:
        p.box((2, 2, 94, 62), drink.colour, radius=4, outline=2.5)
        p.caption(48, 23, drink.chinese, drink.english, 28, "#fff6e4", 16)


def supply_label(name, chinese, english):
    with Picture(f"things/label_{name}", 96, 56, CREAM) as p:
        p.box((2, 2, 94, 54), JADE, radius=3, outline=2)
        p.caption(48, 19, chinese, english, 24, INK, 16)
        p.age(0.6)


def note(value, chinese, paper, ink):
    with Picture(f"things/note_{value}", 96, 48, paper) as p:
        for radius in range(6, 60, 4):
            p.disc(70, 24, radius, ink, outline=0.5, opacity=0.3)
        p.box((2, 2, 94, 46), ink, outline=1.5)
        p.disc(70, 24, 16, paper)
        emblem(p, 70, 24, 13, ink)
        p.text(27, 19, str(value), 28, ink, weight=0.75)
        p.text(27, 38, chinese, 10, ink)
        p.age(0.7)


def coin():
    with Picture("things/coin", 32, 32, "#d9b04a", alpha=0) as p:
        p.disc(16, 16, 16, "#e6c05a")
        p.disc(16, 16, 13.5, "#8a6620", outline=1.2)
        p.text(16, 16, "1", 20, "#6a4a14", weight=0.75)


def logo():
    with Picture("things/logo", 48, 48, RED, alpha=0) as p:
        p.box((1, 1, 47, 47), RED, radius=9)
        emblem(p, 24, 24, 16, CREAM)


def cup():
    """Clear plastic, once around, with the mark on two sides."""
    with Picture("things/cup", 128, 64, "#eef4f4", alpha=0.2) as p:
        for x in (12, 44, 76, 108):
            p.line([(x, 8), (x, 56)], "#ffffff", 2.5, opacity=0.35)
        p.paint((p.y < 3) | (p.y > 60), "#ffffff", 0.7)
        for x in (0, 64, 128):
            emblem(p, x, 27, 9, RED)


def carton():
    with Picture("things/carton", 64, 64, "#a9814f") as p:
        p.mottle(0.08, 1, 20)
        p.box((27, 0, 37, 20), "#d2b47a")
        p.text(15, 47, "↑↑", 14, INK, opacity=0.7)
        p.box((33, 36, 58, 55), "#d9d2bd")
        small_print(p, 35, 57, 39, 3)
        p.age(1.3)


def tin():
    with Picture("things/tin", 32, 32, RED) as p:
        p.box((4, 5, 28, 28), CREAM, radius=2)
        p.text(16, 16, "茶", 18, INK)
        p.age(0.6)


def keys():
    with Picture("things/keys", 64, 32, "#26231f") as p:
        for row in range(3):
            for column in range(7):
                colour = "#c9c2ad" if column < 5 else (RED, AMBER, "#3f8f5b")[row]
                p.box((3 + column * 8.5, 3 + row * 9, 9.5 + column * 8.5, 10 + row * 9), colour, radius=1)


def mirror():
    """Too clouded to show the room. It shows somebody all the same."""
    with Picture("things/mirror", 64, 96, "#66797c") as p:
        p.paint(p.y / p.height, "#222d30", 0.8)
        p.oval(45, 90, 17, 34, "#10161a", opacity=0.35)
        p.oval(45, 46, 9, 16, "#10161a", opacity=0.45)
        p.oval(45, 44, 4.5, 7.5, "#a9b4b0", opacity=0.3)
        p.line([(0, 44), (36, 0)], "#ffffff", 7, opacity=0.13)
        p.line([(0, 58), (48, 0)], "#ffffff", 2, opacity=0.13)
        p.line([(0, 70), (14, 74), (22, 86), (21, 96)], "#c9d4d4", 0.6)
        p.age(2)


def generate():
    for drink in DRINKS:
        drink_label(drink)
    supply_label("cups", "杯子", "CUPS")
    supply_label("lids", "杯盖", "LIDS")
    supply_label("trash", "垃圾", "TRASH")
    note(5, "伍圆", "#cdb6d6", "#4f2a66")
    note(10, "拾圆", "#a9cbdc", "#1c4668")
    for draw in (coin, logo, cup, carton, tin, keys, mirror):
        draw()
