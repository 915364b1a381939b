"""The home of the player's slimes, and what they train with."""

import emblems
import landscape as land
import motifs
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
    rect,
    shadow,
    shine,
    sparkle,
    star,
    tube,
    write,
    write_around,
)

FLOOR = 860


def window():
    pane = "M-170 150V-30A170 170 0 0 1 170 -30V150Z"
    drape = [
        path("M236 -216H110C116 -90 160 0 206 40Q180 110 186 176H236Z", "pink"),
        line("M170 -200Q176 -70 216 24", "#E0508C", 5, 0.5),
        rect(192, 28, 52, 20, 10, "gold", 5),
    ]
    return [
        path(pane, "sky", 0),
        group(land.cloud(), -50, -60, 0.5),
        circle(70, -110, 30, "#FFF09A", 0),
        path("M-170 150V90Q-80 30 10 90Q100 50 170 80V150Z", "grass", 0),
        group(land.far_tree("#43B649"), -80, 84),
        tube(pane + "M0 -200V150M-170 10H170", "#FFF8E7", 14, 5),
        rect(-206, 146, 412, 30, 12, "wood"),
        mirrored(drape),
        tube("M-256 -220H256", "#C98A50", 12, 5),
        mirrored(circle(262, -220, 16, "gold", 5)),
    ]


def plant():
    return [
        shadow(0, 2, 60),
        [
            group(motifs.leaf("leaf"), x, y, s, turn)
            for x, y, s, turn in ((-46, -128, 0.9, -92), (46, -128, 0.9, 2), (0, -160, 1.1, -45))
        ],
        path("M-46 -76H46L34 0H-34Z", "orange"),
        rect(-54, -92, 108, 26, 10, "orange"),
        group(land.happy_face(), 0, -6, 0.75),
    ]


def bookcase():
    def books(x, y, heights):
        return [
            [
                rect(x + 30 * i, y - h, 28, h, 4, land.PARTY_COLOURS[(i + h) % 6], 4),
                line(f"M{x + 30 * i + 8} {y - h + 16}h12", WHITE, 4),
            ]
            for i, h in enumerate(heights)
        ]

    return [
        shadow(0, 4, 180, 22),
        rect(-150, -420, 300, 424, 20, "wood"),
        [rect(-128, y, 256, 112, 10, "bark", 5) for y in (-398, -268, -138)],
        books(-120, -288, (84, 91, 76, 88)),
        emblems.gem(66, -324, 0.62),
        books(0, -158, (79, 90, 81, 74)),
        emblems.mini_slime(-66, -192, 0.68, fill="purple"),
        books(-120, -28, (86, 75, 89, 82, 72)),
        emblems.ore(80, -64, 0.66),
        emblems.crown(-50, -456, 0.8),
    ]


def bed():
    return [
        shadow(0, 6, 250, 26),
        rect(-236, -190, 44, 196, 20, "wood"),
        rect(-210, -112, 420, 86, 26, "white"),
        group(rect(-60, -28, 120, 56, 26, "panel"), -130, -128, rotate=10),
        path("M-70 -132H170Q212 -132 212 -90V-30H-70Z", "ice"),
        [star(x, y, 15, "light", 0) for x, y in ((10, -96), (76, -66), (146, -98))],
        rect(-84, -138, 48, 110, 18, "white"),
        rect(-214, -44, 428, 32, 10, "wood"),
        rect(196, -126, 40, 132, 18, "wood"),
    ]


def picture(fill):
    return [
        line("M-40 -70L0 -108L40 -70", width=4),
        rect(-76, -72, 152, 144, 16, "gold"),
        rect(-58, -54, 116, 108, 8, "sky", 4),
        emblems.mini_slime(0, 8, 0.72, fill=fill),
    ]


