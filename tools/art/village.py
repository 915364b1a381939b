"""The slime village behind the lobby, and the props that move in it."""

import landscape as land
from landscape import HEIGHT, WIDTH
from svg import (
    INK,
    WHITE,
    blob,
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
    slime_face,
    sparkle,
    tube,
    write,
    write_around,
)

ROAD = linear("#FBE6B4", "#F0CB8C")


def window(x, y, r=22):
    return [circle(x, y, r, "sky", 5), line(f"M{x - r} {y}h{2 * r}M{x} {y - r}v{2 * r}", width=4)]


def door(width=64, height=92):
    r = width / 2
    return [
        path(f"M{-r} 0V{r - height}A{r} {r} 0 0 1 {r} {r - height}V0Z", "wood", 5),
        line(f"M{-r / 3:.0f} -4V{8 - height}M{r / 3:.0f} -4V{8 - height}", INK, 3, 0.25),
        circle(r / 2, -height * 0.42, 4.5, "gold", 2.5),
        rect(-r - 12, -4, width + 24, 14, 7, "rock", 5),
    ]


def mushroom_house(cap):
    spots = ((-92, -188, 24), (-14, -246, 28), (76, -208, 21), (4, -176, 14), (124, -168, 12))
    return [
        shadow(0, 4, 150),
        rect(60, -300, 38, 80, 6, "rock"),
        rect(52, -312, 54, 20, 8, "rock"),
        path("M-104 0Q-122 -80 -92 -160H92Q122 -80 104 0Q0 16 -104 0Z", "panel"),
        path("M-101 -130H101L105 -106Q0 -92 -105 -106Z", INK, 0, opacity=0.12),
        path("M-164 -146C-164 -340 164 -340 164 -146Q0 -100 -164 -146Z", cap),
        [circle(x, y, r, WHITE, 0, opacity=0.92) for x, y, r in spots],
        shine("M-112 -228Q-94 -256 -64 -268", 9, 0.6),
        group(door(), y=4),
        window(-70, -62, 19),
        window(70, -62, 19),
    ]


def jelly_house(fill):
    """A dome in the shape of a slime: windows for eyes, a door for a mouth."""
    return [
        shadow(0, 4, 170),
        group(land.sprout(), 0, -228, 1.5),
        path(
            "M0 -230C92 -230 156 -134 156 -64C156 -6 92 8 0 8C-92 8 -156 -6 -156 -64C-156 -134 -92 -230 0 -230Z", fill
        ),
        shine("M-104 -142Q-84 -186 -40 -202", 14),
        window(-58, -122, 27),
        window(58, -122, 27),
        mirrored(ellipse(102, -72, 22, 12, "#FF8FA8", 0, opacity=0.85)),
        group(door(70, 84), y=6),
    ]


def windmill():
    return [
        shadow(0, 4, 120),
        path("M-92 0L-60 -250H60L92 0Q0 18 -92 0Z", "panel"),
        line("M-60 -60h26M36 -110h28M-48 -170h24M44 -40h26", "#E2B97C", 7),
        path("M-82 -240Q-60 -330 0 -356Q60 -330 82 -240Q0 -220 -82 -240Z", "red"),
        shine("M-52 -266Q-42 -302 -18 -322", 7, 0.6),
        group(door(56, 80), y=6),
        window(0, -140),
    ]


def blades():
    sail = [
        rect(2, -184, 54, 140, 8, "white", 5),
        line("M4 -149H54M4 -114H54M4 -79H54M29 -182V-46", "#DDA263", 4),
        tube("M0 0V-190", "#C98A50", 8, 5),
    ]
    return [[group(sail, rotate=90 * i + 20) for i in range(4)], circle(0, 0, 21, "gold"), circle(-5, -6, 5, WHITE, 0)]


def castle():
    edge = {"outline": 4, "stroke": "#7F86C4"}

    def tower(x, height, half):
        return [
            rect(x - half, -height, 2 * half, height, 4, "white", **edge),
            rect(x - 8, 24 - height, 16, 30, 8, "#8FA8EC", 0),
            path(
                f"M{x - half - 12} {-height}Q{x - 10} {-height - 40} {x} {-height - 90}Q{x + 10} {-height - 40} {x + half + 12} {-height}Z",
                linear("#FFD0E4", "#F79AC4"),
                **edge,
            ),
        ]

    return [
        tower(0, 210, 40),
        mirrored(tower(66, 150, 26)),
        rect(-120, -90, 240, 90, 4, "white", **edge),
        mirrored(tower(128, 110, 28)),
        path("M-28 0V-36A28 28 0 0 1 28 -36V0Z", "#8FA8EC", **edge),
    ]


