"""Heaps, bags and chests: the goods of the shop and the finds of an expedition."""

import random

import emblems
import icons
import landscape as land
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
    rect,
    shadow,
    shine,
    sparkle,
    star,
    write,
    write_around,
)


def sapphire(x, y, scale, rotate):
    return emblems.gem(x, y, scale, rotate)


def slime_stone(x, y, scale, rotate):
    return group(icons.slime_stone(), x, y, scale, rotate)


def heap(item, rows, size, x=0, y=0):
    """`rows` counts the items of each row from the top; the lowest row is centred on (x, y)."""
    rng = random.Random(sum(rows))
    return [
        item(
            x + (i - (count - 1) / 2) * size * 80,
            y - (len(rows) - 1 - row) * size * 52 + rng.randint(-3, 3),
            size,
            rng.randint(-28, 28),
        )
        for row, count in enumerate(rows)
        for i in range(count)
    ]


def twinkles(count=3):
    return [
        sparkle(x, y, r, WHITE, 3)
        for x, y, r in ((96, -84, 20), (-104, -52, 15), (-62, -116, 12), (128, -18, 11), (40, -130, 13))[:count]
    ]


def pouch(fill, contents):
    return [
        shadow(0, 112, 104, 18),
        ellipse(0, -34, 68, 18, "night"),
        contents,
        path("M-44 -2C-124 60 -100 114 0 114C100 114 124 60 44 -2L70 -34Q34 -12 0 -22Q-34 -12 -70 -34Z", fill),
        rect(-52, -6, 104, 17, 8, "gold", 5),
        shine("M-70 66Q-66 44 -48 28", 8, 0.6),
        star(0, 64, 24, "light", 4),
    ]


def chest(fill, trim, contents=None):
    """Open on `contents`, or shut without any."""
    if contents:
        lid = [
            path("M-92 16L-104 -66Q-100 -98 -66 -98H66Q100 -98 104 -66L92 16Z", trim),
            path("M-76 16L-86 -62Q-84 -80 -62 -80H62Q84 -80 86 -62L76 16Z", mix(GRADIENTS[fill][1], INK, 0.45), 4),
            glow(0, -10, 100, "#FFF6C4"),
            contents,
        ]
    else:
        lid = [
            path("M-100 22V-6Q-100 -66 -48 -66H48Q100 -66 100 -6V22Z", fill),
            mirrored(path("M52 -66Q78 -62 80 -40V22H52Z", trim, 5)),
            shine("M-32 -48H14", 8, 0.6),
        ]
    return [
        shadow(0, 112, 124, 18),
        lid,
        rect(-98, 16, 196, 96, 14, fill),
        line("M-94 68H94", INK, 3, 0.25),
        mirrored(rect(52, 20, 28, 92, 4, trim, 5)),
        rect(-106, 10, 212, 24, 10, trim),
        rect(-21, 16, 42, 50, 12, trim, 5),
        circle(0, 36, 6.5, INK, 0),
        line("M0 38V52", width=6),
    ]


def cart(contents):
    return [
        shadow(0, 122, 130, 16),
        contents,
        path("M-116 6H116L96 96H-96Z", "steel"),
        rect(-126, -4, 252, 26, 12, "gold"),
        emblems.gem(0, 58, 0.42),
        mirrored([circle(66, 98, 27, "slate"), circle(66, 98, 10, "gold", 4)]),
    ]


def gift(fill, ribbon, contents):
    return [
        shadow(0, 112, 112, 18),
        contents,
        rect(-84, 6, 168, 106, 14, fill),
        rect(-16, 6, 32, 106, 0, ribbon, 5),
        rect(-96, -6, 192, 36, 12, fill),
        shine("M-80 6H-52", 6),
        mirrored([path("M0 14C22 -26 66 -14 54 18C46 38 18 26 0 14Z", ribbon, 5)]),
        circle(0, 14, 13, ribbon, 5),
    ]


def ticket(x, y, scale, rotate, fill="orange"):
    return group(icons.ticket(fill, emblems.mini_slime(0, 0, 0.43)), x, y, scale, rotate)


def folded_map():
    return [
        shadow(0, 108, 116, 16),
        path("M-114 -66L-38 -86L38 -66L114 -86V74L38 94L-38 74L-114 94Z", "sand"),
        path("M-38 -83L38 -63V91L-38 71Z", INK, 0, opacity=0.08),
        group(land.mountain("#8B7FC7", "#B7B2D0"), -62, -10, 0.13),
        group(land.far_tree("#43B649"), 72, 56, 0.6),
        line("M-84 58l12 -6m14 -4h14m14 2l12 2m14 -4l8 -10m4 -14l4 -12m10 -10l10 -6", "#A5673A", 6),
        line("M58 -44l28 28m0 -28l-28 28", "#F0483E", 11),
    ]


def aura(colour):
    return [glow(0, 0, 150, colour, 0.9), land.rays(0, 0, 146, opacity=0.3)]


