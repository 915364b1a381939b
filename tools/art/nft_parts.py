"""The six layers of a collectible slime: foot, body, eye, mouth, head and accessory, from back to front.

All layers share one canvas and one pivot. They are drawn in the units of svg.SLIME_BODY, and the body
floats LIFT above the ground to leave room for the feet.
"""

import landscape as land
import motifs
from motifs import CLASS_PAINTS
from svg import (
    GRADIENTS,
    INK,
    SLIME_BODY,
    WHITE,
    blob,
    circle,
    ellipse,
    glow,
    group,
    line,
    mirrored,
    mix,
    path,
    polar,
    rect,
    shine,
    sparkle,
    star,
    tube,
    write_around,
)

LIFT = 13
LEGENDARY = 9000
W = 4.5
TONGUE = "#FF8FA8"
THROAT = "#B8324F"


def class_features(number):
    """What a class adds to the silhouette, behind the body. The crown of the head stays free for hats."""
    return (
        mirrored([group(motifs.flame("orange"), 57, -42, 0.42, 52), group(motifs.flame("orange"), 45, -72, 0.56, 30)]),
        mirrored([group(motifs.crystal(), 57, -42, 0.5, 66), group(motifs.crystal(), 46, -70, 0.62, 38)]),
        mirrored(path("M30 -68L44 -98L52 -84L74 -98L62 -62L54 -72L46 -52Z", "orange", W)),
        mirrored([group(motifs.leaf("leaf"), 62, -46, 0.36, 36), group(motifs.leaf("leaf"), 52, -76, 0.48, -6)]),
        mirrored(blob([(42, -72, 13), (54, -58, 13), (61, -41, 11)], "frost", W)),
        mirrored(group(motifs.bat_wing("slate"), 60, -62, 0.56, -14)),
    )[number - 1]


def markings(paint):
    pale, deep = GRADIENTS[paint]
    deep = mix(deep, INK, 0.16)
    return [
        line("M-36 -7Q0 2 36 -7", pale, 4, 0.6),
        [
            circle(x, y, r, deep, 0, opacity=0.5)
            for x, y, r in ((22, -67, 7), (38, -53, 4.5), (5, -73, 4), (-44, -13, 5), (44, -12, 5), (-30, -6, 3))
        ],
        mirrored(
            [
                path("M47 -54L34 -49L52 -43ZM55 -36L42 -32L57 -26Z", deep, 2, stroke=deep, opacity=0.7),
                line("M0 -84V-64M12 -82L10 -69", deep, 5, 0.7),
            ]
        ),
        path("M-40 -3C-38 -42 38 -42 40 -3Q0 9 -40 -3Z", WHITE, 0, opacity=0.5),
        path(
            "M0 -86C22 -86 39 -71 49 -53Q44 -46 38 -56Q34 -64 28 -58Q20 -50 14 -60Q8 -66 4 -56Q0 -46 -6 -58"
            "Q-12 -68 -20 -59Q-28 -52 -34 -58Q-44 -44 -49 -53C-39 -71 -22 -86 0 -86Z",
            deep if paint == "white" else WHITE,
            0,
            opacity=0.6,
        ),
        [
            star(x, y, r, deep if paint == "white" else WHITE, 0, opacity=0.8)
            for x, y, r in ((24, -65, 8), (43, -44, 5), (-42, -11, 6), (38, -9, 6), (4, -70, 4))
        ],
        [
            circle(x, y, r, pale, 1.6, stroke=WHITE, opacity=0.8)
            for x, y, r in ((26, -64, 7), (42, -45, 4), (-38, -9, 6), (-25, -5, 3), (36, -9, 5), (12, -73, 3))
        ],
        path(
            "M-57 -18Q-47 -26 -38 -16T-19 -14T0 -12T19 -14T38 -16T57 -18C54 -1 31 4 0 4C-31 4 -54 -1 -57 -18Z",
            deep,
            0,
            opacity=0.6,
        ),
    ]


def jelly(paint, marking):
    return [
        path(SLIME_BODY, paint, 0),
        marking,
        path(SLIME_BODY, None, 5),
        shine("M-39 -53C-34 -64 -26 -71 -17 -74", 7),
        mirrored(ellipse(38, -23, 8.5, 5, "#FF8FA8", 0, opacity=0.8)),
    ]


