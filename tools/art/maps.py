"""The four battle maps, their tiles and thumbnails. They share one geometry.

Coordinates are those of the 1920 x 1080 screen; the sprite adds BLEED on every side.
"""

import math
import random
from dataclasses import dataclass
from typing import Callable

import map_scenery as scenery
from emblems import *
from svg import *
from towers import slime

BLEED = (240, 180)
LEFT, TOP, RIGHT, BOTTOM, CORNER = 260, 215, 1440, 845, 130  # The road's centre line.
ROAD_WIDTH = 108
GATE = (104, 350)
SPUR = f"M{GATE[0]} {GATE[1]}Q{GATE[0]} 450 {LEFT} 450"
POOL = ("M-260 800C-120 720 20 790 96 830C170 870 150 930 240 965C330 1000 470 985 500 1060"
        "C520 1130 420 1180 440 1280H-260Z")


@dataclass
class Theme:
    ground: tuple
    lawn: tuple
    road: str
    kerb: str
    pool: tuple
    shore: str
    sky: tuple
    tile: tuple  # Top, bottom and edge colour.
    speck: Callable  # A flat mark on the ground.
    paving: Callable  # A mark on the road, which runs along x.
    flotsam: Callable
    gate: list
    landmark: list
    tall: list
    small: list
    mascot: int


def meadow_speck(rng):
    if rng.random() < 0.6:
        return line("M-7 0l-6 -14M0 0l1 -18M7 0l8 -13", "#4C9F45", 4, 0.5)
    petals = rng.choice((WHITE, "#FFC2DC", "#FFF09A"))
    return [blob([(*polar(6.5, 72 * i), 5) for i in range(5)], petals, 0), circle(0, 0, 3.5, "#F5A01E", 0)]


def ember_speck(rng):
    crack = rng.choice(("M-26 0l14 -8l10 10l14 -8l14 4M-2 2l2 12", "M-18 -8l12 10l14 -4l10 10"))
    return [line(crack, "#FF6A3C", 9, 0.25), line(crack, "#FF9A4D", 3.5, 0.85)]


def snow_speck(rng):
    return rng.choice((sparkle(0, 0, 10), line("M-22 0q12 -12 24 -2q10 -6 20 2", "#8DB6E6", 4, 0.55)))


def sand_speck(rng):
    return rng.choice((line("M-30 0q15 -11 30 0t30 0", "#C9852F", 4, 0.4),
                       ellipse(0, 0, 6, 4, "#C9852F", 0, opacity=0.4)))


def pebbles(rng):
    return [ellipse(rng.uniform(-22, 22), rng.uniform(-32, 32), r, r * 0.7, colour, 0)
            for r, colour in ((rng.uniform(5, 9), "#E2BC7E"), (rng.uniform(3, 6), "#FFF1CF"))]


def cobbles(rng):
    return [rect(rng.uniform(-27, -17), y, rng.uniform(36, 46), 23, 10, rng.choice(("#C9AEB0", "#A98D99", "#C2A4A8")),
                 0)
            for y in (-39, -12, 15) if rng.random() < 0.8]


def ice_glints(rng):
    return group(line("M-14 10L6 -10M2 12L14 0", WHITE, 5, 0.6), 0, rng.uniform(-24, 24))


def slabs(rng):
    return [rect(-26, y, 52, 37, 8, rng.choice(("#E3D3F5", "#D5C0EE", "#EBDFF8")), 0) for y in (-40, 3)]


def lily():
    return [path("M0 0L26 -8A28 17 0 1 0 27 5Z", "green", 4), star(-6, -7, 11, "pink", 3, points=6, inner=0.6)]


def lava_bubble():
    return [ellipse(0, 2, 28, 10, None, 4, stroke="#FFF09A"),
            path("M-16 2C-16 -22 16 -22 16 2Z", "light", 4, stroke="#D9402F")]


def floe():
    return [path("M-36 0L-20 -14L22 -15L38 0V9L14 21L-24 19L-36 8Z", "ice", 4),
            path("M-36 0L-20 -14L22 -15L38 0L14 11L-24 10Z", "white", 4)]


def ripple():
    return [ellipse(0, 0, r, r * 0.4, None, 4, stroke=WHITE, opacity=0.6) for r in (12, 30)]