def interior():
    lamp = [
        line("M0 -400V0", width=6),
        glow(0, 70, 190, "#FFF09A"),
        circle(0, 64, 26, "light", 5),
        path("M-78 62C-78 -20 78 -20 78 62Z", "teal"),
        shine("M-50 36Q-42 18 -24 13", 6),
    ]
    return [
        rect(0, 0, WIDTH, FLOOR, 0, linear("#FFDDB8", "#FFF3DC"), 0),
        [rect(x, 0, 60, FLOOR, 0, WHITE, 0, opacity=0.3) for x in range(30, WIDTH, 120)],
        [sparkle(x, y + x % 240 // 2, 10, "#F5B98A") for x in range(0, WIDTH, 120) for y in range(60, 640, 120)],
        rect(-10, 690, WIDTH + 20, 180, 0, linear("#A8E6D4", "#6CC4B4")),
        [rect(x, 730, 150, 90, 14, None, 4, stroke="#4DA598") for x in range(25, WIDTH, 200)],
        rect(-10, 676, WIDTH + 20, 26, 0, "panel"),
        rect(-10, FLOOR, WIDTH + 20, 600, 0, linear("#F0C08A", "#C98A50")),
        [line(f"M{1200 + 130 * i} {FLOOR + 4}L{1200 + 220 * i} {HEIGHT}", "#8A5A3A", 4, 0.28) for i in range(-9, 10)],
        rect(-10, FLOOR - 18, WIDTH + 20, 28, 0, "panel"),
        land.bunting(-10, 190, 938, 260, 60, 13),
        land.bunting(1462, 260, 2410, 190, 60, 13),
        group(window(), 1200, 480),
        group(lamp, 780, 380),
        group(lamp, 1620, 380),
        group(picture("fire"), 780, 590, 0.8, -4),
        group(picture("green"), 1800, 510, 1, 3),
        group(picture("light"), 2010, 470, 0.75, -5),
        ellipse(1200, 1100, 680, 170, "pink"),
        ellipse(1200, 1098, 610, 138, None, 8, stroke=WHITE, opacity=0.8),
        ellipse(1200, 1096, 440, 92, "#FFDCEB", 0, opacity=0.7),
        group(bookcase(), 450, 930),
        group(bed(), 1900, 950),
        group(plant(), 720, 920),
        group(plant(), 2280, 1000, 1.3),
        group(plant(), 130, 1000, 1.3),
        group(
            [
                shadow(0, 44, 50),
                circle(0, 0, 46, "light"),
                star(0, 0, 28, "red", 4),
                shine("M-34 -12Q-28 -30 -12 -35", 5),
            ],
            400,
            1130,
        ),
        group([shadow(0, 34, 110, 16), barbell(70, 34)], 2010, 1150),
    ]


def barbell(half, radius, fill="purple"):
    return [
        tube(f"M{-half - 36} 0H{half + 36}", "#CDD3EA", 10, 5),
        mirrored(
            [
                rect(half + 6, -radius * 0.7, 22, radius * 1.4, 8, fill, 5),
                rect(half - 16, -radius, 28, 2 * radius, 10, fill, 5),
            ]
        ),
    ]


def headband(colour):
    return [
        path("M40 -64L72 -78L68 -62L80 -50Z", colour, 4),
        path("M-38 -70Q0 -62 38 -70L48 -56Q0 -47 -48 -56Z", colour, 4),
    ]


def sweat(x, y):
    return path(f"M{x} {y - 16}q20 26 0 28q-20 -2 0 -28Z", "ice", 4)


def trainings():
    dummy = [
        shadow(0, 4, 60),
        tube("M0 0V-120M-66 -130H66", "#C98A50", 14, 5),
        rect(-44, -166, 88, 112, 32, "sand"),
        [circle(0, -110, r, fill, 4) for r, fill in ((30, "red"), (18, WHITE), (7, "red"))],
        circle(0, -196, 36, "sand"),
        line("M-20 -206l12 12m0 -12l-12 12M8 -206l12 12m0 -12l-12 12", width=4),
    ]
    return {
        "Basic": [
            shadow(0, 134, 100),
            tube("M-110 50C-200 -190 200 -190 110 50", "#FF8FB8", 7, 4),
            mirrored(tube("M112 44L98 78", "#FFD84D", 14, 5)),
            group(land.slime("green", land.happy_face, headband("red"), False), 0, 92, 1.6),
            line("M-40 112v12M0 116v14M40 112v12", WHITE, 6),
            sweat(-92, -34),
        ],
        "Middle": [
            mirrored(tube("M84 60Q122 10 84 -52", "#6CC0F8", 20, 7)),
            group(land.slime("ice", land.fierce_face, headband("light")), 0, 124, (1.8, 1.6)),
            group(barbell(130, 58), 0, -62, rotate=-4),
            sweat(-146, 50),
            sweat(146, 70),
        ],
        "High": [
            glow(-70, 30, 140, "#FF8330"),
            group(motifs.flame("orange"), -84, 6, (2.4, 2.5)),
            group(dummy, 108, 126, 1.05, 6),
            star(70, -40, 44, "light", 5, 8, 0.5),
            group(land.slime("fire", land.fierce_face, headband("white")), -84, 126, 1.5),
            group(land.sword(), 28, 34, 1.05, 34),
        ],
    }


def generate():
    write("UI/MyRoom/Backdrop", WIDTH, HEIGHT, interior())
    for name, drawing in trainings().items():
        write_around(f"UI/MyRoom/Training{name}", 440, 330, drawing)
    cushion = [
        shadow(0, 30, 124, 20),
        path("M-116 0C-116 -44 116 -44 116 0C116 52 -116 52 -116 0Z", "purple"),
        ellipse(0, -4, 84, 17, "#E6CCFF", 0, opacity=0.6),
        mirrored(circle(116, 4, 10, "gold", 4)),
    ]
    write_around("UI/MyRoom/Cushion", 270, 110, cushion)
    fall = [
        rect(-100, -200, 200, 380, 40, linear("#9BE4FF", "#5FC4FF", (0.2, 0.85)), 0),
        shine("M-60 -140V20M-14 -60V120M34 -160V-30M68 -20V110", 9, 0.7),
        group(land.cloud(), 0, 170, (0.8, 0.55)),
    ]
    write_around("UI/MyRoom/Waterfall", 300, 410, fall)
