"""Skills, shots and statuses of the arena. What flies points to the right."""

import landscape as land
import motifs
from motifs import orb, streak
from svg import (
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
    radial,
    rect,
    shine,
    sparkle,
    star,
    tube,
    write_around,
)


def ring_of(drawing, radius, count, scale=1, start=0):
    return [
        group(drawing, *polar(radius, start + 360 * i / count), scale, start + 360 * i / count) for i in range(count)
    ]


def bubble(radius, colour):
    return [
        circle(0, 0, radius, radial(colour, colour, (0.08, 0.6)), 0),
        circle(0, 0, radius, None, 5, stroke=mix(colour, WHITE, 0.6)),
        group(shine("M-78 -30Q-68 -64 -34 -78", 8), scale=radius / 100),
    ]


def mallet():
    return [
        star(44, 56, 66, "light", 5, 9, 0.6),
        group(
            [
                tube("M0 0V120", "#DDA263", 14),
                rect(-62, -36, 124, 72, 20, "red"),
                mirrored(rect(44, -42, 24, 84, 11, "gold")),
                shine("M-32 -20H10"),
            ],
            30,
            -14,
            rotate=62,
        ),
    ]


def claws():
    slash = path("M50 -100Q30 30 -56 100Q-6 10 50 -100Z", linear(WHITE, "#FF9CC4"), 5)
    return [glow(0, 0, 115, "#FF6FA5", 0.6), [group(slash, d, d * 0.3, 1 - abs(d) / 260) for d in (-48, 0, 48)]]


def fireball():
    return [
        glow(30, 0, 95, "#FFC46B"),
        group(motifs.flame(), -6, 0, (1.35, 2), -90),
        circle(44, 0, 20, "#FFF9D0", 0),
        circle(-96, 44, 8, "orange", 4),
        circle(-76, -56, 6, "orange", 4),
    ]


def icicles():
    return [
        group([streak("#D6F5FF", 110, 14), group(motifs.crystal(), rotate=90)], x, y, s)
        for x, y, s in ((-6, -56, 0.8), (-6, 56, 0.8), (40, 0, 1.3))
    ]


def spark_ball():
    return [glow(0, 0, 120, "#FFF09A"), ring_of(motifs.bolt(), 80, 6, 0.56, 15), orb("light", 48), sparkle(4, 4, 30)]


def leaf_whirl():
    return [
        glow(0, 0, 115, "#B4F07E", 0.6),
        motifs.spiral(70, 2, WHITE, 8),
        ring_of(group(motifs.leaf(), rotate=30), 74, 5, 0.66),
    ]


def healing_heart():
    return [
        glow(0, 0, 120, "#FFC2DC"),
        group(land.heart("pink", 4), 0, 4, 1.9),
        group(motifs.plus(WHITE), 0, 2, 0.62),
        sparkle(84, -72, 20),
        sparkle(-78, 60, 16),
    ]


def potion():
    flask = "M-18 -70V-36C-84 -10 -70 84 0 84C70 84 84 -10 18 -36V-70Z"
    return [
        glow(0, 10, 115, "#8CF5DC"),
        rect(-15, -98, 30, 30, 7, "wood"),
        path(flask, "frost", 0),
        path("M-58 10Q-28 -4 0 10T58 10C68 50 40 84 0 84C-40 84 -68 50 -58 10Z", "teal", 0),
        path(flask, None),
        rect(-27, -78, 54, 16, 8, "frost"),
        group(motifs.plus(WHITE), 0, 44, 0.5),
        shine("M-44 4Q-38 -12 -26 -18", 7),
        sparkle(76, -50, 20),
        sparkle(-72, -56, 14),
    ]


def healing_rain():
    puffs = "M-66 -8C-108 -8 -108 -62 -66 -60C-62 -100 -14 -108 4 -80C30 -104 70 -86 66 -60C108 -62 108 -8 66 -8Z"
    return [
        [group(motifs.plus(), x, y, s) for x, y, s in ((-62, 34, 0.5), (0, 68, 0.66), (62, 38, 0.5))],
        path(puffs, "frost"),
        group(land.happy_face(), 0, -12, 0.85),
    ]


def bubble_guard():
    return [
        circle(0, 0, 98, None, 12),
        bubble(96, "#5FC4FF"),
        group(land.shield(), 0, 2, 1.15),
        group(bubble(18, "#5FC4FF"), 92, -88),
    ]


def rampart():
    return [
        glow(0, 0, 120, "#FFE066", 0.6),
        path("M-84 84V-80H-46V-54H-19V-80H19V-54H46V-80H84V84Z", "rock"),
        line("M-82 -20H82M-82 16H82M-82 52H82M-56 -20V16M56 -20V16M-40 52V82M40 52V82", INK, 4, 0.4),
        group(land.shield("orange", "gold"), 0, 16, 1.05),
    ]


