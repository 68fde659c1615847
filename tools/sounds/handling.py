"""What the player's feet and hands do: steps, cups, lids, money, stools and the bin."""

from kit.bodies import DISC, bounce, creak, knock, ring, rub, thump
from kit.output import AT_HAND, CEILING, save
from kit.rooms import CLOSE, SHOP
from kit.signals import mix, seeded


def footstep(rng):
    """A rubber sole on tiles: the heel, then the ball of the foot and a scuff."""
    ball = rng.uniform(0.055, 0.085)
    return SHOP(mix(
        0.45,
        (0, 0.6, thump(rng.uniform(75, 95), 0.02)),
        (0, 1, knock(rng, rng.uniform(170, 230), 0.014, 0.62)),
        (0, 0.4, rub(rng, 0.05, 500, 3500, 300, 0.08)),
        (ball, 0.5, knock(rng, rng.uniform(280, 380), 0.009, 0.7)),
        (ball, rng.uniform(0.1, 0.2), rub(rng, 0.13, 1200, 5500, 200, 0.2)),
    ))


def cup(rng, hardness=0.65):
    """Thin plastic: hollow, and dead at once."""
    return knock(rng, rng.uniform(480, 600), 0.016, hardness, 16)


def pickup(rng):
    return CLOSE(mix(
        0.35,
        (0, 0.4, rub(rng, 0.16, 900, 5000, 90, 0.5)),
        (0.02, 0.45, cup(rng, 0.5)),
        (rng.uniform(0.08, 0.11), 0.8, knock(rng, rng.uniform(760, 920), 0.014, 0.6)),
    ))


def place(rng):
    return SHOP(mix(
        0.4,
        (0, 0.6, knock(rng, rng.uniform(190, 230), 0.022, 0.35)),
        *bounce(lambda: cup(rng), 0, rng.uniform(0.035, 0.05), 3, 0.4),
    ))


def drop(rng):
    """It sounds as the hand opens, before anything lands: a sleeve, and plastic leaving the fingers."""
    return CLOSE(mix(
        0.4,
        (0, 0.55, cup(rng, 0.4)),
        (0, 0.8, rub(rng, rng.uniform(0.22, 0.28), 350, 1900, 30, 0.3)),
        (0.01, 0.25, rub(rng, 0.09, 2000, 6000, 150)),
    ))


def lid_snap(rng):
    snap = rng.uniform(0.13, 0.16)
    return SHOP(mix(
        0.55,
        (0, 0.3, cup(rng)),
        (0.02, 0.25, creak(rng, 0.12, [180, 420], [(1900, 7, 1), (3400, 9, 0.7)])),
        (snap, 1, knock(rng, 1100, 0.008, 0.95, 12)),
        (snap, 0.7, thump(rng.uniform(280, 330), 0.016)),
        (snap + 0.05, 0.55, knock(rng, 1350, 0.006, 0.9, 10)),
    ))


def coin(rng, lifetime):
    """Low for a coin, because a run of them is played at up to three times the pitch."""
    hertz = rng.uniform(1900, 2300)
    return lambda: mix(
        7 * lifetime,
        (0, 0.35, knock(rng, 1500, 0.003, 0.9, 8)),
        (0, 1, ring(hertz, lifetime, [(ratio, gain * rng.uniform(0.4, 1), share) for ratio, gain, share in DISC])),
    )


def money_taken(rng):
    return SHOP(mix(
        0.7,
        (0, 0.35, rub(rng, 0.12, 1200, 5000, 180)),
        *bounce(coin(rng, 0.05), 0.01, 0.05, 2),
        *bounce(coin(rng, 0.09), rng.uniform(0.07, 0.1), 0.06, 3),
    ))


def money_paid(rng):
    return SHOP(mix(
        0.55,
        (0, 0.7, knock(rng, rng.uniform(330, 400), 0.025)),
        *bounce(coin(rng, 0.055), 0, 0.06, 5, 0.6),
    ))


def stool(rng):
    """A leg scrapes the floor, and the seat comes down on the table."""
    down = rng.uniform(0.26, 0.33)
    scrape = creak(rng, 0.2, rng.uniform(90, 190, 3), [(420, 9, 1), (960, 12, 0.8), (1750, 14, 0.5), (2900, 14, 0.2)])
    return SHOP(mix(
        1.0,
        (0, 0.35, scrape),
        (down, 0.5, thump(105, 0.035)),
        (down, 0.1, ring(rng.uniform(620, 760), 0.08, DISC)),
        *bounce(lambda: knock(rng, rng.uniform(180, 240), 0.035, 0.6), down, 0.085, 3, 0.45),
    ))


def trash(rng):
    return SHOP(mix(
        1.1,
        (0, 0.6, knock(rng, 310, 0.03, 0.7)),
        (0.04, 0.5, rub(rng, 0.45, 1800, 8000, 260, 0.2)),
        (0.17, 0.6, thump(95, 0.05)),
        (0.17, 0.9, knock(rng, 150, 0.08, 0.55)),
        *bounce(lambda: cup(rng), 0.17, 0.1, 3),
        (0.48, 0.35, knock(rng, 290, 0.035, 0.6)),
    ))


def generate():
    for name, make, variants, decibels in [
        ("footstep", footstep, 4, -20), ("pickup", pickup, 2, -22), ("place", place, 2, -21), ("drop", drop, 2, -23),
        ("combine", lid_snap, 2, -21), ("money", money_taken, 2, -22), ("money_spawn", money_paid, 2, -23),
        ("stool", stool, 3, -21),
    ]:
        peak = CEILING if make is footstep else AT_HAND  # The feet are heard from further off.
        for number in range(1, variants + 1):
            save(f"{name}_{number}", make(seeded(f"{name} {number}")), decibels, peak)
    save("trash", trash(seeded("trash")), -18, AT_HAND)