def shop_goods():
    return {
        "Sapphire1": [shadow(0, 80, 70, 14), sapphire(0, 6, 1.45, -8), twinkles(1)],
        "Sapphire2": [shadow(0, 92, 110, 16), heap(sapphire, (1, 2), 1.15, y=40), twinkles(2)],
        "Sapphire3": [shadow(0, 102, 134, 18), heap(sapphire, (1, 2, 3, 4), 0.76, y=68), twinkles()],
        "Sapphire4": [
            pouch("purple", heap(sapphire, (1, 2), 0.72, y=-46)),
            sapphire(96, 92, 0.56, 20),
            sapphire(-98, 96, 0.46, -24),
            twinkles(),
        ],
        "Sapphire5": [
            chest("wood", "gold", heap(sapphire, (2, 3, 4), 0.56, y=0)),
            sapphire(108, 98, 0.5, 20),
            twinkles(4),
        ],
        "Sapphire6": [aura("#9BE4FF"), cart(heap(sapphire, (1, 2, 3, 4, 5), 0.54, y=-12)), twinkles(5)],
        "PackStarter": [gift("green", "red", [ticket(-38, -44, 0.95, -20), sapphire(46, -44, 0.8, 16)]), twinkles(2)],
        "PackValue": [
            gift("ice", "gold", [emblems.ore(0, -66, 0.95), ticket(-60, -36, 0.8, -26), sapphire(62, -36, 0.72, 20)]),
            twinkles(),
        ],
        "PackRoyal": [
            aura("#FFE066"),
            gift("purple", "gold", [heap(sapphire, (3, 4), 0.56, y=-18), emblems.crown(0, -92, 0.9)]),
            twinkles(4),
        ],
        "Tickets": [
            shadow(0, 100, 110, 16),
            [ticket(x, y, 1.55, turn) for x, y, turn in ((-14, -36, -10), (0, 2, 10), (12, 42, 26))],
            twinkles(2),
        ],
        "ArenaTickets": [
            shadow(0, 100, 110, 16),
            [group(icons.ITEMS["OT"](), x, y, 1.55, turn) for x, y, turn in ((-10, -22, -4), (10, 32, 22))],
            twinkles(2),
        ],
        "OrePile": [shadow(0, 104, 130, 18), heap(emblems.ore, (1, 2), 1.25, y=44), twinkles()],
        "Map": folded_map(),
    }


def finds():
    """From the best rank to the worst."""
    return [
        [
            aura("#FFE066"),
            chest("red", "gold", [heap(slime_stone, (3, 4), 0.56, y=-4), emblems.crown(0, -84, 1.05)]),
            twinkles(5),
        ],
        [aura("#D7A8FF"), chest("purple", "gold", heap(slime_stone, (1, 2, 3), 0.68, y=-6)), twinkles(4)],
        [glow(0, 0, 150, "#9BE4FF"), chest("blue", "steel", heap(slime_stone, (2, 3), 0.62, y=-4)), twinkles()],
        [chest("teal", "gold"), twinkles(2)],
        [chest("wood", "steel"), twinkles(1)],
        [pouch("red", heap(emblems.ore, (1, 2), 0.72, y=-46)), twinkles(2)],
        [pouch("wood", emblems.ore(0, -52, 0.85)), twinkles(1)],
        [shadow(0, 100, 110, 16), heap(emblems.ore, (1, 2), 1, y=50)],
        [shadow(0, 84, 70, 14), emblems.ore(0, 20, 1.25)],
        [
            shadow(0, 90, 100, 14),
            path("M-70 -52H10V8C60 10 92 36 92 72H-70Z", "bark"),
            rect(-78, 66, 178, 22, 10, "slate"),
            rect(-78, -64, 96, 24, 10, "wood"),
            line("M8 -20H-14M10 2H-12", "#FBE6B4", 6),
            rect(-54, 20, 34, 30, 6, "sand", 4),
            group(land.flower("pink"), -30, -66, 1.4, -8),
        ],
    ]


def card(fill):
    pale, deep = GRADIENTS[fill]
    return [
        rect(3, 3, 354, 294, 34, linear(mix(pale, deep, 0.5), mix(pale, WHITE, 0.5))),
        glow(180, 150, 144, WHITE, 0.8),
        land.rays(180, 150, 140, opacity=0.25),
        sparkle(44, 46, 16),
        sparkle(318, 70, 11),
        sparkle(310, 250, 15),
        sparkle(52, 236, 9),
    ]


def generate():
    for name, drawing in shop_goods().items():
        write_around(f"UI/Shop/Goods/{name}", 300, 300, drawing)
    for name, fill in (("Blue", "ice"), ("Gold", "gold"), ("Green", "green"), ("Purple", "purple")):
        write(f"UI/Shop/Card/{name}", 360, 300, card(fill))
    for rank, drawing in enumerate(finds(), 1):
        write_around(f"UI/Expedition/Treasure{rank}", 300, 300, drawing)
    for tier, (fill, trim) in enumerate(
        (("bark", "rock"), ("wood", "steel"), ("blue", "steel"), ("purple", "gold"), ("red", "gold")), 1
    ):
        write_around(f"UI/Expedition/Chest{tier}", 300, 300, chest(fill, trim))
        write_around(f"UI/Expedition/Chest{tier}Open", 300, 300, chest(fill, trim, glow(0, -20, 120, "#FFF09A", 1)))
