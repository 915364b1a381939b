"""Illustrations on the lobby's big buttons and event banners, and on the staking and market screens."""

import arena_scenes
import emblems
import expedition
import icons
import landscape as land
import motifs
import roulette
import treasure
from nft_parts import dressed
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
    polar,
    rect,
    shadow,
    shine,
    sparkle,
    star,
    tube,
    write,
    write_around,
)


def grumpy_mushroom(cap):
    return [
        shadow(0, 2, 40),
        rect(-27, -56, 54, 58, 20, "panel", 5),
        path("M-54 -50C-54 -118 54 -118 54 -50Q0 -38 -54 -50Z", cap, 5),
        circle(-22, -74, 10, WHITE, 0),
        circle(20, -68, 7, WHITE, 0),
        line("M-17 -34L-6 -28M17 -34L6 -28M-7 -12Q0 -19 7 -12", width=4.5),
    ]


def infinite_mode():
    loop = "M0 0C50 -78 150 -78 150 0C150 78 50 78 0 0C-50 -78 -150 -78 -150 0C-150 78 -50 78 0 0Z"
    return [
        glow(0, -60, 190, "#FFF6C4"),
        group([tube(loop, "gold", 30, 7), shine("M-142 -22Q-130 -52 -100 -56M44 -46Q70 -62 100 -60", 7)], 0, -150, 0.9),
        path("M-290 110V140C-290 250 290 250 290 140V110Z", "bark"),
        ellipse(0, 110, 290, 92, "grass"),
        ellipse(0, 112, 236, 64, None, 30, stroke="#F5DCA6"),
        group(land.tree(), -212, 70, 0.88),
        group(grumpy_mushroom("red"), 216, 70, 0.8),
        group(land.slime("ice", land.fierce_face, emblems.crystals(0, -80, 0.5, fill="frost")), -134, 132, 1.1),
        group(land.slime("light", land.happy_face, emblems.bolt(0, -106, 0.5)), 84, 96, 1),
        group(land.slime("fire", land.fierce_face, emblems.flame(0, -104, 0.46, fill="orange")), -14, 166, 1.5),
        group(grumpy_mushroom("purple"), 218, 170, 1.15, 10),
        star(160, 118, 32, "light", 4, 8, 0.5),
        group([motifs.streak("#FF9A6B", 70, 15), motifs.orb("fire", 16)], 140, 118),
    ]


def arena_mode():
    return [
        glow(0, -50, 200, "#FFD0E4"),
        path("M-290 110V140C-290 250 290 250 290 140V110Z", "rock"),
        ellipse(0, 110, 290, 92, "sand"),
        group(arena_scenes.stadium(), 0, 66, 0.4),
        ellipse(0, 130, 220, 52, None, 6, stroke=WHITE, opacity=0.7),
        group([shadow(0, 0, 62), dressed(8, 2001, 5, 8, 7, 2)], -146, 170, 1.4, 4),
        group([shadow(0, 0, 62), dressed(5, 1003, 5, 5, 12, 10)], 146, 170, (-1.4, 1.4), -4),
        star(0, 96, 46, "light", 5, 8, 0.5),
        star(0, 96, 22, WHITE, 0, 8, 0.5),
    ]


def banner(top, bottom, picture):
    """The picture keeps to the right; the left is calm, for the caption."""
    twinkles = ((50, 44, 13), (330, 40, 9), (300, 236, 12), (70, 240, 8), (676, 46, 14))
    return [
        rect(4, 4, 712, 272, 36, linear(top, bottom), 0),
        glow(520, 140, 136, WHITE),
        land.rays(520, 140, 134, opacity=0.2),
        [sparkle(*twinkle, opacity=0.8) for twinkle in twinkles],
        picture,
        rect(4, 4, 712, 272, 36, None, 7),
    ]


