"""Bells, the light switch and the toilet's lid."""

from kit.bodies import BAR, DOME, bounce, creak, knock, ring, thump
from kit.output import AT_HAND, CEILING, save
from kit.rooms import CORRIDOR, SHOP, TILES
from kit.signals import mix, seeded


def bell(rng):
    return SHOP(mix(
        2.4,
        (0, 0.35, knock(rng, 420, 0.012, 0.8)),
        (0.006, 1, ring(2090, 0.5, DOME)),
        (0.11, 0.08, knock(rng, 900, 0.006)),
    ))


def entrance_chime(rng):
    """Two falling notes, the second a little flat. It is played as slow as 0.8, so it dies away well before its end."""
    return SHOP(mix(
        2.8,
        (0, 0.15, knock(rng, 700, 0.008)),
        (0, 0.9, ring(988, 0.36, BAR)),
        (0, 0.2, ring(991, 0.3, BAR)),
        (0.36, 0.12, knock(rng, 620, 0.008)),
        (0.36, 1, ring(772, 0.38, BAR)),
        (0.36, 0.3, ring(775, 0.34, BAR)),
    ))


def lift_ding(rng):
    return CORRIDOR(mix(2.4, (0, 0.15, knock(rng, 300, 0.015)), (0.02, 1, ring(1109, 0.45, DOME))))


def switch(rng):
    return CORRIDOR(mix(
        0.5,
        (0, 0.3, knock(rng, 1700, 0.003, 0.8, 9)),
        (0.022, 1, knock(rng, 1050, 0.006, 0.9, 14)),
        (0.022, 0.4, knock(rng, 260, 0.012, 0.3)),
    ))


def toilet_lid_open(rng):
    return TILES(mix(
        1.1,
        (0, 0.4, knock(rng, 430, 0.014)),
        (0.03, 0.25, creak(rng, 0.36, [130, 340, 290], [(1150, 9, 1), (2500, 11, 0.6)])),
        (0.43, 0.12, ring(1480, 0.04, DOME)),
        *bounce(lambda: knock(rng, 370, 0.02, 0.6), 0.43, 0.06, 2, 0.3),
    ))


def toilet_lid_close(rng):
    return TILES(mix(
        1.2,
        (0, 0.14, creak(rng, 0.3, [300, 240, 110], [(1150, 9, 1), (2500, 11, 0.6)])),
        (0.38, 0.5, thump(150, 0.035)),
        (0.38, 0.15, ring(930, 0.06, DOME)),
        *bounce(lambda: knock(rng, 300, 0.022, 0.75), 0.38, 0.07, 4, 0.42),
    ))


def generate():
    for make, decibels in [(bell, -12), (entrance_chime, -12), (lift_ding, -18), (switch, -24),
                           (toilet_lid_open, -22), (toilet_lid_close, -19)]:
        save(make.__name__, make(seeded(make.__name__)), decibels, AT_HAND if make is bell else CEILING)