def star_shower():
    return [
        group([streak("#FFC2DC", 120, 24), star(0, 0, 38, fill)], x, y, s, 40)
        for x, y, s, fill in ((76, -22, 0.7, "pink"), (-34, 70, 0.7, "ice"), (44, 54, 1.3, "light"))
    ]


def meteor():
    return [
        glow(20, 0, 105, "#FF8330"),
        group(motifs.flame("red", "orange"), -10, 0, (1.9, 2.1), -90),
        group(motifs.flame("light"), 14, 0, 1.3, -90),
        circle(42, 0, 42, "bark"),
        [circle(x, y, r, "#FF9A4B", 3.5) for x, y, r in ((30, -14, 10), (58, 10, 8), (32, 20, 6))],
    ]


def ice_spikes():
    return [
        glow(0, 10, 115, "#9BE4FF"),
        [
            group(motifs.crystal(), x, y, s, turn)
            for x, y, s, turn in (
                (-68, 46, 0.95, -36),
                (68, 46, 0.95, 36),
                (-38, 18, 1.4, -16),
                (38, 18, 1.4, 16),
                (0, -4, 2, 0),
            )
        ],
        path("M-88 96Q-80 66 -48 76Q-26 56 0 74Q26 56 48 76Q80 66 88 96Z", "frost"),
        sparkle(72, -72, 18),
        sparkle(-70, -62, 13),
    ]


def thunder():
    return [
        rect(-44, -116, 88, 216, 30, linear("#FFF09A", WHITE, (0.1, 0.8)), 0),
        group(star(0, 0, 100, "orange", 7, 10, 0.55), 0, 80, (1, 0.34)),
        group(motifs.bolt(), 6, -10, 1.9),
        group(motifs.bolt("ice"), -74, -24, 0.7, -20),
        group(motifs.bolt("ice"), 78, 0, 0.7, 20),
    ]


def vines():
    stem = [
        tube("M14 100C110 60 20 10 70 -30C104 -60 70 -100 46 -78C36 -66 50 -54 58 -64", "#43B649", 13, 5),
        group(motifs.leaf(), 90, 38, 0.48, 20),
        group(motifs.leaf(), 96, -18, 0.36, 30),
    ]
    return [
        glow(0, 0, 115, "#B4F07E", 0.6),
        mirrored(stem),
        tube("M0 100V20", "#43B649", 13, 5),
        ring_of(ellipse(0, 0, 17, 21, "pink", 5), 28, 6),
        circle(0, 0, 18, "light", 5),
    ]


def angel():
    return [
        glow(0, 0, 124, "#FFF09A", 1),
        land.rays(0, 0, 122, opacity=0.6),
        mirrored(group(motifs.wing(), 66, -4, 1.1)),
        group(land.slime("white", land.happy_face, grounded=False), 0, 58, 0.95),
        group(motifs.halo(), 0, -56, 1.1),
    ]


def dark_hole():
    arm = path("M-30 20C-40 -40 20 -76 66 -50C26 -46 14 -20 26 20Z", "purple", 5)
    return [
        glow(0, 0, 124, "#8B55E0", 1),
        ring_of(arm, 44, 6, 0.9),
        circle(0, 0, 50, radial("#120C26", "#4A3B7C")),
        motifs.spiral(40, 2, "#D7A8FF", 4),
        ring_of(sparkle(0, 0, 10), 106, 3, start=50),
    ]


# In the order of the skill ids: (picture, paint of the icon's tile). The last six are the legendary skills.
SKILLS = (
    (mallet, "ice"),
    (claws, "slate"),
    (fireball, "light"),
    (icicles, "blue"),
    (spark_ball, "purple"),
    (leaf_whirl, "teal"),
    (healing_heart, "green"),
    (potion, "pink"),
    (healing_rain, "ice"),
    (bubble_guard, "teal"),
    (rampart, "blue"),
    (star_shower, "night"),
    (meteor, "red"),
    (ice_spikes, "blue"),
    (thunder, "night"),
    (vines, "leaf"),
    (angel, "ice"),
    (dark_hole, "night"),
)
FIRST_LEGENDARY = 13


def skill_icon(picture, paint, legendary):
    return [
        rect(-76, -76, 152, 152, 34, "gold" if legendary else "white"),
        rect(-66, -66, 132, 132, 25, paint, 4),
        group(picture, scale=0.53),
        legendary and [sparkle(x, y, 14, "light", 3.5) for x in (-62, 62) for y in (-62, 62)],
    ]


def bullet(number):
    paint = motifs.CLASS_PAINTS[number - 1]
    head = (
        group(motifs.flame(), -6, 0, 0.6, -90),
        group(motifs.crystal(), 0, 0, 0.66, 90),
        group(motifs.bolt(), 0, 0, 0.62, -105),
        group(motifs.leaf(), 0, 0, 0.52, 45),
        star(0, 0, 26, "white", 4, 4, 0.5),
        [orb("purple", 21), motifs.spiral(12, 1.5, INK, 3)],
    )[number - 1]
    return [streak(GRADIENTS[paint][0], 108, 19), glow(0, 0, 40, GRADIENTS[paint][0]), head]


