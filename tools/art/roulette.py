"""The parts of the prize wheel, and the fairground behind it."""

import emblems
import landscape as land
from landscape import HEIGHT, WIDTH
from svg import (
    WHITE,
    circle,
    ellipse,
    glow,
    group,
    line,
    linear,
    mirrored,
    path,
    polar,
    radial,
    rect,
    shadow,
    shine,
    sparkle,
    star,
    write,
    write_around,
)

RADIUS = 340
PIECES = 10
PIECE_COLOURS = ("#FF9A8B", "#FFE680", "#A5E88A", "#8FD8FF", "#D7B4FF")


def wedge(fill):
    (x1, y1), (x2, y2) = polar(RADIUS, -180 / PIECES), polar(RADIUS, 180 / PIECES)
    return path(f"M0 0L{x1:.1f} {y1:.1f}A{RADIUS} {RADIUS} 0 0 1 {x2:.1f} {y2:.1f}Z", fill, 4)


def face():
    return [
        [group(wedge(PIECE_COLOURS[i % 5]), rotate=360 * i / PIECES) for i in range(PIECES)],
        circle(0, 0, RADIUS, radial(WHITE, WHITE, (0.7, 0)), 0),
    ]


def plain_face():
    """What shows between the last piece and the first where the pieces leave a gap."""
    return circle(0, 0, RADIUS, "#F4EEFF", 4)


def disc(fill):
    """One piece is the sector of this disc that its angle spans."""
    return circle(0, 0, RADIUS, fill, 4)


def rim():
    return [
        circle(0, 0, 358, None, 64),
        circle(0, 0, 358, None, 52, stroke="gold"),
        circle(0, 0, 358, None, 32, stroke="red"),
        [circle(*polar(358, 18 * i), 11, "panel", 4) for i in range(20)],
    ]


def lights():
    return [[glow(*polar(358, 36 * i), 38, "#FFF6A0", 1), circle(*polar(358, 36 * i), 10, WHITE, 0)] for i in range(10)]


def hub():
    return [circle(0, 0, 72, "gold"), circle(0, 0, 56, "panel", 5), emblems.mini_slime(0, -3, 0.72)]


def pointer():
    return [
        path("M0 92C-16 60 -42 34 -42 0A42 42 0 0 1 42 0C42 34 16 60 0 92Z", "ice"),
        star(0, 1, 24, "light", 4),
        shine("M-31 -8Q-27 -25 -12 -31", 6),
    ]


def stand():
    return [
        shadow(0, 470, 290, 24),
        path("M-70 100H70L170 440H-170Z", "purple"),
        rect(-240, 420, 480, 54, 24, "gold"),
        shine("M-210 437H-110", 7),
    ]


def wheel():
    prizes = (emblems.gem, emblems.ore, emblems.coin, emblems.crown, emblems.heart)
    return [
        face(),
        [prizes[i % 5](*polar(245, 36 * i), 0.95, 36 * i) for i in range(PIECES)],
        rim(),
        group(hub(), scale=1.2),
        group(pointer(), 0, -390, 1.3),
    ]


def burst():
    """The flash of light behind a top prize."""
    return [
        glow(0, 0, 300, "#FFF09A", 0.9),
        land.rays(0, 0, 300, 16, "#FFE680", 0.55),
        glow(0, 0, 150, WHITE, 0.9),
        [sparkle(*polar(150 + i * 53 % 120, i * 67), 10 + i % 3 * 7, "#FFF6C4") for i in range(14)],
    ]


def backdrop():
    curtain = [
        path("M1220 -20H700C720 420 880 760 1090 880C1020 1040 1010 1160 1020 1280H1220Z", "red"),
        line(
            "M840 60C860 420 980 720 1120 860M1010 60C1020 400 1090 680 1160 850M1130 920Q1090 1100 1100 1260",
            "#A81F3F",
            12,
            0.4,
        ),
        rect(1060, 856, 180, 44, 22, "gold"),
    ]
    return [
        rect(0, 0, WIDTH, HEIGHT, 0, linear("#6A45B8", "#3B2B78"), 0),
        land.rays(1200, 720, 1500, 18, opacity=0.07),
        glow(1200, 720, 700, "#FF9DF0", 0.35),
        [
            sparkle(*polar(440 + i * 137 % 420, i * 47, 1200, 680), 8 + i % 4 * 4, "#FFF09A", opacity=0.7)
            for i in range(40)
        ],
        rect(-10, 1130, WIDTH + 20, 330, 0, "wood"),
        [line(f"M{1200 + 150 * i} 1134L{1200 + 220 * i} 1440", "#6E4430", 4, 0.3) for i in range(-8, 9)],
        ellipse(1200, 1220, 700, 64, "#FFF6C4", 0, opacity=0.25),
        land.bunting(400, 230, 1200, 200, 70, 11),
        land.bunting(1200, 200, 2000, 230, 70, 11),
        group(mirrored(curtain), 1200),
        [path(f"M{x} -10h200V170a100 62 0 0 1 -200 0Z", "panel" if x % 400 else "red") for x in range(0, WIDTH, 200)],
    ]


def generate():
    write("UI/Roulette/Backdrop", WIDTH, HEIGHT, backdrop())
    for name, draw in (("Face", plain_face), ("Rim", rim), ("Lights", lights)):
        write_around(f"UI/Roulette/{name}", 800, 800, draw())
    write_around("UI/Roulette/Piece", 688, 688, disc(radial("#E4E4F0", WHITE)))
    write_around("UI/Roulette/Hub", 160, 160, hub())
    write_around("UI/Roulette/Burst", 640, 640, burst())
    write_around("UI/Roulette/Pointer", 100, 150, pointer(), origin=(50, 48))
    write_around("UI/Roulette/Stand", 600, 500, stand(), origin=(300, 0))
