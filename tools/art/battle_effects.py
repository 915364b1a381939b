"""Shots, status effects, field markers and the boss banner. Whatever flies points to the right."""

from emblems import *
from svg import *


def trail(colour, length, radius):
    return path(f"M0 {-radius}L{-length} 0L0 {radius}Z", linear(colour, colour, (0, 0.9), across=True), 0)


def fire_shot(size):
    return [glow(0, 0, 40 * size, "#FFB03C"), flame(-9 * size, 0, 0.46 * size, -90)]


def ice_shot(size):
    return [glow(0, 0, 40 * size, "#C8F6FF"), crystal(-24 * size, 0, 0.54 * size, 90)]


def light_shot(size):
    return [glow(0, 0, 40 * size, "#FFF7A8"), sparkle(0, 0, 26 * size, "light", 4), circle(0, 0, 5 * size, WHITE, 0)]


SKILLS = {
    1: lambda: [trail("#FF8330", 78, 28), fire_shot(1.45), circle(4, 0, 9, WHITE, 0)],
    2: lambda: [glow(0, 0, 58, "#C8F6FF"), snowflake(0, 0, 0.66)],
    3: lambda: [trail("#FFE066", 78, 22), glow(0, 0, 58, "#FFF7A8"), bolt(0, 0, 0.8, -110)],
}


def hero_ring(radius):
    return [circle(0, 0, radius, None, 3.5, stroke="#FFD84D"),
            [sparkle(*polar(radius, 45 + 90 * i), 7) for i in range(4)]]


def burn():
    return [glow(0, -40, 60, "#FF8330", 0.6), flame(-30, -22, 0.4, -14), flame(30, -24, 0.44, 14), flame(0, -20, 0.36),
            [circle(x, y, r, "light", 0) for x, y, r in ((-38, -62, 4), (40, -72, 5), (-8, -88, 3))]]


def freeze():
    block = "M-52 2L-56 -70L-30 -104L26 -108L55 -76L52 2Q0 12 -52 2Z"
    return [path(block, linear("#E8FAFF", "#6FC3FA", (0.5, 0.72)), 5),
            path("M-53 -70L-29 -101L25 -105L52 -76L12 -82Z", WHITE, 0, opacity=0.5),
            shine("M-42 -34L-22 -62M-40 -16L-32 -27", 6), crystal(-48, 6, 0.36, -22, fill="frost"),
            crystal(46, 7, 0.44, 18, fill="frost"), sparkle(34, -84, 13)]


def arc(d):
    return [line(d, "#FFE066", 24, 0.3), line(d, "#E8901A", 12), line(d, "#FFE066", 8), line(d, WHITE, 3.5)]


def bubble():
    plates = [polygon([polar(22, 60 * k, *polar(96, 60 * i + 30)) for k in range(6)], None, 3, stroke=WHITE,
                      opacity=0.55) for i in range(6)]
    return [circle(0, 0, 130, radial("#8CF5DC", "#5CE8E0", (0, 0.38)), 7, stroke="#D6FFF6"),
            circle(0, 0, 135, None, 3, stroke="#168F8F"),
            plates, shine("M-104 -44A113 113 0 0 1 -44 -104", 10)]


def summoning_circle():
    marks = [sparkle(*polar(106, 30 * i), 8, "#F0C8FF") for i in range(12)]
    return group([glow(0, 0, 128, "#8B3FE0", 1), [circle(0, 0, r, None, 6, stroke="#D7A8FF") for r in (120, 92)], marks,
                  star(0, 0, 88, None, 6, points=8, stroke="#F0C8FF")], scale=(1, 0.42))


def range_circle():
    return [circle(0, 0, 250, radial(WHITE, WHITE, (0.04, 0.26)), 10, opacity=0.45),
            circle(0, 0, 250, radial(WHITE, WHITE, (0, 0.16)), 5, stroke=WHITE)]


def boss_banner():
    stripes = [[rect(0, y, 1920, 34, 0, "gold", 0),
                [path(f"M{x} {y + 34}l30 -34h40l-30 34Z", INK, 0) for x in range(-40, 1920, 80)],
                line(f"M0 {y}H1920M0 {y + 34}H1920")] for y in (4, 282)]
    return [rect(0, 20, 1920, 280, 0, linear("#D92F4B", "#5E1A4A"), 0),
            group(glow(0, 0, 130, "#FF9A6B", 0.6), 960, 160, (6, 1)),
            [group(path("M0 -70H44L104 0L44 70H0L60 0Z", INK, 0, opacity=0.2), 960 + side * distance, 160, (-side, 1))
             for side in (-1, 1) for distance in (740, 830, 920)], stripes]


def boss_emblem():
    return [mirrored(path("M34 -40Q72 -44 70 -96Q108 -46 52 -10Z", "red")), skull(0, 0, 1.3, eyes="#FF5A5A")]


def generate():
    for element, shot in enumerate((fire_shot, ice_shot, light_shot), 1):
        write_around(f"InGamePrefab/Bullet/Bullet_{element:03}", 80, 80, shot(0.85))
        write_around(f"InGamePrefab/Bullet/Bullet_{element + 100}", 80, 80, [hero_ring(29), shot(1)])
        write_around(f"InGamePrefab/Bullet/Skill_{element:03}", 160, 120, SKILLS[element]())
        write_around(f"InGamePrefab/Bullet/Skill_{element + 100}", 160, 120, [hero_ring(48), SKILLS[element]()])

    folder = "InGamePrefab/Effect"
    write_around(f"{folder}/Burn", 130, 124, burn(), origin=(65, 102))
    write_around(f"{folder}/Freeze", 140, 130, freeze(), origin=(70, 114))
    write(f"{folder}/LightningBeam", 300, 80, arc("M12 40L52 22L74 54L122 18L146 60L192 24L220 56L256 28L288 40"))
    write_around(f"{folder}/LightningSpark", 128, 128,
                 [glow(0, 0, 64, "#FFF7A8"), star(0, 0, 40, "light", 4, points=8, inner=0.45, stroke="#E8901A"),
                  mirrored([bolt(36, -34, 0.36, 20), bolt(38, 32, 0.3, 100)]), sparkle(0, 0, 24)])
    write_around(f"{folder}/Hit", 96, 96,
                 [star(0, 0, 44, "light", 4, points=7, inner=0.5), star(0, 0, 24, WHITE, 0, points=7)])
    write_around(f"{folder}/Shield", 280, 280, bubble())
    write_around(f"{folder}/SummonCircle", 260, 112, summoning_circle())

    folder = "InGamePrefab/Field"
    write_around(f"{folder}/Range", 512, 512, range_circle())
    write_around(f"{folder}/TileHighlight", 176, 170,
                 [rect(-76, -73, 152, 146, 26, None, width, stroke=colour, opacity=opacity)
                                                      for width, colour,
                  opacity in ((20, "#FFE066", 0.4), (10, "#FFC531", 1), (4, WHITE, 1))])
    write(f"{folder}/HealthBack", 72, 16, rect(0, 0, 72, 16, 8, INK, 0), slice=(8, 7, 8, 7))
    write(f"{folder}/HealthFill", 64, 8, rect(0, 0, 64, 8, 4, "red", 0), slice=(4, 3, 4, 3))
    write("InGamePrefab/Boss/Banner", 1920, 320, boss_banner())
    write_around("InGamePrefab/Boss/BannerEmblem", 220, 210, group(boss_emblem(), y=16))
