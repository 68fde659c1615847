"""Boards, lit signs and plates."""

import numpy as np

from kit.motifs import AMBER, CREAM, DRINKS, INK, JADE, RED, cup, emblem, figure, tape
from kit.picture import Picture


def menu():
    with Picture("signs/menu", 512, 128, "#1d1712") as p:
        for index, drink in enumerate(DRINKS):
            left = index * 128
            p.box((left + 4, 4, left + 124, 124), drink.deep_colour, radius=4, opacity=0.6)
            cup(p, left + 34, 32, 54, drink.colour)
            p.text(left + 92, 32, drink.chinese, 27, CREAM, weight=0.5)
            p.text(left + 92, 69, f"${drink.price}", 33, "#ffc878", weight=0.75)
            p.text(left + 64, 107, drink.english, 21, CREAM, weight=0.5)
        p.box((388, 4, 508, 124), "#3a1512", radius=4, opacity=0.6)
        cup(p, 418, 32, 54, "#3a0c0c", straw="#777068", pearls="#d8d0c0")
        p.oval(418, 56, 9, 4.5, "#d8d0c0")
        p.disc(418, 56, 3.6, "#0c0808")
        p.text(476, 32, "她的", 27, "#b9a890", weight=0.5)
        p.text(476, 69, "$0", 33, "#c0453a", weight=0.75)
        p.text(448, 107, "HER USUAL", 19, "#b9a890", weight=0.5)
        p.age(0.5)


def menu_cover():
    """Hides the board's fourth drink on the title screen."""
    with Picture("signs/menu_cover", 128, 128, "#8f8164") as p:
        p.caption(64, 52, "敬请期待", "COMING SOON", 26, INK, english_size=15)
        tape(p)
        p.age()


def neon():
    with Picture("signs/neon", 192, 96, "#120a10") as p:
        def tube(draw, colour, core):
            p.glow(draw(colour), colour, 6, 1.7)
            draw(core)

        outline = [(14, 30), (56, 30), (50, 84), (20, 84), (14, 30), (38, 30), (44, 10)]
        tube(lambda c: p.line(outline, c, 2.6), "#17b8c4", "#d0ffff")
        for x, y in ((28, 74), (41, 74), (35, 63)):
            tube(lambda c: p.disc(x, y, 3.2, c), "#ff9a30", "#fff0c8")
        tube(lambda c: p.text(125, 36, "奶茶", 52, c, weight=0), "#ff2d78", "#ffd8e8")
        tube(lambda c: p.text(125, 77, "MILK TEA", 21, c), "#ff9a30", "#fff0c8")


def shop_name():
    with Picture("signs/shop_name", 256, 48, JADE) as p:
        p.box((2, 2, 254, 46), AMBER, outline=1.5)
        emblem(p, 28, 24, 15, AMBER)
        p.text(84, 23, "奶茶", 29, CREAM, weight=0.5)
        p.text(184, 24, "QUENDREL", 23, CREAM, weight=0.5)
        p.age(0.7)


def plate(name, chinese, english, ground, ink, width=128, height=64):
    with Picture(f"signs/{name}", width, height, ground) as p:
        p.box((3, 3, width - 3, height - 3), ink, radius=3, outline=1.5)
        size = min(height * 0.42, (width - 18) / len(chinese))
        p.caption(width / 2, height / 2 - size * 0.36, chinese, english, size, ink, min(height * 0.25, width * 1.3 / len(english)))
        p.age(0.8)


def stall(name, chinese, english, ground, ink):
    with Picture(f"signs/stall_{name}", 256, 48, ground) as p:
        p.text(68, 23, chinese, 29, ink, weight=0.75)
        p.text(192, 25, english, 18, ink, weight=0.5)
        p.stain("#2a2214", 0.5, 5, 60)
        p.age(1.5)


def way_out():
    with Picture("signs/exit", 128, 48, "#0b6b38") as p:
        light = "#dcffe4"
        p.box((8, 7, 34, 42), light, outline=2)
        figure(p, 21, 12, 27, light)
        p.caption(82, 16, "安全出口", "EXIT", 20, light, 15)


def toilet():
    with Picture("signs/toilet", 64, 64, "#24506e") as p:
        figure(p, 19, 5, 28, CREAM)
        figure(p, 45, 5, 28, CREAM, skirt=True)
        p.caption(32, 42, "洗手间", "TOILET", 13, CREAM, 10)
        p.age(0.6)


def lift():
    with Picture("signs/floor", 64, 32, "#120806") as p:
        p.glow(p.text(32, 16, "▼ B4", 21, "#ff4a20"), "#ff4a20", 3)
        p.text(32, 16, "▼ B4", 21, "#ffb078")
    with Picture("signs/lift_panel", 32, 96, "#8f9394") as p:
        p.mottle(0.1, 0.8, 40)
        for row, label in enumerate(("1", "B1", "B2", "B3", "")):
            p.disc(16, 12 + row * 18, 7.5, "#2b2b2a" if label else "#060505")
            p.text(16, 12 + row * 18, label, 9, "#d8d4c4")
        p.age()