def legendary_body(number):
    paint = CLASS_PAINTS[number - 1]
    fan = (
        motifs.flame("orange"),
        motifs.crystal(),
        group(motifs.bolt("orange"), rotate=180),
        group(motifs.leaf("leaf"), rotate=-45),
    )
    if number <= len(fan):
        back = [group(fan[number - 1], *polar(60, angle, 0, -40), 0.58, angle) for angle in (94, 66, 38)]
    elif number == 5:
        back = [group(motifs.wing("light"), 66, -28, 0.45, 30), group(motifs.wing(), 58, -72, 0.68, -14)]
    else:
        back = [group(motifs.bat_wing("red"), 65, -30, 0.45, 16), group(motifs.bat_wing("night"), 56, -74, 0.72, -20)]
    trim = [
        path("M-56 -15Q0 -1 56 -15C50 0 30 4 0 4C-30 4 -50 0 -56 -15Z", "gold", 3),
        path("M0 -72L6 -63L0 -54L-6 -63Z", "gold", 2.5),
    ]
    return [
        glow(0, -62, 90, "#FFE680", 0.9),
        mirrored(back),
        jelly(paint, trim),
        sparkle(-72, -116, 10, "light", 2.5),
        sparkle(76, -120, 7, "light", 2.5),
    ]


def eyes():
    def pair(left, right=None):
        return [group(left, -20, -39), group(right or left, 20, -39)]

    def facing(right):
        return mirrored(group(right, 20, -39))

    plain = [ellipse(0, 0, 7.5, 10.5, INK, 0), circle(-2, -4, 3, WHITE, 0)]
    arch = line("M-8 3Q0 -11 8 3", width=W)
    return [
        pair(plain),
        pair(iris("#5FC4FF")),
        pair(arch),
        pair(plain, line("M8 -6L-6 0L8 5", width=W)),
        [pair(plain), facing(line("M-10 -10L9 -17", width=W))],
        pair([path("M-8 -2H8C8 13 -8 13 -8 -2Z", INK, 0), line("M-10 -3H10", width=4), circle(-2, 3, 2, WHITE, 0)]),
        pair([ellipse(0, 0, 10, 11.5, INK, 0), sparkle(0, 0, 9, "#FFE066")]),
        pair(group(land.heart("red", 12), scale=0.24)),
        [pair(iris("#FF8FC0")), facing(line("M7 -7L14 -11M9 -2L15 -3", width=3))],
        [
            pair([circle(0, 0, 14, WHITE, 0, opacity=0.6), group(plain, scale=0.75), circle(0, 0, 14, None, 3.5)]),
            line("M-6 -41Q0 -45 6 -41", width=3.5),
        ],
        [
            facing([path("M-15 -9H16C17 16 -14 16 -15 -9Z", "night", 3.5)]),
            line("M-42 -48H42", width=4),
            pair(shine("M-7 2L-1 -4M1 3L5 -1", 2.4)),
        ],
        pair([circle(0, 0, 11, WHITE, 3), circle(2.5, 1, 5.5, INK, 0), circle(1, -1, 1.8, WHITE, 0)]),
    ]


def iris(colour):
    return [
        ellipse(0, 0, 9.5, 12, INK, 0),
        ellipse(0, 5, 6, 4.6, colour, 0),
        ellipse(0, 0, 4, 5, INK, 0),
        circle(-3, -5, 3.6, WHITE, 0),
        circle(4, 2, 1.5, WHITE, 0),
    ]


def legendary_eyes(number):
    colour = ("#FFB03A", "#7FE8FF", "#FF9A3C", "#B4F07E", "#FFD84D", "#FF6F91")[number - 1]
    return [
        [group([iris(colour), sparkle(-3, -5, 6.5)], x, -39, 1.06) for x in (-20, 20)],
        mirrored(line("M12 -50Q22 -55 33 -56", width=3.5)),
    ]


def mouths():
    tooth = path("M3 -23L6.5 -14L10 -24Z", WHITE, 2)
    return [
        line("M-8 -24Q0 -14 8 -24", width=4),
        [path("M-9 -26H9C10 -8 -10 -8 -9 -26Z", THROAT, 3.4), ellipse(0, -17, 4.6, 2.8, TONGUE, 0)],
        line("M-12 -24Q-6 -14 0 -24Q6 -14 12 -24", width=3.6),
        ellipse(0, -20, 4.6, 5.6, THROAT, 3.2),
        [mirrored(tooth), line("M-13 -26Q0 -19 13 -26", width=3.6)],
        [path("M-2 -21V-15C-2 -7 9 -7 9 -15V-23Z", TONGUE, 2.8), line("M-11 -25Q0 -17 12 -25", width=3.6)],
        [path("M-14 -26H14C12 -9 -12 -9 -14 -26Z", WHITE, 3.2), line("M-5 -25V-15M5 -25V-15", width=2)],
        line("M-8 -20Q4 -16 11 -26", width=4),
        [rect(-6, -22, 12, 10, 2, WHITE, 2.4), line("M0 -22V-13", width=2), line("M-12 -25Q0 -19 12 -25", width=3.6)],
        mirrored(path("M0 -25C8 -32 13 -19 23 -25C21 -12 6 -13 0 -21Z", "bark", 2.6)),
    ]