THEMES = {
    "Normal": Theme(
        ground=GRADIENTS["grass"], lawn=("#86CF60", "#6DBD55"), road="#F3D9A4", kerb="#E0B474",
        pool=("#8FE0FF", "#3C9BF0"), shore="#F3D9A4", sky=GRADIENTS["sky"], tile=("#E2F7BC", "#C4EA94", "#3F8F4A"),
        speck=meadow_speck, paving=pebbles, flotsam=lily,
        gate=scenery.gate("rock", blob([(-14, 6, 15), (4, 0, 18), (18, 12, 13)], "leaf",
                                       5)), landmark=scenery.windmill(),
        tall=[scenery.tree(), scenery.tree("leaf", "red"), scenery.tree(), scenery.tree("pink")],
        small=[scenery.bush(), scenery.bush("green", "white"), scenery.boulder(), scenery.toadstool(),
               scenery.fence()], mascot=0),
    "Red": Theme(
        ground=("#7A4458", "#4E2F4C"), lawn=("#63394F", "#54324B"), road="#B89BA2", kerb="#86657C",
        pool=("#FFD24D", "#F0483E"), shore="#3B2644", sky=("#8E3560", "#FFA45C"), tile=("#E3C3BC", "#BF98A0",
                                                                                        "#7A4C68"),
        speck=ember_speck, paving=cobbles, flotsam=lava_bubble,
        gate=scenery.gate("slate", path("M-14 8Q-12 -26 12 -44Q6 -16 16 8Z", "fire", 5)), landmark=scenery.volcano(),
        tall=[scenery.dead_tree(), group(scenery.volcano(), scale=0.62), scenery.dead_tree(), scenery.brazier()],
        small=[scenery.boulder("slate"), scenery.shards("fire", "#FF8330"), scenery.bones(),
               scenery.boulder("slate", "#FF8A4D")], mascot=1),
    "Blue": Theme(
        ground=("#F4FAFF", "#BFDAF7"), lawn=("#C3DDF7", "#ABCBF0"), road="#9FDDF7", kerb="#68B4E8",
        pool=("#4FA6EE", "#3557D6"), shore=WHITE, sky=("#5F7FE0", "#CFF3FF"), tile=(WHITE, "#E4F0FD", "#6E96D4"),
        speck=snow_speck, paving=ice_glints, flotsam=floe,
        gate=scenery.gate("ice", crystal(0, 10, 0.58, fill="frost")), landmark=scenery.igloo(),
        tall=[scenery.pine(), scenery.pine(), group(scenery.mountain(), scale=0.7), scenery.pine()],
        small=[scenery.boulder(cap=WHITE), scenery.shards("ice", WHITE), group(scenery.snowman(), scale=0.8),
               scenery.bush("white", "red")], mascot=2),
    "Yellow": Theme(
        ground=("#FFE08A", "#F0AE4E"), lawn=("#E9AE5A", "#DC9848"), road="#B9A0DE", kerb="#957BC9",
        pool=("#8CF5DC", "#1FA5B8"), shore="#9BD66A", sky=("#8F74DC", "#FFD9B0"), tile=("#FFF3D2", "#F8DDA2",
                                                                                        "#A8672F"),
        speck=sand_speck, paving=slabs, flotsam=ripple,
        gate=scenery.gate("wood", bolt(0, -16, 0.5, -14)), landmark=scenery.pyramid(),
        tall=[scenery.palm(), scenery.obelisk(), scenery.palm(), group(scenery.pyramid(), scale=0.62)],
        small=[scenery.column(), scenery.urn(), scenery.boulder("wood"), scenery.shards("light", WHITE)], mascot=3),
}


def loop(fill, width, stroke):
    return rect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, CORNER, fill, width, stroke=stroke)


def road_points(step):
    """(x, y, heading) along the centre line, about `step` apart."""
    corners = ((RIGHT - CORNER, TOP + CORNER), (RIGHT - CORNER, BOTTOM - CORNER),
               (LEFT + CORNER, BOTTOM - CORNER), (LEFT + CORNER, TOP + CORNER))
    for side, corner in enumerate(corners):
        heading = 90 * side
        start, end = polar(CORNER, heading, *corners[side - 1]), polar(CORNER, heading, *corner)
        count = round(math.dist(start, end) / step)
        for i in range(count):
            along = (i + 0.5) / count
            yield start[0] + (end[0] - start[0]) * along, start[1] + (end[1] - start[1]) * along, heading
        for turn in (15, 45, 75):
            yield *polar(CORNER, heading + turn, *corner), heading + turn


def road(theme, rng):
    layers = ((ROAD_WIDTH + 12, INK), (ROAD_WIDTH, theme.kerb), (ROAD_WIDTH - 22, theme.road))
    return [group(loop(None, ROAD_WIDTH + 12, INK), y=9, opacity=0.18),
            [[loop(None, width, colour), line(SPUR, colour, width)]
             for width, colour in layers],
            [group(theme.paving(rng), x, y, rotate=heading) for x, y, heading in road_points(59)],
            group(theme.paving(rng), 176, 441, rotate=16), group(theme.paving(rng), 120, 398, rotate=56)]


def in_pool(x, y):
    return x < 570 and y > 740 + max(x, 0) * 0.42


def hides_the_field(x, y, height, half_width):
    """Whether something that stands at (x, y) would crowd the road, the gate or the mine."""
    margin = ROAD_WIDTH / 2 + 8
    on_road = LEFT - margin - half_width < x < RIGHT + margin + half_width and TOP - margin - 8 < y < BOTTOM + margin + height
    on_gate = -half_width < x < LEFT and 170 < y < 510 + height
    behind_mine = 1590 - half_width < x < 1900 + half_width and 140 < y < 900 + height
    return on_road or on_gate or behind_mine


