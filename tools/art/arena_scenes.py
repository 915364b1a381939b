"""The stadium: its floor by day for battles, and its gate at dusk for the arena lobby."""

import random

import landscape as land
import motifs
from landscape import HEIGHT, WIDTH
from svg import (
    GRADIENTS,
    SLIME_BODY,
    WHITE,
    circle,
    ellipse,
    glow,
    group,
    line,
    linear,
    mirrored,
    mix,
    path,
    rect,
    shadow,
    shine,
    sparkle,
    star,
    tube,
    write,
    write_around,
)

STONE = linear("#F1E4F5", "#B9A8D6")
MORTAR = "#8F7DB8"


def bend(x):
    """How far the far wall of the round stadium dips towards the viewer at `x`."""
    return 90 * ((x - 1200) / 1200) ** 2


def band(top, bottom, fill, outline=5, **style):
    return path(
        f"M-10 {top + 90}Q1200 {top - 90} 2410 {top + 90}V{bottom + 90}Q1200 {bottom - 90} -10 {bottom + 90}Z",
        fill,
        outline,
        **style,
    )


def spectator(rng):
    colour = mix(GRADIENTS[rng.choice(land.PARTY_COLOURS)][1], "#F1E4F5", 0.35)
    face = "M-19 -44V-38M19 -44V-38" + rng.choice(("M-6 -26Q0 -18 6 -26", "M0 -25V-21"))
    pennant = rng.random() < 0.1 and path(
        "M50 -20L66 -150L130 -120L62 -104", rng.choice(("light", WHITE)), 8, stroke=MORTAR
    )
    return [pennant, path(SLIME_BODY, colour, 8, stroke="#6B5A9C"), line(face, "#4A3B7C", 11)]


def arch(width, height, fill, outline=5):
    r = width / 2
    return path(f"M{-r} 0V{r - height}A{r} {r} 0 0 1 {r} {r - height}V0Z", fill, outline)


def hanging_banner(fill, emblem):
    return [
        path("M-44 0H44V128L0 104L-44 128Z", fill, 5),
        rect(-54, -8, 108, 15, 7, "gold", 5),
        group(emblem, 0, 54, 0.56),
    ]


def brazier():
    return [
        shadow(0, 2, 62),
        rect(-26, -120, 52, 110, 8, STONE),
        line("M-9 -106V-30M9 -106V-30", MORTAR, 4),
        rect(-44, -22, 88, 24, 8, STONE),
        path("M-60 -152H60Q54 -108 0 -108Q-54 -108 -60 -152Z", "gold"),
        shine("M-44 -140Q-38 -126 -24 -122", 5),
    ]


def torch_flame():
    return [glow(0, -50, 100, "#FFC46B", 0.7), group(motifs.flame("orange"), 0, -44)]


def battle():
    rng = random.Random(11)
    stands = []
    for row, y in enumerate((345, 415, 490)):
        xs = range(20 + 34 * (row % 2), WIDTH, 66 + 4 * row)
        stands += [
            [
                group(spectator(rng), x + rng.randint(-6, 6), y + bend(x) - rng.randint(0, 8), 0.44 + 0.03 * row)
                for x in xs
            ],
            band(y - 4, y + 80, linear("#C9B8E4", "#9886C4"), 4, stroke="#6B5A9C"),
        ]
    bricks = [
        line(f"M{x} {y + bend(x):.0f}h54m-27 0v22", MORTAR, 4, 0.4)
        for x in range(30, WIDTH, 150)
        for y in [rng.choice((536, 570, 592))]
    ]
    grit = [
        ellipse(rng.randint(0, WIDTH), rng.randint(760, HEIGHT), r, r * 0.4, "#D9A860", 0, opacity=0.4)
        for r in rng.choices(range(5, 16), k=80)
    ]
    return [
        land.sky("#62C0FF", "#E8FAFF", 420),
        land.clouds([(420, 150, 1), (1250, 110, 0.8), (1950, 170, 1.1)]),
        [
            group(
                [
                    tube("M0 0V-84", "#DDA263", 5, 4),
                    path("M4 -86Q34 -92 62 -68Q34 -62 4 -48Z", "ice" if x < 1200 else "fire", 4),
                ],
                x,
                280 + bend(x),
            )
            for x in range(120, WIDTH, 240)
        ],
        band(270, 360, linear("#A594CE", "#8572B5")),
        stands,
        rect(0, 620, WIDTH, HEIGHT - 620, 0, linear("#FDEBC0", "#E9BA74"), 0),
        band(620, 660, "#8A5A3A", 0, opacity=0.16),
        band(500, 630, STONE, 6),
        band(490, 514, "panel", 5),
        bricks,
        [
            group(hanging_banner("ice" if x < 1200 else "fire", motifs.class_emblem(number)), x, 506 + bend(x), 0.92)
            for number, x in zip((1, 3, 4, 2, 5, 6), (340, 610, 880, 1520, 1790, 2060))
        ],
        group(
            [
                arch(270, 220, STONE, 6),
                arch(200, 184, "night"),
                line("M-60 -4V-160M-20 -4V-178M20 -4V-178M60 -4V-160M-94 -100H94M-96 -50H96", "#9886C4", 8),
                group([land.crossed_swords(), group(land.shield("purple", "gold"), scale=0.9)], 0, -232, 0.85),
            ],
            1200,
            634,
        ),
        grit,
        ellipse(1200, 950, 900, 240, None, 12, stroke=WHITE, opacity=0.45),
        ellipse(720, 950, 330, 160, "#A8E4FF", 0, opacity=0.6),
        ellipse(1680, 950, 330, 160, "#FF9A8B", 0, opacity=0.4),
        group(
            [circle(0, 0, 140, None, 14, stroke=WHITE, opacity=0.5), star(0, 0, 110, WHITE, 0, opacity=0.45)],
            1200,
            950,
            (1, 0.42),
        ),
        [group([brazier(), group(torch_flame(), 0, -150, 0.9)], x, 672, 0.62) for x in (1010, 1390)],
    ]


