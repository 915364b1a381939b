"""Badges of the arena: tiers, classes, grades, places and the emblems of a result."""

import emblems
import landscape as land
import motifs
from svg import (
    BLUSH,
    GRADIENTS,
    INK,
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
    polar,
    polygon,
    rect,
    shine,
    slime_face,
    sparkle,
    star,
    tube,
    write,
    write_around,
)

BRONZE = linear("#F5B784", "#B5642F")
PLATINUM = linear("#E6FFF8", "#56C9BC")
GRADES = (("Normal", "green"), ("Rare", "ice"), ("Unique", "purple"), ("Legendary", "gold"))


def crest(rim, field, emblem):
    return [group(land.shield(field, rim), scale=1.35), emblem]


def wings(fill, pairs=1):
    return mirrored(
        [pairs > 1 and group(motifs.wing(fill), 66, 26, 0.62, 36), group(motifs.wing(fill), 66, -18, 0.8, -6)]
    )


def chevrons(colour, count):
    return [tube(f"M-18 {y}L0 {y + 13}L18 {y}", colour, 7, 4) for y in range(-11 * count + 6, 11 * count - 4, 22)]


def tiers():
    """{name: (badge, paint of its plate)}"""
    pebble = [
        path("M-58 -20L-30 -56L28 -60L62 -18L54 40L6 62L-48 44Z", "rock", 8),
        shine("M-44 -18L-24 -42L0 -44", 7, 0.6),
        line("M28 -58L22 -36L32 -26M-46 42L-30 30", width=4),
        group(slime_face(), 2, 34, 0.85),
    ]
    gold_star = star(0, 0, 28, "light", 5)
    return {
        "Stone": (group(pebble, scale=1.3), "rock"),
        "Iron": (group(crest("slate", "rock", chevrons("#EEF3FF", 1)), scale=1.25), "slate"),
        "Bronze": (group(crest(BRONZE, "bark", chevrons("#FFD2A8", 2)), scale=1.25), BRONZE),
        "Silver": ([wings("steel"), crest("steel", "rock", star(0, 0, 28, "white", 5))], "steel"),
        "Gold": ([wings("gold"), crest("gold", "orange", gold_star)], "gold"),
        "Platinum": ([wings(PLATINUM, 2), crest(PLATINUM, "teal", sparkle(0, 0, 34, WHITE, 5))], "teal"),
        "Diamond": (
            [
                wings("frost", 2),
                group(motifs.crystal(), 0, -68, 0.6),
                crest("frost", "blue", emblems.gem(0, 0, 0.62, fill="ice")),
            ],
            "ice",
        ),
        "Challenger": (
            [
                wings("purple", 2),
                group(land.crossed_swords(), 0, -10, 1.55),
                crest("gold", "purple", group(motifs.bolt(), scale=0.65)),
            ],
            "purple",
        ),
        "Master": (
            [
                glow(0, 0, 112, "#FFE066"),
                wings("gold", 2),
                crest("gold", "red", emblems.gem(0, 4, 0.58, fill="light")),
                group(land.crown(), 0, -50, 1.05),
                sparkle(-72, -80, 14, WHITE, 3),
                sparkle(76, 78, 12, WHITE, 3),
            ],
            "red",
        ),
    }


def plate(fill):
    return [circle(0, 0, 112, fill), circle(0, 0, 96, "night", 5), land.rays(0, 0, 92, opacity=0.1)]


def disc(fill, emblem):
    return [circle(0, 0, 57, fill), circle(0, 0, 46, WHITE, 0, opacity=0.45), group(emblem, scale=0.76)]


def grade_badge(stars, fill):
    places = {
        1: [(0, 0)],
        2: [(-18, 0), (18, 0)],
        3: [(-19, 12), (19, 12), (0, -18)],
        4: [(0, -23), (-23, 0), (23, 0), (0, 23)],
    }[stars]
    return [
        polygon([polar(59, 60 * i) for i in range(6)], fill),
        shine("M-41 -4V-23L-22 -35", 5, 0.6),
        [star(x, y, (32, 22, 19, 17)[stars - 1], "light" if stars < 4 else WHITE, 4) for x, y in places],
    ]


def grade_background(stars, fill):
    pale, deep = GRADIENTS[fill]
    twinkles = ((-120, -116, 16), (122, -96, 12), (-128, 30, 10), (96, -130, 8), (130, 60, 12), (-84, -134, 8))
    return [
        rect(-160, -160, 320, 320, 36, linear(mix(pale, deep, 0.4), mix(pale, WHITE, 0.65)), 0),
        glow(0, 10, 156, WHITE, 0.7),
        stars > 2 and land.rays(0, 0, 156, opacity=0.3),
        [sparkle(*twinkle) for twinkle in twinkles[: 2 * stars - 2]],
        ellipse(0, 128, 116, 20, deep, 0, opacity=0.3),
    ]


def medal(fill):
    return [
        mirrored(path("M4 20L30 10L46 56L28 52L18 66Z", "red", 5)),
        star(0, -10, 52, fill, 5, 12, 0.86),
        circle(0, -10, 34, WHITE, 0, opacity=0.35),
    ]