def banners():
    return {
        "Expedition": banner(
            "#3F8FE8",
            "#9BE4FF",
            [
                land.clouds([(390, 232, 0.5), (636, 240, 0.38)]),
                group([expedition.airship(), group(expedition.propeller(), -196, 150)], 530, 140, 0.52, -5),
            ],
        ),
        "Nft": banner(
            "#6A45B8",
            "#D08CF0",
            [
                group(dressed(2, 4002, 2, 2, 4, 12), 392, 250, (-0.8, 0.8)),
                group(dressed(3, 2006, 9, 3, 2, 1), 650, 250, 0.72),
                group(dressed(9200, 9005, 9005, 2, 9005, 0), 522, 226, 1.16),
            ],
        ),
        "Roulette": banner(
            "#E8456B",
            "#FFB36B",
            [
                group(roulette.wheel(), 530, 148, 0.29),
                emblems.ore(390, 210, 0.75, -10),
                emblems.gem(664, 220, 0.6, 16),
                emblems.coin(392, 86, 0.45),
            ],
        ),
    }


def token(x, y, scale, rotate):
    return group(icons.vemo(), x, y, scale, rotate)


def vault():
    dial = [
        [
            tube(f"M0 0L{x:.0f} {y:.0f}", "#FFD84D", 10, 5) + circle(x, y, 12, "gold", 5)
            for x, y in (polar(62, 60 * i + 30) for i in range(6))
        ],
        circle(0, 0, 28, "gold"),
        circle(0, 0, 12, "teal", 4),
    ]
    return [
        glow(0, 0, 250, "#8CF5DC", 0.6),
        shadow(0, 204, 240, 28),
        mirrored(rect(84, 170, 60, 36, 12, "slate")),
        rect(-172, -130, 344, 316, 44, "blue"),
        rect(-146, -104, 292, 264, 28, "steel"),
        shine("M-158 -40V-86Q-158 -114 -130 -117", 7, 0.6),
        circle(0, 28, 112, "rock"),
        [circle(*polar(97, 30 * i, 0, 28), 5, WHITE, 0) for i in range(12)],
        circle(0, 28, 82, "night", 5),
        group(dial, 0, 28),
        [rect(134, y, 28, 52, 10, "gold", 5) for y in (-60, 50)],
        group(land.slime("green", land.happy_face, grounded=False), -40, -134, 0.88),
        token(70, -166, 0.62, 10),
        treasure.heap(token, (1, 2), 0.62, -176, 180),
        treasure.heap(token, (1, 2), 0.54, 186, 184),
        sparkle(170, -176, 22, WHITE, 3),
        sparkle(-200, -70, 16, WHITE, 3),
    ]


def stall():
    def stripe(i):
        x = -270 + 90 * i
        return path(f"M{x * 0.8:.0f} -220h72L{x + 90} -120a45 36 0 0 1 -90 0Z", "panel" if i % 2 else "red")

    return [
        shadow(0, 226, 290, 26),
        rect(-222, -130, 444, 250, 0, "night"),
        glow(0, 10, 130, "#FFE680", 0.6),
        mirrored(rect(212, -140, 28, 360, 8, "wood")),
        group(dressed(1, 3001, 3, 10, 5, 1), 0, 100, 1.2),
        [stripe(i) for i in range(6)],
        rect(-232, -238, 464, 28, 14, "gold"),
        rect(-240, 100, 480, 122, 12, "wood"),
        line("M-236 150H236M-236 186H236", INK, 3, 0.22),
        rect(-264, 84, 528, 32, 14, "sand"),
        land.bunting(-230, 122, 230, 122, 18, 8, 0.85),
        emblems.mini_slime(-160, 50, 0.74, fill="pink"),
        emblems.mini_slime(160, 50, 0.74, fill="ice"),
        token(0, -228, 0.72, 0),
    ]


def generate():
    write_around("Lobby/ModeInfinite", 620, 520, infinite_mode())
    write_around("Lobby/ModeArena", 620, 520, arena_mode())
    for name, drawing in banners().items():
        write(f"Lobby/Banner{name}", 720, 280, drawing)
    write_around("UI/Staking/Vault", 520, 520, vault())
    write_around("UI/Market/Stall", 600, 550, stall())
