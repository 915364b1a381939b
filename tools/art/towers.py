"""The slimes of the Infinite mode and their star badges.

The element sets the silhouette: fire is a pointed drop, ice a block, light a ball under a bolt.
Each level adds a piece of kit. Heroes have wings, a cape and a crown at every level.
"""

from dataclasses import dataclass
from typing import Callable

from emblems import *
from svg import *


def fire_crest(level):
    tongues = [flame(40, -62, 0.42, 38, fill="orange")] if level >= 2 else []
    if level >= 4:
        tongues.append(flame(22, -84, 0.55, 20, fill="orange"))
    return [mirrored(tongues), flame(0, -96 - level, 0.46 + 0.045 * level, fill="orange")]


def ice_crest(level):
    shards = [crystal(18, -72, 0.36 + 0.025 * level, 22, fill="frost")]
    if level >= 3:
        shards.insert(0, crystal(36, -62, 0.3 + 0.035 * level, 48, fill="frost"))
    return [mirrored(shards), crystal(0, -74, 0.44 + 0.045 * level, fill="frost")]


def light_crest(level):
    pale = linear(WHITE, "#FFE066")
    halo = level >= 4 and star(0, -54, 62, "orange", 5, points=14, inner=0.8)
    sparks = level >= 2 and mirrored(bolt(40, -88, 0.3 + 0.035 * level, 22, fill=pale))
    return [halo, sparks, bolt(3, -104, 0.56 + 0.04 * level, fill=pale)]


def fire_wing():
    return [path("M0 0C2 -30 24 -56 62 -66C54 -48 58 -34 68 -24C54 -26 48 -18 52 -2C40 -10 30 -4 28 10C20 2 10 2 0 0Z",
                 linear("#FFD25E", "#FF6A3C"), 7), line("M10 -8L50 -52M14 -6L46 -20", "#C9382F", 4, 0.6)]


def ice_wing():
    return [crystal(0, 0, scale, turn, fill="frost") for scale, turn in ((0.6, 92), (0.78, 64), (0.94, 36))]


@dataclass
class Element:
    body: str
    gleam: str
    paint: str
    hero_paint: tuple
    cloth: str
    aura: str
    crest: Callable
    emblem: Callable
    wing: Callable


ELEMENTS = {
    1: Element("M0 -94C16 -78 57 -58 57 -24C57 -2 34 4 0 4C-34 4 -57 -2 -57 -24C-57 -58 -16 -78 0 -94Z",
               "M-40 -48C-35 -58 -27 -64 -19 -69", "fire", ("#FF7D62", "#D6244A"), "panel", "#FFB03C",
               fire_crest, lambda *at: flame(*at, fill="orange"), fire_wing),
    2: Element("M-28 -80H28C46 -80 51 -68 53 -54L56 -20C57 -2 46 4 30 4H-30C-46 4 -57 -2 -56 -20L-53 -54"
               "C-51 -68 -46 -80 -28 -80Z",
               "M-42 -54Q-41 -69 -27 -69", "ice", ("#8AD4FF", "#3F6BEA"), "white", "#C8F6FF",
               ice_crest, snowflake, ice_wing),
    3: Element("M0 -88C30 -88 52 -66 52 -38C52 -8 32 4 0 4C-32 4 -52 -8 -52 -38C-52 -66 -30 -88 0 -88Z",
               "M-38 -54C-34 -66 -25 -73 -15 -76", "light", ("#FFF6B0", "#FFAE1F"), "teal", "#FFF7A8",
               light_crest, bolt, lambda: wing(0, 0, 0.95, -10)),
}


def face(level, hero):
    brows = (hero or level >= 4) and mirrored(line("M12 -49L28 -54", width=4.5))
    grin = level >= 3 and [path("M-9 -25H9C9 -11 -9 -11 -9 -25Z", "#B32B4E", 4)]
    twinkle = hero and [sparkle(x - 1, -38, 7.5) for x in (-20, 20)]
    return [slime_face(), brows, grin, twinkle]


def scarf(fill):
    return [path("M-44 -9L-66 -22Q-71 -12 -62 -7Q-68 0 -60 6Z", fill, 4.5),
            path("M-53 -15Q0 2 53 -15Q54 -4 44 1Q0 14 -44 1Q-54 -4 -53 -15Z", fill, 4.5)]


def staff(element, level):
    return group([tube("M0 8V-44", "#FFD84D" if level == 5 else "#C98A50", 5, 4),
                  element.emblem(0, -54, 0.24 + 0.025 * level), circle(-2, -10, 9, element.paint, 4.5)], 54, -8,
                 rotate=10)


def hero_back(element, level):
    return [ellipse(0, 2, 68, 16, None, 5, stroke="#FFD84D"),
            mirrored(group(element.wing(), 36, -44, 0.7 + 0.025 * level)),
            path("M-42 -56Q-64 -26 -70 2Q-56 10 -44 4H44Q56 10 70 2Q64 -26 42 -56Z", linear("#9D63F0", "#5B2FB8"), 5)]


def slime(kind, level):
    element, hero = ELEMENTS[kind % 100], kind > 100
    body = [
        (hero or level == 5) and glow(0, -62, 85, element.aura, 0.95),
        shadow(0, 4, 58),
        hero and hero_back(element, level),
        element.crest(min(level, 3) if hero else level),
        path(element.body, linear(*element.hero_paint) if hero else element.paint),
        shine(element.gleam),
        level >= 2 and scarf("gold" if level == 5 else element.cloth),
        face(level, hero),
        level >= 4 and not hero and [line("M-30 -68Q0 -58 30 -68", INK, 11),
                                     line("M-30 -68Q0 -58 30 -68", "#E6ECFF", 4),
                                     gem(0, -64, 0.2, fill="purple")],
        hero and crown(0, -81, 0.5 + 0.025 * level, jewel="teal"),
        level >= 3 and staff(element, level),
        level == 5 and [sparkle(x, y, r, "light", 2.5)
                        for x, y, r in ((-68, -112, 13), (66, -120, 11), (-40, -136, 8))],
    ]
    return group(body, scale=0.82 + 0.04 * level)


def stars(count):
    """A row of stars on a dark plate, so that it can be counted in front of any slime."""
    width = 23 * count + 12
    return [rect(-width / 2, -14, width, 28, 14, INK, 0),
            [star((i - (count - 1) / 2) * 23, 1, 10, "light", 2, stroke="#FFE066") for i in range(count)]]


def generate():
    for level in range(1, 6):
        for kind in (1, 2, 3, 101, 102, 103):
            figure = slime(kind, level)
            write_around(f"InGamePrefab/Slime/Slime_{kind:03}_{level}", 210, 180, figure, origin=(105, 156))
            # Portraits are zoomed until the figure fills the square.
            zoom = 1.16 - 0.04 * level if kind > 100 else 1.46 - 0.07 * level
            write(f"UI/Slime/Slime_{kind:03}_{level}", 200, 200, group(figure, 100, 172, zoom))
        write_around(f"InGamePrefab/Star/Star_{level:02}", 130, 36, stars(level))