def impact(number):
    paint = motifs.CLASS_PAINTS[number - 1]
    return [
        star(0, 0, 66, paint, 5, 8, 0.56),
        star(0, 0, 38, WHITE, 0, 8, 0.56),
        ring_of(motifs.class_emblem(number), 76, 4, 0.3, 22),
    ]


def status_icons():
    sleep = [group(motifs.zed(), -12, 12, 1.1), group(motifs.zed(), 28, -26, 0.6)]
    return {
        "Burn": ("red", motifs.flame("orange")),
        "Freeze": ("blue", motifs.snowflake()),
        "Mabi": ("slate", motifs.bolt()),
        "Sleep": ("purple", sleep),
        "Heal": ("leaf", motifs.plus(WHITE)),
        "Defence": ("orange", group(land.shield("rock"), scale=0.92)),
        "Shield": ("teal", group(land.shield(), scale=0.92)),
    }


def overlays():
    """Drawn over a slime, around its feet."""
    block = "M-124 4L-132 -150L-92 -214L84 -222L130 -160L124 4Q0 24 -124 4Z"
    cells = [
        polygon([polar(30, 60 * k + 30, *polar(104, angle)) for k in range(6)], WHITE, 0, opacity=0.3)
        for angle in range(0, 360, 36)
    ]
    return {
        "Burn": [
            glow(0, -90, 130, "#FF8330", 0.5),
            [
                group(motifs.flame("orange"), x, y, s, x / 8)
                for x, y, s in (
                    (-92, -116, 0.5),
                    (96, -140, 0.45),
                    (-92, -34, 0.85),
                    (92, -38, 0.95),
                    (-36, -8, 0.55),
                    (32, -6, 0.5),
                )
            ],
        ],
        "Freeze": [
            path(block, linear("#D6F5FF", "#5FC4FF", (0.55, 0.7)), 6),
            line("M-128 -150L-84 -168L80 -174L126 -160M-84 -168L-90 -210M80 -174L84 -216M80 -174L86 8", WHITE, 4, 0.7),
            shine("M-104 -90L-60 -140M-102 -58L-76 -88", 9),
            mirrored(group(motifs.crystal(), 124, -22, 0.75, 22)),
            sparkle(100, -200, 26),
        ],
        "Mabi": [
            glow(0, -90, 130, "#FFF09A", 0.5),
            mirrored([tube("M96 -186L124 -150L100 -132L136 -96L110 -76L128 -30", "#FFE94D", 7, 4)]),
            group(motifs.bolt(), -52, -214, 0.5, -25),
            group(motifs.bolt(), 56, -30, 0.5, 20),
        ],
        "Sleep": [
            group(motifs.zed("#D7C4FF"), x, y, s, 10)
            for x, y, s in ((62, -164, 0.55), (92, -206, 0.75), (124, -258, 0.95))
        ]
        + [group(bubble(22, "#9BE4FF"), 30, -66)],
        "Heal": [
            glow(0, -90, 130, "#B4F07E", 0.6),
            ellipse(0, -4, 120, 24, None, 7, stroke="#B4F07E"),
            [
                group(motifs.plus(), x, y, s)
                for x, y, s in ((-104, -76, 0.5), (100, -120, 0.6), (-60, -196, 0.42), (50, -226, 0.34))
            ],
        ],
        "Defence": group([bubble(138, "#FFC531"), cells], 0, -110),
        "Shield": group([bubble(138, "#5FC4FF"), sparkle(88, -84, 20), sparkle(-100, 70, 13)], 0, -110),
        "KnockOut": [
            ellipse(0, -190, 76, 20, None, 5, stroke="#FFF09A"),
            [star(x, y, r, "light", 4) for x, y, r in ((-70, -196, 18), (14, -170, 22), (62, -206, 15))],
        ],
    }


def generate():
    for skill_id, (draw, paint) in enumerate(SKILLS, 1):
        write_around(
            f"UI/Arena/SkillIcon/Skill_{skill_id:02d}", 160, 160, skill_icon(draw(), paint, skill_id >= FIRST_LEGENDARY)
        )
        write_around(f"Arena/Skill/Skill_{skill_id:02d}", 320, 320, draw(), scale=1.25)
    no_skill = tube("M-50 0H50", "#FFFFFF", 22, 6)
    write_around("UI/Arena/SkillIcon/Skill_None", 160, 160, skill_icon(no_skill, "rock", False))
    for number in range(1, 7):
        write_around(f"Arena/Bullet/{number}", 160, 80, bullet(number), origin=(116, 40))
        write_around(f"Arena/Impact/{number}", 200, 200, impact(number))
    for name, (paint, emblem) in status_icons().items():
        write_around(f"UI/Arena/Status/{name}", 96, 96, [circle(0, 0, 44, paint, 5), group(emblem, scale=0.66)])
    for name, overlay in overlays().items():
        write_around(f"Arena/Status/{name}", 320, 340, overlay, origin=(160, 300))