def pond():
    pad = [ellipse(0, 0, 30, 12, "leaf", 4)]
    return [
        ellipse(0, 0, 236, 82, "sand", 5),
        ellipse(0, 2, 212, 66, "ice", 5),
        shine("M-140 -14h70M-50 -32h40M60 30h80", 6, 0.6),
        group(pad, -90, 26),
        group(pad, 110, -14),
        group(land.flower("pink"), 110, 10, 0.9),
        [
            [line(f"M{x} -30v{-h}", "#2E8F4E", 6), rect(x - 7, -56 - h, 14, 36, 7, "bark", 4)]
            for x, h in ((-196, 30), (-172, 50))
        ],
    ]


def lantern():
    return [
        shadow(0, 2, 28),
        tube("M0 0V-150", "#7D76A6", 8, 5),
        glow(0, -176, 70, "#FFF09A"),
        rect(-19, -198, 38, 46, 10, "light", 5),
        path("M-28 -196L0 -222L28 -196Z", "slate", 5),
    ]


def backdrop():
    def on_grass(x, y):
        return ((x - 1200) / 600) ** 2 + ((y - 1090) / 200) ** 2 > 1 and abs(x - 1200) > 280

    road = (
        "M1170 800C1130 860 1240 880 1110 940C800 950 660 1020 660 1090C660 1170 830 1220 1020 1236L940 1460H1460L1380 1236"
        "C1570 1220 1740 1170 1740 1090C1740 1020 1600 956 1310 940C1350 880 1210 860 1230 800Z"
    )
    cobbles = (
        (820, 1060),
        (900, 1150),
        (1010, 1000),
        (1420, 1010),
        (1560, 1080),
        (1480, 1160),
        (1130, 1290),
        (1290, 1350),
        (1230, 900),
        (1100, 1400),
    )
    return [
        land.sky("#62C0FF", "#E8FAFF", 760),
        land.sun(330, 250),
        land.rainbow(1200, 860, 560, 22),
        land.clouds([(760, 230, 0.9), (1640, 160, 0.8), (2200, 330, 1.1), (100, 480, 0.8)]),
        [group(land.mountain(), x, 800, s) for x, s in ((200, 0.9), (760, 0.8), (1660, 0.95), (2180, 1.1))],
        land.ridge([720, 700, 770, 680, 760, 720, 700], linear("#A9E6B0", "#5DBB84")),
        group(castle(), 1200, 704, 0.9),
        [
            group(land.far_tree("#5DBB84"), x, y, 0.9)
            for x, y in (
                (1000, 745),
                (940, 775),
                (1400, 745),
                (1470, 770),
                (1990, 740),
                (2060, 735),
                (120, 740),
                (1720, 770),
            )
        ],
        land.ridge([790, 740, 810, 800, 810, 780, 760], linear("#BDF084", "#58B04C")),
        path(road, ROAD, 8, stroke="#DDB272"),
        group(
            [circle(0, 0, 300, None, 16, stroke="#FFF6DC", opacity=0.8), circle(0, 0, 230, "#FFF6DC", 0, opacity=0.45)],
            1200,
            1090,
            (1, 0.3),
        ),
        [
            [
                ellipse(x, y, 26, 10, "#DDB272", 0, opacity=0.6),
                ellipse(x + 40, y + 14, 15, 6, "#DDB272", 0, opacity=0.6),
            ]
            for x, y in cobbles
        ],
        land.meadow(8, (20, 860, 2380, 1430), 130, 70, on_grass),
        group(windmill(), 520, 800),
        group(land.tree("pink"), 710, 830, 0.85),
        group(land.tree(), 1700, 830, 0.85),
        group(land.tree("leaf"), 2090, 850, 1.1),
        group(land.tree(), 300, 850, 1.05),
        group(jelly_house("ice"), 1500, 900, 0.82),
        group(mushroom_house("purple"), 890, 900, 0.8),
        group(land.fence(4), 590, 900, 0.8),
        group(land.fence(4), 2060, 960, 0.9),
        group(mushroom_house("red"), 1880, 1010, 1.12),
        group(jelly_house("light"), 440, 1060, 1.05),
        land.bunting(1130, 800, 1290, 800, 14, 5, 0.6),
        [
            group(lantern(), x, y, s)
            for x, y, s in ((700, 1040, 0.9), (1680, 1020, 0.9), (1130, 910, 0.76), (1290, 910, 0.76))
        ],
        group(pond(), 1930, 1210),
        group(land.tree(fruit="red"), 130, 1180, 1.7),
        group(land.tree("pink"), 2290, 1160, 1.7),
        group(land.bush(berries="pink"), 330, 1260, 1.3),
        group(land.bush(berries="light"), 2220, 1340, 1.4),
        group(land.bush(), 640, 1400, 1.3),
        group(land.toadstool(), 560, 1220),
        group(land.toadstool("orange"), 615, 1236, 0.7),
    ]