def ribbon(fill):
    return [
        mirrored(path("M170 96H286L260 134L286 172H170Z", mix(GRADIENTS[fill][1], INK, 0.25))),
        path("M-220 76Q0 50 220 76V156Q0 130 -220 156Z", fill),
        shine("M-198 90Q-130 82 -70 80", 7, 0.5),
    ]


def sad_face():
    return [
        mirrored(
            [
                line("M11 -44Q20 -38 30 -40", width=5),
                tube("M22 -33V-8", "#D6F5FF", 7, 0),
                ellipse(39, -24, 8, 5, BLUSH, 0, opacity=0.5),
            ]
        ),
        line("M-10 -17Q-5 -26 0 -21Q5 -26 10 -17", width=4),
    ]


def results():
    plaster = group([rect(-17, -7, 34, 14, 6, "sand", 3), rect(-5, -7, 10, 14, 0, WHITE, 2)], 24, -66, rotate=35)
    return {
        "Win": [
            glow(0, -10, 196, "#FFE066"),
            land.rays(0, -10, 190, 14, "#FFF09A", 0.5),
            mirrored(group(motifs.wing(), 160, -20, 1.8)),
            group(motifs.laurel("gold"), 0, -34, 1.25),
            group(land.slime("green", land.happy_face, group(land.crown(), 0, -78, 0.9), False), 0, 72, 1.8),
            ribbon("red"),
            [
                star(x, y, r, "light", 5)
                for x, y, r in ((-140, -150, 22), (150, -144, 17), (-250, 30, 14), (256, 24, 16))
            ],
        ],
        "Lose": [
            [
                line(f"M{x} {y}l-7 22", "#9BE4FF", 7)
                for x, y in ((-110, -90), (-130, -30), (116, -88), (140, -30), (-70, -96), (80, -100))
            ],
            group(land.cloud("rock", 12), 0, -136, 0.62),
            group(
                [tube("M0 60V-90", "#DDA263", 7, 5), path("M4 -90Q34 -100 66 -84V-34Q34 -50 4 -40Z", "white", 5)],
                140,
                30,
                rotate=16,
            ),
            group(land.slime("ice", sad_face, plaster, False), 0, 72, (2, 1.6)),
            ribbon("slate"),
        ],
        "Draw": [
            glow(0, -10, 190, "#D7A8FF", 0.7),
            group(land.crossed_swords(), 0, -70, 1.8),
            group(land.slime("ice", land.fierce_face, grounded=False), -104, 74, 1.4, 5),
            group(land.slime("fire", land.fierce_face, grounded=False), 104, 74, 1.4, -5),
            ribbon("purple"),
        ],
    }


def generate():
    for name, (badge, paint) in tiers().items():
        write_around(f"UI/Arena/Tier/{name}", 240, 240, badge)
        write_around(f"UI/Arena/TierPlate/{name}", 240, 240, plate(paint))
    for number, paint in enumerate(motifs.CLASS_PAINTS, 1):
        write_around(f"UI/Arena/Class/{number}", 128, 128, disc(paint, motifs.class_emblem(number)))
    write_around("UI/Arena/Class/0", 128, 128, disc("pink", star(0, 2, 50)))
    for stars, (name, paint) in enumerate(GRADES, 1):
        write_around(f"UI/Arena/Grade/{name}", 128, 128, grade_badge(stars, paint))
        write_around(f"UI/Arena/GradeBackground/{name}", 320, 320, grade_background(stars, paint))
        write(
            f"UI/Arena/GradeFrame/{name}",
            160,
            160,
            [
                rect(10, 10, 140, 140, 28, None, 20),
                rect(10, 10, 140, 140, 28, None, 10, stroke=paint),
                shine("M10 38Q10 10 38 10", 4),
            ],
            slice=(48, 48, 48, 48),
        )
    # The ranking writes the position over the medal, so the medals carry no digit of their own.
    for name, paint in (("1", "gold"), ("2", "steel"), ("3", BRONZE), ("Other", "purple")):
        write_around(f"UI/Arena/Place/{name}", 128, 144, medal(paint))
    write_around("UI/Arena/Mvp", 128, 128, [group(motifs.laurel("gold"), 0, 2, 0.48), group(land.crown(), 0, 18, 1.05)])
    write_around("UI/Arena/Ace", 128, 128, [group(motifs.laurel("steel"), 0, 2, 0.48), star(0, -6, 38, "ice", 5)])
    write_around(
        "UI/Arena/Versus",
        280,
        240,
        [
            star(0, 0, 114, "fire", 6, 10, 0.72),
            star(0, 0, 88, "light", 0, 10, 0.72),
            tube("M-62 -36L-38 36L-12 -36", WHITE, 18, 7),
            tube("M58 -28C20 -54 0 -12 36 0C74 12 52 54 14 28", WHITE, 18, 7),
        ],
    )
    for name, emblem in results().items():
        write_around(f"UI/Arena/Result/{name}", 600, 420, emblem)
