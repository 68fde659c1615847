"""Paper on the walls."""

from kit.motifs import AMBER, CREAM, DRINKS, INK, PAPER, RED, cup, figure, small_print, tape
from kit.picture import Picture

WIDTH, HEIGHT = 128, 176


def advert(drink, chinese, english):
    with Picture(f"posters/{drink.name}", WIDTH, HEIGHT, drink.deep_colour) as p:
        p.disc(64, 74, 52, CREAM, opacity=0.25)
        cup(p, 64, 40, 84, drink.colour)
        p.disc(104, 28, 18, AMBER)
        p.text(104, 28, f"${drink.price}", 20, INK, weight=0.5)
        p.caption(64, 142, chinese, english, 22, CREAM, 12)
        p.box((0, 0, WIDTH, HEIGHT), CREAM, outline=3)
        p.age()


def portrait(p, x, y, size, hair, face=True):
    p.oval(x, y + size * 1.9, size * 1.5, size * 0.9, "#3f4a46")
    p.box((x - size, y - size * 1.15, x + size, y + size * 0.85), hair, radius=size * 0.75)
    p.oval(x, y + size * 1.1, size * 0.36, size * 0.5, "#b5ab99")
    p.oval(x, y + size * 0.15, size * 0.76, size, "#d6cdbb")
    p.oval(x - size * 0.3, y - size * 0.62, size * 0.6, size * 0.4, hair)
    p.oval(x + size * 0.5, y - size * 0.62, size * 0.36, size * 0.32, hair)
    if face:
        for side in (-1, 1):
            p.oval(x + side * size * 0.32, y + size * 0.1, size * 0.15, size * 0.1, INK)
        p.line([(x - size * 0.2, y + size * 0.68), (x + size * 0.2, y + size * 0.68)], "#6a4a40", size * 0.08)


def missing():
    with Picture("posters/missing", WIDTH, HEIGHT, PAPER) as p:
        p.box((28, 50, 100, 120), "#8b8a80")
        portrait(p, 64, 80, 20, "#17130f")
        p.box((0, 120, WIDTH, HEIGHT), PAPER)
        p.caption(64, 18, "寻人启事", "MISSING", 24, RED, 16)
        p.caption(64, 131, "最后见于夜班", "last seen on the night shift", 14, INK, 9)
        small_print(p, 12, 116, 155, 3)
        p.age(1.4)
        tape(p)


def pop_group():
    with Picture("posters/pop_group", WIDTH, HEIGHT, "#2b1650") as p:
        p.paint(p.y / HEIGHT, "#e0458f")
        for x, y in p.random.uniform((4, 4), (124, 110), (26, 2)):
            p.disc(x, y, 0.9, "#ffffff")
        for index in range(4):
            x = 19 + index * 25
            p.polygon([(64, -20), (x - 13, 130), (x + 13, 130)], "#ffffff", opacity=0.13)
            figure(p, x, 62 + 5 * (index % 2), 62, "#fff0f6", skirt=True)
        figure(p, 116, 50, 80, "#120818", skirt=True)
        p.caption(64, 22, "四颗糖", "FOUR SUGARS", 28, "#ffe27a", 15)
        p.caption(64, 145, "告别巡演", "FAREWELL TOUR", 19, "#ffffff", 12)
        p.age()


def rules():
    with Picture("posters/rules", WIDTH, HEIGHT, PAPER) as p:
        p.caption(64, 18, "夜班守则", "NIGHT SHIFT RULES", 21, INK, 11)
        for row, (chinese, english, colour) in enumerate((
                ("一、保持微笑", "1. Keep smiling", INK),
                ("二、地面要干净", "2. Keep the floor clean", INK),
                ("三、准时打烊", "3. Close on time", INK),
                ("四、别看走廊尽头", "4. Don't look down there", RED))):
            p.text(8, 58 + row * 29, chinese, 14, colour, "lm")
            p.text(8, 71 + row * 29, english, 9.5, colour, "lm")
        p.age()
        tape(p)


def staff_board():
    with Picture("posters/staff_board", 192, 128, "#8a6238") as p:
        p.mottle(0.25, 1)
        p.box((30, 6, 162, 38), RED)
        p.caption(96, 17, "夜班之星", "NIGHT SHIFT STARS", 16, CREAM, 9)
        for index in range(8):
            x, y = 30 + index % 4 * 44, 58 + index // 4 * 41
            p.box((x - 15, y - 16, x + 15, y + 21), PAPER)
            if index == 7:
                p.caption(x, y - 2, "你", "YOU", 15, INK, 9)
            else:
                portrait(p, x, y - 3, 8, p.random.choice(["#17130f", "#3a2414"]), face=index == 6)
            p.disc(x, y - 15, 1.8, RED)
        p.box((0, 0, 192, 128), "#3a2816", outline=4)
        p.age()


def calendar():
    with Picture("posters/calendar", 64, 96, PAPER) as p:
        p.box((0, 0, 64, 24), RED)
        p.caption(32, 8, "七月", "SEVENTH MOON", 12, CREAM, 7)
        p.text(32, 49, "14", 42, RED, weight=0.75)
        p.caption(32, 77, "不宜夜行", "stay in tonight", 11, INK, 7.5)
        p.age()


def wishes():
    """The customers' sticky notes."""
    with Picture("posters/wishes", 160, 96, "#4a3420") as p:
        p.mottle(0.25, 1)
        for index in range(24):
            x, y = (7 + index % 6 * 25, 6 + index // 6 * 21) + p.random.uniform(-2, 2, 2)
            p.box((x, y, x + 20, y + 19), p.random.choice(["#e6d470", "#e89ab0", "#9ad0c0", "#e8b070"]))
            small_print(p, x + 2, x + 19, y + 4, 3, pitch=4)
        p.box((80, 40, 122, 72), "#e8e4d8")
        p.caption(101, 51, "别回头", "don't turn", 12, RED, 8)
        p.box((0, 0, 160, 96), "#2a1c10", outline=3)
        p.age()


def generate():
    slogans = (("再来一杯", "ONE MORE CUP"), ("甜到忘记", "SWEETLY FORGET"), ("整夜不睡", "AWAKE ALL NIGHT"))
    for drink, slogan in zip(DRINKS, slogans):
        advert(drink, *slogan)
    for draw in (missing, pop_group, rules, staff_board, calendar, wishes):
        draw()