def balloon():
    """Around the middle of its envelope."""

    def gore(half):
        return f"M0 -130C{half * 1.45} -130 {half * 1.2} 30 {half * 0.36} 96H{-half * 0.36}C{-half * 1.2} 30 {-half * 1.45} -130 0 -130Z"

    return [
        line("M-34 100L-36 176M34 100L36 176", width=4),
        group(land.slime("pink", land.happy_face, grounded=False), 0, 178, 0.55),
        path(gore(112), "fire"),
        path(gore(72), "panel", 4),
        path(gore(28), "fire", 4),
        shine("M-88 -52Q-82 -86 -56 -104", 8),
        rect(-46, 90, 92, 18, 8, "gold", 5),
        path("M-42 176H42L34 222H-34Z", "wood", 5),
        line("M-36 200H36M-14 182V220M14 182V220", INK, 3, 0.3),
        rect(-48, 170, 96, 14, 7, "sand", 5),
    ]


def butterfly(fill):
    return [
        mirrored(
            [
                path("M2 2C30 0 34 30 16 28Q4 26 2 2Z", fill, 3.5),
                path("M2 0C6 -36 44 -36 38 -12Q32 4 2 0Z", fill, 3.5),
                circle(24, -15, 5, WHITE, 0),
                line("M1 -14Q3 -25 9 -28", width=2.5),
            ]
        ),
        line("M0 -12V16", width=7),
    ]


def bird():
    return [
        path("M-24 -2L-50 -14L-42 12Z", "ice", 4),
        path("M22 -8L40 -1L22 6Z", "orange", 4),
        ellipse(0, 0, 30, 22, "white", 4),
        path("M-14 0Q-26 -30 -10 -36Q8 -22 6 0Z", "ice", 4),
        circle(16, -6, 3.5, INK, 0),
    ]


def generate():
    write("Lobby/Backdrop", WIDTH, HEIGHT, backdrop())
    write_around("Lobby/WindmillBlades", 410, 410, blades())
    write_around("Lobby/Balloon", 250, 370, group(balloon(), y=-46))
    write_around("Lobby/Bird", 110, 84, bird())
    write_around("Lobby/Smoke", 90, 80, blob([(-18, 8, 20), (16, 10, 22), (0, -12, 23)], "white", 0))
    write_around(
        "Lobby/FlagPole",
        40,
        240,
        [tube("M0 0V-206", "#DDA263", 8, 5), circle(0, -214, 11, "gold", 5)],
        origin=(20, 228),
    )
    for name, fill in (("Red", "fire"), ("Blue", "ice"), ("Yellow", "light")):
        write_around(f"Lobby/Butterfly{name}", 90, 72, butterfly(fill))
        flag = [path("M0 -34Q30 -46 60 -32T120 -30L100 2L120 34Q90 46 60 32T0 34Z", fill, 5), sparkle(46, 0, 18)]
        write_around(f"Lobby/Flag{name}", 132, 96, flag, origin=(4, 48))
    villagers = {
        "Red": ("fire", land.happy_face),
        "Blue": ("ice", slime_face),
        "Yellow": ("light", land.happy_face),
        "Green": ("green", slime_face),
        "Pink": ("pink", slime_face),
    }
    for name, (fill, face) in villagers.items():
        write_around(f"Lobby/Villager{name}", 170, 190, land.slime(fill, face), origin=(85, 164), scale=1.3)