def feet():
    """Drawn on the ground line; the body hides what lies above y = -12."""

    def both(right):
        return mirrored(group(right, 30, 0))

    shoe = "M-15 -2V-20H6Q26 -16 25 -2Z"
    return [
        both(ellipse(0, -9, 16, 10, "pink", 4)),
        both([path(shoe, "red", 4), rect(-17, -4, 44, 6, 3, WHITE, 3), shine("M13 -12L17 -9", 3)]),
        both([ellipse(2, -9, 19, 11, "white", 4), line("M2 1V-4M11 0L10 -5", width=3)]),
        both([path("M-10 -20H8L32 -3Q24 3 17 -1Q10 5 3 0Q-6 4 -14 0Z", "orange", 4)]),
        both([path(shoe, "wood", 4), line("M-15 0H25", width=5), rect(4, -13, 8, 7, 2, "gold", 2)]),
        both([circle(0, -11, 13, "slate", 4), circle(0, -10, 6.5, "light", 2.5)]),
        both([path("M-14 0V-20H8Q22 -8 32 -20Q36 0 12 0Z", "teal", 4), circle(33, -22, 4.5, "gold", 3)]),
        both([path("M-15 0V-20H8Q26 -14 28 0Z", "steel", 4), line("M6 -12Q2 -6 4 0M16 -11Q12 -6 14 0", width=2.5)]),
        [mirrored([tube("M44 -18Q52 0 64 -8", "#FF9CC4", 9, 4), tube("M18 -18Q16 2 32 -3", "#FF9CC4", 9, 4)])],
        [
            path("M-66 -12Q0 -22 66 -12Q66 -4 56 -4H-56Q-66 -4 -66 -12Z", "ice", 4),
            mirrored(circle(40, -2, 6, "light", 3.5)),
        ],
    ]


def pedestals():
    """What a legendary slime floats on, in the picture only."""
    return [
        blob([(x, -12 - abs(x) / 12, 15) for x in range(-60, 61, 20)], "frost", 4),
        [ellipse(0, -10, 74, 15, "gold", 4), ellipse(0, -12, 62, 9, "light", 0)],
        mirrored(
            [
                group(path("M0 0Q18 -22 44 0Q18 16 0 0Z", "pink", 4), x, y, rotate=turn)
                for x, y, turn in ((34, -14, -18), (22, -9, 6), (-2, -10, 16))
            ]
        ),
        [ellipse(0, -10, 74, 15, "night", 4), ellipse(0, -10, 65, 10, None, 2.5, stroke="#D7A8FF")],
    ]