def stadium(windows="night"):
    """The stadium from outside, 1300 wide, around the foot of its gate."""

    def storey(half, top, count, height):
        step = 2 * (half - 80) / (count - 1)
        return [
            rect(-half, top, 2 * half, height + 60, 14, STONE),
            [group(arch(72, height - 20, windows), step * i - half + 80, top + height + 30) for i in range(count)],
            rect(-half - 20, top - 10, 2 * half + 40, 34, 14, "panel"),
        ]

    tower = [
        rect(-70, -470, 140, 470, 10, STONE),
        tube("M0 -600V-690", "#DDA263", 6, 5),
        path("M5 -692Q44 -700 84 -668Q44 -660 5 -644Z", "light", 5),
        path("M-96 -460Q-30 -520 0 -620Q30 -520 96 -460Q0 -436 -96 -460Z", "purple"),
        shine("M-48 -484Q-26 -510 -14 -544", 7, 0.6),
        group(hanging_banner("red", star(0, 0, 46)), 0, -370),
        group(arch(56, 100, windows), 0, -70),
    ]
    return [
        storey(470, -520, 8, 110),
        storey(550, -360, 9, 120),
        storey(590, -190, 10, 130),
        mirrored(group(tower, 590, 0)),
        arch(340, 350, "panel", 6),
        arch(260, 305, linear("#FFF3B0", "#FF9A4B"), 6),
        group([land.crossed_swords(), land.shield("red", "gold"), star(0, 0, 18, "light", 4)], 0, -400, 1.7),
    ]


def lobby():
    rng = random.Random(5)
    return [
        land.sky("#3A2F7A", "#FF9FA8", 1000),
        [sparkle(rng.randint(0, WIDTH), rng.randint(0, 560), rng.randint(5, 15), opacity=0.8) for _ in range(60)],
        glow(430, 330, 220, "#FFF3C4", 0.4),
        group(motifs.moon("light"), 430, 330, 1.5),
        [
            group(path("M0 0L-130 -1100H130Z", linear(WHITE, "#FFF3C4", (0, 0.3)), 0), x, 900, rotate=turn)
            for x, turn in ((800, -24), (1050, -8), (1350, 10), (1600, 26))
        ],
        land.clouds([(260, 720, 1.5), (2160, 640, 1.4)], linear("#F7B6D2", "#C98FCB")),
        land.ridge([860, 920, 880, 900, 930, 850], linear("#8468B8", "#5A4894")),
        rect(0, 990, WIDTH, 450, 0, linear("#7E6BB0", "#463A78"), 0),
        [
            line(f"M{x + y % 140} {y}h90", "#A594CE", 6, 0.3)
            for y in range(1040, HEIGHT, 70)
            for x in range(-60, WIDTH, 210)
        ],
        land.bunting(-20, 470, 560, 560, 70, 9),
        land.bunting(1840, 560, 2420, 470, 70, 9),
        group(stadium(linear("#FFE9A0", "#F59A5B")), 1200, 1010),
        path("M1075 1012H1325L1560 1450H840Z", "red"),
        line("M1098 1020L884 1446M1302 1020L1516 1446", "#FFD84D", 8),
        group(
            mirrored(
                [
                    group(land.tree("teal"), 900, 1040, 1.5),
                    group(land.bush("teal"), 760, 1050, 1.1),
                    [
                        group([brazier(), group(torch_flame(), 0, -150)], x, y, s)
                        for x, y, s in ((260, 1070, 0.8), (470, 1250, 1.15))
                    ],
                ]
            ),
            1200,
        ),
    ]


def generate():
    write("Arena/Backdrop", WIDTH, HEIGHT, battle())
    write("Arena/LobbyBackdrop", WIDTH, HEIGHT, lobby())
    write_around("Arena/Shadow", 220, 60, shadow(0, 0, 106, 26))
    # A plain square that the battle tints and stretches over the field to dim it under a skill.
    write("Arena/Dim", 16, 16, rect(0, 0, 16, 16, 0, WHITE, 0))
    write_around("Arena/TorchFlame", 200, 200, torch_flame(), origin=(100, 150))
