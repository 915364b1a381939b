"""The airship of the expeditions and the floating islands that it visits."""

import emblems
import landscape as land
from landscape import HEIGHT, WIDTH
from svg import (
    INK,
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
    shine,
    slime_face,
    star,
    tube,
    write,
    write_around,
)


def explorer_hat():
    return [
        ellipse(0, -72, 48, 11, "sand", 5),
        path("M-31 -76C-31 -118 31 -118 31 -76Q0 -68 -31 -76Z", "sand", 5),
        line("M-28 -81Q0 -73 28 -81", "#A5673A", 6),
    ]


def airship():
    """Heads right. The propeller sits at (-196, 150)."""

    def envelope(half):
        return f"M-230 -110C-200 {-110 - half} 250 {-110 - half * 1.15} 250 -110C250 {-110 + half * 1.15} -200 {-110 + half} -230 -110Z"

    crew = (("ice", -76, 0.7, None), ("light", 84, 0.7, None), ("green", 4, 0.85, explorer_hat()))
    return [
        line("M-130 -40L-130 120M150 -40L140 120M-130 110L-60 -20M140 110L80 -20", width=5),
        group(mirrored(path("M20 0L104 -56Q118 -10 70 70Z", "gold")), -210, -110, rotate=-90),
        path(envelope(140), "fire"),
        path(envelope(88), "panel", 5),
        path(envelope(32), "fire", 5),
        shine("M-110 -186Q-50 -208 20 -208", 9),
        circle(30, -110, 44, "gold"),
        star(30, -109, 28, WHITE, 4),
        [
            group(land.slime(fill, land.happy_face if hat else slime_face, hat, False), x, 118, s)
            for fill, x, s, hat in crew
        ],
        tube("M-150 150H-194", "#97A3C9", 10, 5),
        path("M-164 116H150L206 92C196 180 140 220 70 220H-90C-140 220 -164 180 -164 116Z", "wood"),
        line("M-150 186H146", INK, 4, 0.25),
        tube("M-166 118H150L208 92", "#FFD84D", 11, 5),
        [[circle(x, 162, 19, "gold", 5), circle(x, 162, 10, "ice", 3)] for x in (-80, 0, 80)],
    ]


def propeller():
    return [ellipse(0, -32, 12, 32, "panel", 5), ellipse(0, 32, 12, 32, "panel", 5), circle(0, 0, 11, "gold", 5)]


def island(top=None):
    """Around the middle of its lawn."""
    return [
        path(
            "M-214 10C-200 90 -140 100 -116 150C-90 140 -60 170 -40 214Q0 260 34 200C60 150 100 170 124 124C170 110 204 70 214 10Z",
            "bark",
        ),
        line("M-140 86l40 10M-20 130l50 -4M90 84l44 -10M-30 184h26", "#DDA263", 8, 0.6),
        path(
            "M-226 0C-226 -66 226 -66 226 0C226 44 190 50 170 36C150 70 106 66 90 48C60 80 16 76 0 54C-24 78 -70 74 -88 48C-110 66 -152 64 -168 36C-196 50 -226 40 -226 0Z",
            "grass",
        ),
        shine("M-190 -8Q-160 -28 -110 -33", 7, 0.5),
        top,
    ]


def ruin():
    pillar = [
        rect(50, -150, 44, 146, 6, "white"),
        line("M65 -130V-26M79 -130V-26", "#97A3C9", 4),
        rect(40, -18, 64, 22, 6, "white"),
    ]
    return [
        glow(0, -80, 110, "#8CF5DC"),
        mirrored(pillar),
        path("M-122 -146V-170L0 -226L122 -170V-146Z", "white"),
        emblems.gem(0, -180, 0.34, fill="teal"),
        emblems.gem(0, -70, 0.6, fill="teal"),
    ]


def backdrop():
    fall = [
        path("M60 -10H120Q136 0 136 40V420H66V40Q66 10 40 -4Z", linear("#9BE4FF", WHITE, (1, 0.1)), 0),
        shine("M86 40V150M114 90V240", 6),
        ellipse(50, -10, 76, 18, "ice", 4),
    ]
    return [
        land.sky("#4FB4FF", "#FFEEF6", 1200),
        land.sun(1250, 1020),
        land.rays(1250, 1020, 1700, 20, opacity=0.09),
        land.clouds([(300, 230, 1.2), (1100, 260, 0.8), (2120, 200, 1), (1600, 520, 0.6)]),
        [
            group(
                [
                    path("M-110 0Q-60 60 0 130Q70 60 110 0Z", "#A9B4E8", 0),
                    ellipse(0, 0, 116, 26, "#A9E6C4", 0),
                    group(land.far_tree("#7FCFAA"), 20, 0),
                ],
                x,
                y,
                s,
            )
            for x, y, s in ((860, 480, 0.7), (1500, 330, 0.55), (1560, 860, 0.8), (140, 480, 0.7), (930, 900, 0.55))
        ],
        group(
            island([group(land.tree(fruit="red"), -100, 0, 1.1), fall, group(land.toadstool(), -10, 24, 0.7)]),
            470,
            780,
            1.15,
        ),
        group(island([ruin(), group(land.bush(), 150, 14, 0.6), group(land.flower("pink"), -150, 14)]), 1940, 640, 1.1),
        group(island([emblems.ore(-60, -50, 1.2), emblems.ore(60, -30, 0.85)]), 2080, 990, 0.55),
        land.clouds([(x, 1230 + x % 70, 2) for x in range(60, WIDTH, 450)], linear("#FFF3F0", "#F7CFE0")),
        rect(0, 1320, WIDTH, 120, 0, "#F7D8E6", 0),
        land.clouds([(x, 1370 + x % 40, 2.3) for x in range(-130, WIDTH + 200, 520)]),
    ]


def generate():
    write("UI/Expedition/Backdrop", WIDTH, HEIGHT, backdrop())
    write_around("UI/Expedition/Airship", 580, 480, airship())
    write_around("UI/Expedition/Propeller", 40, 140, propeller())
    write_around(
        "UI/Expedition/Island",
        470,
        480,
        island([group(land.tree(), -132, -6, 0.92), group(land.bush(berries="pink"), 160, 4, 0.6)]),
        origin=(240, 230),
    )