def heads():
    """Drawn around the top of the body."""
    return [
        [path("M0 4C-16 0 -24 -8 -24 -19C-10 -21 0 -12 0 4Z", "green", 4), land.sprout()],
        [
            group(
                [
                    mirrored(path("M0 0L24 -16Q32 0 24 16Z", "red", 4)),
                    circle(0, 0, 7.5, "red", 4),
                    shine("M-22 -7V0", 3),
                ],
                10,
                0,
                rotate=14,
            )
        ],
        [
            path("M-26 8Q-16 -30 6 -50Q22 -56 32 -40Q18 -42 16 -32L26 8Z", "blue", W),
            ellipse(0, 10, 42, 9, "blue", W),
            path("M-24 2Q0 10 24 2L22 -6Q0 1 -21 -6Z", "gold", 3),
            star(0, -22, 8, "light", 0),
        ],
        [
            ellipse(0, 11, 48, 11, "sand", W),
            path("M-26 8C-28 -30 28 -30 26 8Q0 16 -26 8Z", "sand", W),
            path("M-26 7Q0 15 26 7L25 -2Q0 5 -25 -2Z", "red", 3),
            shine("M-15 -9Q-12 -15 -6 -16", 3.5),
        ],
        [
            path("M-19 6L-23 -36Q0 -43 23 -36L19 6Z", "slate", W),
            rect(-20, -9, 40, 11, 0, "pink", 3),
            rect(-34, 2, 68, 10, 5, "slate", W),
            shine("M-14 -31L-13 -17", 3.5, 0.5),
        ],
        [
            mirrored(
                [group([ellipse(0, -22, 10, 27, "white", W), ellipse(0, -20, 4, 17, "pink", 0)], 14, 6, rotate=12)]
            ),
            tube("M-27 12Q0 -6 27 12", "#FF9CC4", 5, 3.5),
        ],
        [
            mirrored(path("M24 6C46 4 50 -14 42 -32C38 -18 32 -12 20 -10Z", "panel", 4)),
            path("M-32 14C-32 -28 32 -28 32 14Z", "steel", W),
            rect(-36, 8, 72, 11, 5, "wood", 4),
            [circle(x, 13.5, 2, "#FFE066", 0) for x in (-24, -8, 8, 24)],
            shine("M-19 -2Q-16 -9 -9 -11", 4),
        ],
        [
            path("M-44 14C-44 -40 44 -40 44 14Q0 24 -44 14Z", "red", W),
            [circle(x, y, r, WHITE, 0) for x, y, r in ((-22, 0, 8), (6, -13, 7), (26, 5, 6), (1, 9, 4))],
        ],
        [
            blob([(-20, -20, 14), (0, -28, 17), (20, -20, 14), (0, -10, 16)], "white", W),
            rect(-23, -8, 46, 19, 4, "white", W),
            line("M-9 -8V-17M9 -8V-17", width=3, opacity=0.3),
        ],
        [
            group(
                [
                    path("M-20 8L0 -42L20 8Q0 16 -20 8Z", "teal", W),
                    line("M-12 -4L9 -13M-6 8L14 0", WHITE, 4),
                    circle(0, -43, 7, "pink", 4),
                ],
                4,
                2,
                rotate=10,
            )
        ],
        [
            [blob([(*polar(7, 72 * i, x, y), 5) for i in range(5)], paint, 3), circle(x, y, 4, "#FFC531", 0)]
            for x, y, paint in ((-31, 14, "pink"), (31, 14, "pink"), (-12, 3, WHITE), (12, 3, "purple"))
        ],
        [
            path("M-46 12Q-34 -4 -26 -18Q0 -40 26 -18Q34 -4 46 12Q0 2 -46 12Z", "night", W),
            line("M-36 6Q0 -2 36 6", "#FFD84D", 3),
            group(land.heart(WHITE, 0), 0, -14, 0.2),
        ],
    ]


def legendary_head(number):
    band = path("M-30 12L-34 -8L-16 0L0 -14L16 0L34 -8L30 12Q0 5 -30 12Z", "gold", 4)
    return (
        [group(motifs.flame("red"), 0, -24, 0.62), band, circle(0, 0, 4.5, "red", 2.5)],
        [
            [group(motifs.crystal(), x, y, s, x) for x, y, s in ((-20, -12, 0.44), (20, -12, 0.44), (0, -22, 0.62))],
            band,
            circle(0, 0, 4.5, "ice", 2.5),
        ],
        [group(motifs.bolt(), 0, -30, 0.52), band, circle(0, 0, 4.5, "blue", 2.5)],
        [
            mirrored(
                [tube("M14 4Q30 -14 26 -40M25 -16Q38 -18 42 -30", "#DDA263", 5, 3.5), circle(26, -42, 6, "pink", 3)]
            ),
            band,
            circle(0, 0, 4.5, "green", 2.5),
        ],
        [group(motifs.halo(), 0, -32, 0.9), band, circle(0, 0, 4.5, "pink", 2.5)],
        [
            mirrored(path("M12 4C18 -12 32 -14 26 -44C50 -26 46 0 28 10Z", "red", 4)),
            band,
            circle(0, 0, 4.5, "purple", 2.5),
        ],
    )[number - 1]


def staff(top):
    return group([tube("M0 30V-34", "#DDA263", 5, 3.5), group(top, 0, -46, 0.42)], 66, -24, rotate=10)