def standing_scenery(theme, rng):
    pieces = [(1130, 146, theme.landmark, 0.8), (92, 716, theme.landmark, 0.64), (*GATE, theme.gate, 1)]
    for choices, height, half_width, spacing, tries in ((theme.tall, 160, 70, 135, 700),
                                                        (theme.small, 70, 40, 96, 900)):
        for _ in range(tries):
            x, y = rng.uniform(-BLEED[0], 1920 + BLEED[0]), rng.uniform(-BLEED[1] + 60, 1140 + BLEED[1])
            crowded = any(math.dist((x, y), other[:2]) < spacing * (1.3 if other[2] is theme.landmark else 1)
                          for other in pieces)
            if not (crowded or in_pool(x, y) or hides_the_field(x, y, height, half_width)):
                pieces.append((x, y, rng.choice(choices), rng.uniform(0.82, 1.08)))
    return [group(body, x, y, scale) for x, y, body, scale in sorted(pieces, key=lambda piece: piece[1])]


def battle_map(theme, rng):
    def anywhere():
        return rng.uniform(-BLEED[0], 1920 + BLEED[0]), rng.uniform(-BLEED[1], 1080 + BLEED[1])

    patches = [ellipse(*anywhere(), rng.uniform(90, 190), rng.uniform(36, 64), rng.choice(theme.ground), 0,
                       opacity=0.35) for _ in range(60)]
    specks = [group(theme.speck(rng), *anywhere()) for _ in range(190)]
    pool = [path(POOL, None, 40, stroke=theme.shore), path(POOL, linear(*theme.pool)),
            [group(theme.flotsam(), x, y)
             for x, y in ((50, 885), (120, 985), (300, 1045), (-110, 930), (10, 1060), (190, 1170), (-130, 1160))],
            [line(f"M{x} {y}q12 -9 24 0t24 0", WHITE, 4, 0.5)
             for x, y in ((10, 945), (170, 1040), (390, 1060), (-160, 840), (60, 1140))]]
    return group([rect(-BLEED[0], -BLEED[1], 2400, 1440, 0, linear(*theme.ground), 0), patches, specks, pool,
                  loop(linear(*theme.lawn), 0, INK), road(theme, rng), standing_scenery(theme, rng)], *BLEED)


def tile(theme, dark=False):
    top, bottom, edge = theme.tile
    if dark:
        top, bottom, edge = (mix(edge, INK, amount) for amount in (0.4, 0.55, 0.8))
    return [rect(-76, -64, 152, 138, 26, edge, 0), rect(-76, -73, 152, 137, 26, linear(top, bottom), 0),
            rect(-66, -63, 132, 117, 18, None, 3, stroke=edge, opacity=0.16),
            shine("M-58 -38Q-58 -55 -40 -55", 6, 0.1 if dark else 0.5)]


def thumbnail(theme, rng):
    mascot = slime(theme.mascot, 3) if theme.mascot else [shadow(0, 4, 54), mini_slime(0, -38, 0.92)]
    trail = "M60 306C80 250 190 262 250 240S340 206 330 186"
    return [rect(4, 4, 472, 312, 30, linear(*theme.sky), 0), glow(390, 70, 64, WHITE),
            circle(390, 70, 25, "#FFF7D6", 0),
            [group(blob([(-26, 4, 15), (0, -4, 22), (26, 4, 15)], WHITE, 0), x, y, opacity=0.8)
             for x, y in ((86, 56), (306, 44))],
            path("M4 176Q120 140 240 166T476 160V286Q476 316 446 316H34Q4 316 4 286Z", linear(*theme.ground), 5),
            [group(theme.speck(rng), rng.uniform(50, 430), rng.uniform(200, 296)) for _ in range(12)],
            [line(trail, colour, width) for colour, width in ((theme.kerb, 18), (theme.road, 11))],
            ellipse(390, 278, 62, 21, linear(*theme.pool), 5), group(theme.flotsam(), 390, 278, 0.7),
            group(theme.landmark, 184, 188, 0.68), group(theme.gate, 330, 192, 0.5), group(theme.tall[0], 72, 222, 0.8),
            group(theme.tall[1], 414, 228, 0.56), group(theme.small[1], 62, 280, 0.62), group(mascot, 236, 290, 0.92),
            rect(4, 4, 472, 312, 30, None, 8)]


def generate():
    for name, theme in THEMES.items():
        rng = random.Random(name)
        write(f"InGamePrefab/Map/{name}", 2400, 1440, battle_map(theme, rng))
        write(f"InGamePrefab/Map/{name}_Thumbnail", 480, 320, thumbnail(theme, rng))
        write_around(f"InGamePrefab/Map/{name}_Tile", 156, 150, tile(theme))
        write_around(f"InGamePrefab/Map/{name}_TileDark", 156, 150, tile(theme, dark=True))