def clock():
    with Picture("signs/clock", 64, 64, "#20160f", alpha=0) as p:
        def at(hour, reach):
            return 32 + reach * np.sin(hour * np.pi / 6), 32 - reach * np.cos(hour * np.pi / 6)

        p.disc(32, 32, 32, "#20160f")
        p.disc(32, 32, 28, CREAM)
        for mark in range(13):  # one too many
            p.line([at(mark * 12 / 13, 21), at(mark * 12 / 13, 26)], INK, 2)
        p.line([at(0, 0), at(11.7, 14)], INK, 3)
        p.line([at(0, 0), at(8.8, 22)], INK, 2)
        p.line([at(10, 5), at(4, 22)], RED, 1)


def vending():
    with Picture("signs/vending", 64, 128, "#16354f") as p:
        p.caption(32, 10, "冷饮", "COLD DRINKS", 13, "#d6f2ff", 7)
        p.box((4, 28, 48, 96), "#a6d6e0")
        for row in range(4):
            for column in range(5):
                if p.random.random() < 0.75:
                    x, y = 6 + column * 8.4, 32 + row * 16
                    p.box((x, y, x + 6, y + 11), p.random.choice(["#b8342a", "#e0a030", "#2c7a48", "#284a9a"]), 1)
            p.box((4, 43 + row * 16, 48, 46 + row * 16), "#2a4450")
        p.box((52, 40, 60, 45), "#ff5030")
        p.box((54, 52, 58, 64), "#080c10")
        p.box((8, 104, 46, 118), "#05080b", radius=2)
        p.age()


def mat():
    with Picture("signs/mat", 128, 64, "#5c1a16") as p:
        p.box((4, 4, 124, 60), "#b08a4a", outline=2)
        p.caption(64, 25, "欢迎光临", "WELCOME", 23, "#b08a4a", 14)
        p.mottle(0.25, 1)
        p.age(1.5)


def queue_spot():
    with Picture("signs/queue_spot", 64, 64, JADE, alpha=0) as p:
        p.disc(32, 32, 32, JADE)
        p.disc(32, 32, 29, CREAM, outline=2)
        for x in (23, 41):
            p.oval(x, 26, 6.5, 11, CREAM)
            p.oval(x, 44, 4.5, 5, CREAM)
        p.age(1.5)


def hand_over():
    """The mat on the counter, with a ring for each cup."""
    with Picture("signs/hand_over", 256, 112, "#1f332d") as p:
        p.mottle(0.1, 1)
        p.box((4, 4, 252, 108), "#a8844c", radius=5, outline=2)
        for x in (48, 128, 208):
            p.disc(x, 45, 23, "#a8844c", outline=2.5)
        p.text(128, 88, "取餐  PICK UP", 21, "#c9a468", weight=0.5)
        p.age(0.8)


def generate():
    plate("open", "营业中", "OPEN", "#1f6a45", CREAM, height=76)
    plate("closed", "已打烊", "CLOSED", RED, CREAM, height=76)
    plate("staff", "员工专用", "STAFF ONLY", "#d9d2bd", RED)
    plate("stock", "进货口", "STOCK", "#c9a227", INK)
    plate("order", "点单", "ORDER", INK, AMBER)
    plate("pick_up", "取餐", "PICK UP", INK, AMBER)
    plate("coming_soon", "即将上市", "COMING SOON", "#2a211a", "#a8957a", height=128)
    plate("capacity", "限乘二人", "2 PERSONS. COUNT.", "#a9a48f", INK)
    plate("to_let", "旺铺招租", "TO LET", "#d6c85a", RED)
    plate("wash", "请洗手", "WASH YOUR HANDS", "#d9dbd2", "#24506e")
    plate("danger", "有电危险", "DANGER", "#c9a227", INK)
    plate("basement", "地下四层", "BASEMENT 4", "#22405c", "#dfe6e6")
    stall("keys", "配钥匙", "KEYS CUT", "#c2a02c", "#2a1d12")
    stall("noodles", "老街面馆", "NOODLES", "#8c241c", "#efd9a0")
    stall("phones", "手机维修", "REPAIRS", "#23508c", "#e4e8e4")
    stall("photos", "照相馆", "PORTRAITS", "#cfcab8", "#28282c")
    stall("flowers", "花圈寿衣", "FUNERALS", "#1a1a1c", "#d8d8d0")
    for draw in (menu, menu_cover, neon, shop_name, way_out, toilet, lift, clock, vending, mat, queue_spot, hand_over):
        draw()
