"""The mine beside the field, and the stall where slimes are sold."""

import random

from emblems import *
from svg import *


def nugget(x, y, scale=1, rotate=0):
    return group([path("M-14 2L-9 -10L5 -13L15 -3L11 9L-5 11Z", "gold", 3.5), line("M-6 -4L3 -7", WHITE, 3, 0.8)], x, y,
                 scale, rotate)


def lantern(x, y):
    return group([glow(0, 30, 62, "#FFD25E", 0.6), line("M0 0V14", width=4), rect(-11, 16, 22, 27, 7, "light", 4),
                  rect(-13, 12, 26, 8, 4, "slate", 3)], x, y)


def panel():
    """A title board, a gallery where the workers walk, and a wall for six rooms."""
    rng = random.Random(3)
    stones = [ellipse(rng.uniform(40, 290), rng.uniform(90, 220), rng.uniform(12, 24), rng.uniform(7, 12), "#6A59A0", 0,
                      opacity=0.4)
              for _ in range(14)]
    sleepers = [rect(x, 262, 12, 20, 3, "bark", 3) for x in range(40, 290, 34)]
    return [rect(6, 42, 318, 542, 30, INK), rect(6, 32, 318, 542, 30, linear("#A9774F", "#75492F")),
            rect(22, 60, 286, 230, 14, linear("#352A5C", "#54458A"), 5), stones,
            nugget(120, 118, 0.7), nugget(216, 150, 0.8, 40), nugget(74, 176, 0.6, 90),
            crystals(270, 246, 0.62, fill="pink"),
            crystals(60, 246, 0.4, fill="teal"), rect(24, 242, 282, 46, 8, linear("#9A86AE", "#6E5C90"), 0), sleepers,
            tube("M30 270H300", "#CDD3EA", 3, 2.5), lantern(70, 78), lantern(260, 78),
            [rect(x, 56, 20, 238, 5, "wood", 5) for x in (14, 296)], rect(10, 286, 310, 20, 7, "wood", 5),
            rect(22, 318, 286, 200, 16, INK, 0, opacity=0.25),
            rect(36, 13, 258, 62, 18, INK), rect(36, 6, 258, 62, 18, "wood"),
            rect(52, 14, 226, 12, 6, WHITE, 0, opacity=0.3),
            [circle(x, 40, 5, "steel", 3) for x in (53, 277)], nugget(40, 546, 0.8), nugget(290, 548, 0.8, 60)]


def room(fill):
    return path("M-40 42V-10C-40 -54 40 -54 40 -10V42Z", fill, 5)


def open_room():
    return [room("night"), glow(0, 8, 38, "#FFC531", 0.6), rect(-42, 33, 84, 11, 4, "wood", 4), nugget(-20, -14, 0.45),
            nugget(22, 0, 0.4, 50)]


def locked_room():
    return [room("slate"), [group(rect(-42, -8, 84, 16, 4, "bark", 4), y=8, rotate=turn) for turn in (-24, 24)],
            padlock(0, 5, 0.42)]


def helmet():
    return [path("M-38 0C-38 -48 38 -48 38 0Z", "gold", 5), rect(-47, -5, 94, 12, 6, "orange", 5),
            glow(0, -20, 24, WHITE),
            circle(0, -20, 11, "frost", 4)]


def worker():
    return [shadow(0, 4, 56), slime_body("green"), slime_face(), group(helmet(), 0, -62)]


def gold_pile(rows):
    return [nugget((i - (rows - row - 1) / 2) * 23, -11 - 16 * row, 1, 70 * (i + row))
            for row in reversed(range(rows)) for i in range(rows - row)] + [sparkle(14, -16 * rows, 9)]


def vein():
    return [shadow(0, 0, 50), path("M-46 -4L-40 -44L-14 -72L20 -66L42 -38L46 -4Q0 8 -46 -4Z", "rock", 5),
            nugget(-16, -42, 0.9), nugget(19, -24, 0.8, 50), nugget(-20, -14, 0.55, 100), sparkle(16, -52, 10)]


def cart():
    return [path("M-42 -48H42L33 -12H-33Z", "steel", 5), rect(-47, -55, 94, 12, 5, "slate", 4),
            mirrored([circle(21, -11, 11, "slate", 4), circle(21, -11, 3, WHITE, 0)])]


def sell_area():
    """A market stall; its dark board takes the price."""
    awning = [path(f"M{-132 + 44 * i} -88h44L{-96 + 48 * i} -56a24 16 0 0 1 -48 0Z", "white" if i % 2 else "red", 5)
              for i in range(6)]
    return [rect(-130, -62, 260, 110, 8, "panel"), rect(-124, -56, 248, 30, 0, INK, 0, opacity=0.12),
            mirrored(rect(118, -62, 16, 104, 4, "wood", 5)),
            group(gold_pile(2), -84, 28), coin(88, 8, 0.34), coin(68, 14, 0.28),
            path("M-12 -28H12V-6H26L0 20L-26 -6H-12Z", "green", 5), awning,
            rect(-144, 26, 288, 62, 14, "wood"), rect(-100, 35, 200, 44, 20, "night", 4)]


def generate():
    folder = "InGamePrefab/Mine"
    write(f"{folder}/Panel", 330, 590, panel())
    write_around(f"{folder}/RoomOpen", 90, 96, open_room())
    write_around(f"{folder}/RoomLocked", 90, 96, locked_room())
    write_around(f"{folder}/Worker", 80, 80, worker(), origin=(40, 68), scale=0.6)
    write_around(f"{folder}/Helmet", 64, 36, helmet(), origin=(32, 28), scale=0.6)
    write_around(f"{folder}/Pickaxe", 64, 64, pickaxe(0, -24, 0.5), origin=(32, 54))
    write_around(f"{folder}/Vein", 110, 92, vein(), origin=(55, 78))
    write_around(f"{folder}/Cart", 104, 66, cart(), origin=(52, 61))
    write_around(f"{folder}/Ore", 96, 96, [glow(0, 0, 48, "#FF9DF0"), ore(scale=0.68), sparkle(27, -27, 10)])
    for size in (1, 2, 3):
        write_around(f"{folder}/GoldPile{size}", 110, 84, gold_pile(size + 1), origin=(55, 78))
    write_around("InGamePrefab/Field/SellArea", 300, 186, sell_area())
