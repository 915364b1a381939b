"""Sky, hills, plants and small figures that the backdrops and illustrations are built from.

Things that stand are drawn around their foot point, so that group() places and scales them.
"""

import random

from svg import (
    INK,
    WHITE,
    blob,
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
    shadow,
    shine,
    slime_body,
    slime_face,
    tube,
)

WIDTH, HEIGHT = 2400, 1440
PARTY_COLOURS = ("fire", "light", "green", "ice", "purple", "pink")


def sky(top, bottom, horizon):
    return [rect(0, 0, WIDTH, HEIGHT, 0, bottom, 0), rect(0, 0, WIDTH, horizon, 0, linear(top, bottom), 0)]


def rays(x, y, radius, count=12, colour=WHITE, opacity=0.2):
    step = 360 / count
    return [
        polygon(
            [(x, y), polar(radius, step * i, x, y), polar(radius, step * (i + 0.45), x, y)], colour, 0, opacity=opacity
        )
        for i in range(count)
    ]


def sun(x, y):
    return [
        glow(x, y, 330, "#FFF9D0", 0.9),
        circle(x, y, 104, "#FFF9D0", 0, opacity=0.6),
        circle(x, y, 80, linear("#FFFBD6", "#FFDD66"), 0),
    ]


def cloud(fill=None, outline=0):
    puffs = (
        "M-130 50C-190 50 -190 -26 -126 -22C-126 -72 -62 -84 -40 -52C-14 -112 84 -100 86 -34"
        "C116 -52 146 -34 146 -10C194 -6 190 50 144 50Z"
    )
    return [path(puffs, fill or linear(WHITE, "#D9F0FF"), outline), shine("M-14 -52C0 -72 26 -76 44 -66", 9)]


def clouds(places, fill=None):
    return [group(cloud(fill), x, y, scale, opacity=0.9) for x, y, scale in places]


def ridge(heights, fill, outline=0, width=WIDTH, bottom=HEIGHT):
    """Rolling ground through evenly spaced `heights`, filled down to `bottom`."""
    step = (width + 40) / (len(heights) - 1)
    d = f"M-20 {heights[0]}"
    for i in range(1, len(heights)):
        x = -20 + i * step
        d += f"C{x - step / 2:.0f} {heights[i - 1]} {x - step / 2:.0f} {heights[i]} {x:.0f} {heights[i]}"
    return path(f"{d}V{bottom + 20}H-20Z", fill, outline)


def mountain(top="#B9C4F5", bottom="#C9ECF7"):
    return [
        path("M-330 0L-50 -330Q0 -384 50 -330L330 0Z", linear(top, bottom), 0),
        path(
            "M-118 -250L-50 -330Q0 -384 50 -330L118 -250Q84 -216 54 -250Q16 -196 -24 -248Q-70 -208 -118 -250Z",
            WHITE,
            0,
            opacity=0.85,
        ),
    ]


def rainbow(x, y, radius, band=26):
    colours = ("#FF8F9A", "#FFC47A", "#FFF29A", "#A5EE9A", "#8FCBFF", "#C7A8FF")
    arcs = [
        line(f"M{x - r} {y}A{r} {r} 0 0 1 {x + r} {y}", colour, band, 0.55)
        for r, colour in zip(range(radius, 0, -band), colours)
    ]
    return arcs


def tree(fill="green", fruit=None):
    crown = [(-52, -112, 44), (52, -112, 44), (0, -104, 46), (-26, -160, 46), (28, -164, 44)]
    return [
        shadow(0, 2, 66),
        path("M-19 0Q-10 -30 -13 -80H13Q10 -30 19 0Q0 7 -19 0Z", "wood"),
        blob(crown, fill),
        shine("M-56 -166Q-50 -186 -30 -191", 8, 0.6),
        line("M-40 -104q12 12 26 2M22 -134q12 12 26 2", INK, 4, 0.18),
        fruit and [circle(x, y, 9, fruit, 4) for x, y in ((-58, -116), (-8, -148), (56, -106), (8, -92), (40, -176))],
    ]


def far_tree(colour):
    return [
        rect(-5, -30, 10, 32, 4, mix(colour, INK, 0.25), 0),
        blob([(-18, -42, 20), (18, -42, 20), (0, -64, 24)], linear(mix(colour, WHITE, 0.25), colour), 0),
    ]


def bush(fill="leaf", berries=None):
    return [
        shadow(0, 2, 80, 13),
        blob([(-46, -22, 26), (46, -22, 26), (-14, -36, 38), (20, -30, 32)], fill),
        shine("M-38 -48Q-32 -60 -20 -62", 6, 0.5),
        berries and [circle(x, y, 6, berries, 3) for x, y in ((-44, -20), (-6, -40), (22, -18), (44, -28))],
    ]