def accessories():
    return [
        group([mirrored(path("M0 0L17 -9Q21 0 17 9Z", "blue", 3.5)), circle(0, 0, 5, "blue", 3.5)], 0, 0),
        group(land.sword(), 66, -40, 0.58, 14),
        group(land.shield("red", "gold"), 54, -16, 0.52, 6),
        staff(star(0, 0, 44, "light", 10)),
        [
            line("M56 -14Q74 -46 70 -84", width=2.5),
            path("M66 -78L70 -86L75 -78Z", "pink", 3),
            ellipse(70, -104, 17, 20, "pink", 4),
            shine("M61 -108Q62 -115 68 -117", 3.5),
        ],
        [
            path("M30 -4L50 -2L52 12L36 11Z", "red", 3.5),
            path("M-55 -15Q0 0 55 -15Q57 -6 50 -2Q0 13 -50 -2Q-57 -6 -55 -15Z", "red", 3.5),
            line("M-34 -6L-36 -1M-12 -3V2M12 -3V2M34 -6L36 -1", WHITE, 3.5),
        ],
        group(
            [
                tube("M0 32V-20", WHITE, 4, 3),
                circle(0, -34, 18, "pink", 4),
                group(motifs.spiral(14, 2, WHITE, 3), 0, -34),
            ],
            64,
            -24,
            rotate=12,
        ),
        [
            line("M-52 -13Q0 3 52 -13", INK, 8),
            line("M-52 -13Q0 3 52 -13", "#E8456B", 3),
            circle(0, 1, 8.5, "gold", 3.5),
            line("M0 4V8M-6 0H6", width=2),
        ],
        group(
            [rect(-17, -21, 34, 42, 4, "teal", 4), line("M-10 -20V20", width=3), star(3, 0, 9, "light", 2)],
            58,
            -16,
            rotate=12,
        ),
        group(
            [tube("M0 32V-26", "#DDA263", 5, 3.5), rect(-20, -48, 40, 25, 7, "rock", 4), shine("M-13 -41H0", 3.5)],
            62,
            -22,
            rotate=12,
        ),
        group(
            [
                ellipse(0, 0, 15, 13, "light", 4),
                path("M-14 -4L-22 -1L-14 3Z", "orange", 2.5),
                circle(-6, -3, 2.2, INK, 0),
                line("M2 0Q6 7 11 0M0 -13L2 -19", width=2.5),
            ],
            68,
            0,
        ),
        group(
            [
                line("M0 36Q4 10 0 -20", "#2E8F4E", 5),
                blob([(*polar(13, 45 * i, 0, -30), 6) for i in range(8)], "light", 3.5),
                circle(0, -30, 9, "bark", 3),
            ],
            64,
            -28,
            rotate=10,
        ),
    ]


def legendary_accessory(number):
    return group(
        [
            tube("M0 32V-24", "#FFD84D", 5, 3.5),
            circle(0, -40, 21, "gold", 4),
            circle(0, -40, 16, "panel", 2),
            group(motifs.class_emblem(number), 0, -40, 0.29),
        ],
        61,
        -20,
        rotate=9,
    )


def numbered(drawings, first=1):
    return dict(enumerate(drawings, first))


def legendary(draw):
    return {LEGENDARY + number: draw(number) for number in range(1, 7)}


def layers():
    """{folder and prefix: {id: drawing}}, from back to front."""
    bodies = {
        1000 * number + variant: [class_features(number), jelly(paint, marking)]
        for number, paint in enumerate(CLASS_PAINTS, 1)
        for variant, marking in enumerate(markings(paint), 1)
    }

    # Only the sample slime of the art test scene wears these.
    sample_eye, sample_head = {9201: eyes()[6]}, {42: heads()[2]}

    def raised(drawings, height=LIFT):
        return {part_id: group(drawing, y=-height) for part_id, drawing in drawings.items()}

    return {
        "05_Foot/foot": numbered(feet()) | numbered(pedestals(), 9200),
        "04_Body/body": raised(bodies | legendary(legendary_body)),
        "02_Eye/eye": raised(numbered(eyes()) | legendary(legendary_eyes) | sample_eye),
        "03_Mouth/mouth": raised(numbered(mouths())),
        "01_Head/head": raised(numbered(heads()) | legendary(legendary_head) | sample_head, LIFT + 86),
        "00_Acc/acc": raised(numbered(accessories()) | legendary(legendary_accessory)),
    }


def dressed(foot, body, eye, mouth, head, acc):
    """A whole slime standing on the origin, for illustrations. An id of 0 leaves that layer out."""
    return [drawings.get(part_id) for drawings, part_id in zip(layers().values(), (foot, body, eye, mouth, head, acc))]


def generate():
    for prefix, drawings in layers().items():
        for part_id, drawing in drawings.items():
            write_around(f"NFTSlime/Parts/{prefix}{part_id:04d}", 320, 320, drawing, origin=(160, 288), scale=1.6)
