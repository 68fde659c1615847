"""Buttons and subtitles: small, dry and wooden, since they are heard hundreds of times."""

from kit.bodies import knock, ring
from kit.output import AT_HAND, save
from kit.rooms import CLOSE
from kit.signals import lowpass, mix, seeded

WOOD_BLOCK = [(1, 1, 1), (3.98, 0.22, 0.3), (9.1, 0.05, 0.12)]


def two_notes(rng, first, second):
    return CLOSE(mix(
        0.35,
        (0, 0.25, knock(rng, 1400, 0.004)),
        (0, 0.8, ring(first, 0.025, WOOD_BLOCK)),
        (0.06, 1, ring(second, 0.045, WOOD_BLOCK)),
    ))


def key_stroke(rng, hertz):
    return lowpass(mix(0.075, (0, 1, knock(rng, hertz, 0.007, 0.65)), (0.014, 0.4, knock(rng, hertz / 2, 0.008))), 5000)


def generate():
    rng = seeded("interface")
    save("ui_select", CLOSE(mix(0.16, (0, 1, ring(1175, 0.016, WOOD_BLOCK)))), -22)
    save("ui_click", two_notes(rng, 587, 880), -19)
    save("ui_back", two_notes(rng, 698, 440), -19)
    for number, hertz in enumerate([560, 630, 700], 1):
        save(f"typewriter_{number}", key_stroke(rng, hertz), -23, AT_HAND)