def flower(fill=WHITE):
    return [
        line("M0 0V-24", "#2E8F4E", 5),
        blob([(*polar(10, 72 * i, 0, -32), 7) for i in range(5)], fill, 3),
        circle(0, -32, 5.5, "#FFC531", 0),
    ]


def toadstool(fill="red"):
    return [
        shadow(0, 2, 30),
        rect(-12, -34, 24, 36, 10, "panel", 5),
        path("M-36 -28C-36 -76 36 -76 36 -28Q0 -18 -36 -28Z", fill, 5),
        [circle(x, y, r, WHITE, 0) for x, y, r in ((-15, -44, 7), (12, -50, 5), (21, -35, 4))],
    ]


def meadow(seed, box, tufts, flowers, keep=lambda x, y: True):
    """Grass and flowers strewn over the (left, top, right, bottom) `box`, wherever `keep` allows."""
    rng = random.Random(seed)
    left, top, right, bottom = box
    parts = []
    for i in range(tufts + flowers):
        x, y = rng.randint(left, right), rng.randint(top, bottom)
        if not keep(x, y):
            continue
        if i < tufts:
            parts.append(line(f"M{x - 7} {y}l-6 -14M{x} {y}l1 -18M{x + 7} {y}l8 -13", "#3F9444", 4, 0.45))
        else:
            parts.append(
                group(
                    flower(rng.choice((WHITE, "pink", "purple", WHITE))), x, y, 0.6 + 0.5 * (y - top) / (bottom - top)
                )
            )
    return parts


def fence(posts):
    pickets = [path(f"M{44 * i - 11} 0V-52Q{44 * i} -72 {44 * i + 11} -52V0Z", "panel", 5) for i in range(posts)]
    return [rect(-22, -42, 44 * posts, 14, 6, "sand", 5), pickets]


def bunting(x1, y1, x2, y2, sag, count, size=1):
    """A string of pennants that hangs `sag` below the straight line."""
    parts = []
    for i in range(count):
        t = (i + 0.5) / count
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t)
        slope = (y2 - y1 + 4 * sag * (1 - 2 * t)) / (x2 - x1)
        parts.append(group(path("M-20 0H20L0 44Z", PARTY_COLOURS[i % 6], 4), x, y, size, slope * 52))
    return [parts, line(f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}", INK, 5 * size)]


def sprout():
    """The leaf on a green slime, around the point it grows from."""
    return [path("M0 4C-4 -22 16 -34 36 -28C36 -10 20 0 0 4Z", "leaf", 5), line("M8 -5Q14 -16 24 -20", "#B4F07E", 3)]


def happy_face():
    return [
        mirrored([line("M11 -36Q20 -50 29 -36", width=5), ellipse(37, -24, 9, 5, "#FF8FA8", 0, opacity=0.85)]),
        path("M-11 -27H11C11 -8 -11 -8 -11 -27Z", "#E8456B", 4),
    ]


def fierce_face():
    return [slime_face(), mirrored(line("M11 -49L29 -57", width=5))]


def slime(fill, face=slime_face, hat=None, grounded=True):
    return [
        grounded and shadow(0, 4, 58),
        fill == "green" and not hat and group(sprout(), 0, -86),
        slime_body(fill),
        face(),
        hat,
    ]


def crown():
    """Around the middle of its lower edge."""
    return [
        path("M-28 0L-36 -38L-16 -22L0 -46L16 -22L36 -38L28 0Q0 7 -28 0Z", "gold", 5),
        [circle(x, y, 5, "light", 4) for x, y in ((-36, -40), (0, -48), (36, -40))],
        circle(0, -11, 6, "red", 3),
    ]


def sword():
    """Points up, around the middle of its length."""
    return [
        tube("M0 40V66", "#A5673A", 9, 5),
        path("M-14 36V-52L0 -76L14 -52V36Z", "steel", 5),
        line("M0 -52V28", "#97A3C9", 3),
        shine("M-7 -48V-10", 3),
        rect(-30, 30, 60, 14, 7, "gold", 5),
        circle(0, 72, 9, "gold", 5),
    ]


def crossed_swords():
    return mirrored(group(sword(), rotate=42))


def heart(fill="red", outline=6):
    return [
        path("M0 40C-62 0 -46 -42 -20 -38Q-6 -36 0 -22Q6 -36 20 -38C46 -42 62 0 0 40Z", fill, outline),
        shine("M-31 -14Q-30 -25 -21 -27", 6),
    ]


def shield(fill="ice", rim="steel"):
    outline = "M0 -50Q20 -36 42 -36C46 8 32 38 0 54C-32 38 -46 8 -42 -36Q-20 -36 0 -50Z"
    return [path(outline, rim), group(path(outline, fill, 5), scale=0.72), shine("M-22 -18Q-22 0 -17 10", 5)]
