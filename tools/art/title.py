"""The logo, the mascot and the scenery of the login and loading scenes."""

import landscape as land
from svg import (
    GRADIENTS,
    INK,
    SLIME_BODY,
    WHITE,
    circle,
    ellipse,
    group,
    line,
    linear,
    mirrored,
    mix,
    path,
    shadow,
    shine,
    sparkle,
    write,
    write_around,
)

RING = "M0 -42a42 42 0 0 1 84 0a42 42 0 0 1 -84 0Z"
RING_SHINE = "M1 -58Q8 -78 26 -85"

# Each letter is one fat stroke on the baseline y = 0: (centre line, highlight).
LETTERS = {
    "B": ("M0 0V-160H36C94 -160 94 -88 36 -88H4H42C108 -88 108 0 42 0Z", "M-6 -126V-164H20"),
    "l": ("M0 -156V-22Q0 0 16 0", "M-6 -158V-122"),
    "o": (RING, RING_SHINE),
    "p": ("M0 -84V56" + RING, "M-6 -86V-62"),
    "a": (RING + "M84 -84V0", RING_SHINE),
    "n": ("M0 0V-84V-44C0 -98 76 -98 76 -44V0", "M-6 -86V-58"),
    "d": (RING + "M84 -156V0", RING_SHINE),
}

# (letter, x, lift, tilt, paint)
WORD = (
    ("B", 56, 0, -5, "green"),
    ("l", 204, -4, -2, "green"),
    ("o", 276, -6, 0, "green"),
    ("o", 412, -10, 0, "green"),
    ("p", 552, -12, 0, "green"),
    ("l", 692, -10, 1, "gold"),
    ("a", 764, -8, 2, "gold"),
    ("n", 906, -6, 3, "gold"),
    ("d", 1036, -2, 4, "gold"),
)


def logo():
    def layer(draw, drop=0):
        return [
            group(draw(*LETTERS[letter], paint), x, lift + drop, rotate=tilt) for letter, x, lift, tilt, paint in WORD
        ]

    # The two o's are a pair of eyes.
    eyes = [(318, -48), (454, -52)]
    return group(
        [
            [layer(lambda d, _, paint: line(d, WHITE, 80), drop) for drop in (0, 12)],
            group(land.sprout(), 384, -104, 2.1),
            [layer(lambda d, _, paint: line(d, INK, 62), drop) for drop in (0, 12)],
            [circle(x, y, 30, WHITE, 0) for x, y in eyes],
            layer(lambda d, _, paint: line(d, mix(GRADIENTS[paint][1], INK, 0.2), 44), 4),
            layer(lambda d, _, paint: line(d, paint, 42), -2),
            layer(lambda _, d, paint: shine(d, 9)),
            [
                [circle(x, y - 2, 25, WHITE, 5), circle(x + 3, y, 15, INK, 0), circle(x - 2, y - 6, 5.5, WHITE, 0)]
                for x, y in eyes
            ],
            path("M358 26H416C416 70 358 70 358 26Z", "#E8456B", 8),
            ellipse(387, 48, 14, 7, "#FFA3B8", 0),
            group(land.slime("pink", land.happy_face, grounded=False), 812, -122, 0.72, -6),
            group(land.slime("ice", grounded=False), 950, -116, 0.56, 8),
            sparkle(592, -164, 24, "light", 5),
            sparkle(290, -160, 16, "light", 5),
        ],
        4,
        206,
        0.93,
    )


def mascot():
    eye = [
        ellipse(0, 0, 8, 11, INK, 0),
        ellipse(0, 5.5, 5, 3.5, "#5B4A9C", 0),
        circle(-2.4, -4.4, 3.4, WHITE, 0),
        circle(3, 3, 1.4, WHITE, 0),
    ]
    return [
        shadow(0, 1, 60, 9),
        group(
            [
                path("M0 -82C-16 -84 -25 -92 -25 -103C-11 -105 -1 -98 0 -82Z", "green", 3.6),
                path("M0 -82C-4 -108 16 -120 36 -114C36 -96 20 -86 0 -82Z", "leaf", 3.6),
                line("M6 -90Q13 -103 26 -108", "#B4F07E", 2.4),
                path(SLIME_BODY, "green", 3.8),
                line("M-38 -8Q0 3 38 -8", "#C9F79A", 5, 0.5),
                shine("M-39 -54C-34 -65 -25 -72 -16 -75", 7),
                circle(-45, -42, 3, WHITE, 0, opacity=0.8),
                group(eye, -20, -41),
                group(eye, 20, -41),
                mirrored(ellipse(36, -27, 9, 5, "#FF9DB0", 0, opacity=0.9)),
                path("M-10 -29Q0 -26 10 -29C11 -9 -11 -9 -10 -29Z", "#B8324F", 3),
                ellipse(0, -18.5, 5, 3, "#FF93AB", 0),
            ],
            y=-4,
        ),
    ]


def backdrop():
    far = [(330, 905), (400, 925), (760, 960), (1500, 905), (1570, 900), (1930, 950), (2010, 940), (1130, 945)]
    return [
        land.sky("#62C0FF", "#E8FAFF", 950),
        land.rays(1200, 1000, 1700, 22, opacity=0.1),
        land.sun(1990, 330),
        land.rainbow(1200, 1080, 760),
        land.clouds([(300, 330, 1.1), (2250, 560, 0.9), (760, 120, 0.7), (1640, 110, 0.8), (90, 640, 0.7)]),
        [group(land.mountain(), x, 980, s) for x, s in ((130, 0.9), (520, 1.15), (1830, 1), (2230, 1.25))],
        land.clouds([(820, 890, 1.2), (1560, 860, 1.3), (1200, 920, 1.1)]),
        land.ridge([900, 870, 950, 930, 870, 940, 880], linear("#A9E6B0", "#6FC98F")),
        [group(land.far_tree("#5DBB84"), x, y) for x, y in far],
        land.ridge([960, 1020, 1040, 1000, 950], linear("#B5EA7E", "#62B850")),
        group(land.tree("pink"), 560, 1060, 0.9),
        group(land.tree(), 1830, 1040, 0.85),
        land.ridge([1060, 1130, 1100, 1130, 1050], linear("#BDF084", "#62B850")),
        land.meadow(3, (20, 1170, 2380, 1430), 70, 34),
        group(land.fence(5), 420, 1160),
        group(land.fence(5), 1800, 1160),
        group(land.tree(fruit="red"), 290, 1190, 1.7),
        group(land.tree("pink"), 2120, 1180, 1.7),
        group(land.tree("leaf"), 50, 1130, 1.3),
        group(land.tree(), 2350, 1130, 1.3),
        group(land.bush(berries="pink"), 400, 1250, 1.2),
        group(land.bush(berries="light"), 2020, 1250, 1.2),
        group(land.toadstool(), 560, 1235),
        group(land.toadstool("purple"), 1860, 1240, 0.9),
    ]


def generate():
    write("UI/Title/Logo", 1100, 300, logo())
    write_around("UI/Title/Mascot", 340, 350, mascot(), origin=(170, 322), scale=2.6)
    write("UI/Title/Backdrop", land.WIDTH, land.HEIGHT, backdrop())
    write_around("UI/Title/Cloud", 380, 170, group(land.cloud(), -2, 22))
