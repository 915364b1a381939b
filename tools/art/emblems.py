"""Small objects that icons, characters and maps share. Each is about 110 px, drawn around the origin."""

from svg import *

FLAME = ("M4 -54C8 -36 22 -30 26 -16C31 -19 33 -24 33 -30C52 -2 46 52 0 52C-42 52 -52 10 -30 -20"
         "C-28 -12 -25 -9 -21 -7C-24 -28 -12 -44 4 -54Z")
FLAME_CORE = "M1 -8C6 6 21 12 21 27C21 38 12 44 0 44C-12 44 -21 38 -21 27C-21 12 -6 8 1 -8Z"
BOLT = "M20 -54L-34 10H-6L-18 54L36 -14H7Z"
HEART = "M0 48C-30 28 -52 8 -52 -16C-52 -48 -12 -54 0 -26C12 -54 52 -48 52 -16C52 8 30 28 0 48Z"
DROP = "M0 -52C12 -28 36 -8 36 16C36 38 20 52 0 52C-20 52 -36 38 -36 16C-36 -8 -12 -28 0 -52Z"
LEAF = "M-42 42C-56 -14 -14 -50 46 -46C50 14 14 56 -42 42Z"
SHIELD = "M0 -52C14 -42 30 -38 45 -38C48 8 36 38 0 54C-36 38 -48 8 -45 -38C-30 -38 -14 -42 0 -52Z"


def placed(draw):
    """Gives a drawing the arguments (x, y, scale, rotate), and an outline that stays bold when it shrinks.

    The drawing receives that outline's width, in its own units, as its first argument.
    """
    def place(x=0, y=0, scale=1, rotate=0, **options):
        width = min(OUTLINE, 2.2 + 4.4 * scale) / scale
        return group(draw(width, **options), x, y, scale, rotate)
    return place


@placed
def flame(edge, fill="fire", core="light"):
    return [path(FLAME, fill, edge), path(FLAME_CORE, core, 0)]


@placed
def bolt(edge, fill="light"):
    return [path(BOLT, fill, edge), shine("M2 -22L-17 1", 5)]


@placed
def heart(edge, fill="red"):
    return [path(HEART, fill, edge), shine("M-39 -16C-39 -26 -33 -31 -26 -31")]


@placed
def snowflake(edge, colour="#E8FAFF"):
    arm = "M0 0V-46M-13 -38L0 -26L13 -38"
    return [[group(line(arm, paint, width), rotate=60 * i) for i in range(6)]
            for paint, width in ((INK, 9 + 2 * edge), (colour, 9))]


@placed
def crystal(edge, fill="ice"):
    """A shard that stands on the origin."""
    shape = "M-12 0L-21 -62L0 -92L21 -62L12 0Z"
    return [path(shape, fill, 0), path("M0 -92L-21 -62L-12 0H-2L-4 -60Z", WHITE, 0, opacity=0.45),
            path("M21 -62L12 0H6L10 -60L0 -92Z", INK, 0, opacity=0.12), path(shape, None, edge)]


@placed
def crystals(edge, fill="ice"):
    """Three shards that fan out from the origin."""
    return [crystal(-12, 0, 0.68, -32, fill=fill), crystal(12, 0, 0.76, 30, fill=fill), crystal(fill=fill)]


@placed
def gem(edge, fill="blue"):
    shape = "M-30 -40H30L54 -10L0 50L-54 -10Z"
    return [path(shape, fill, 0), path("M-30 -40L-54 -10H-22L0 -40Z", WHITE, 0, opacity=0.55),
            path("M0 -40L-22 -10H22Z", WHITE, 0, opacity=0.3), path("M0 -40H30L22 -10Z", WHITE, 0, opacity=0.5),
            path("M-22 -10H22L0 50Z", WHITE, 0, opacity=0.22), path("M22 -10H54L0 50Z", INK, 0, opacity=0.2),
            path(shape, None, edge)]


@placed
def coin(edge):
    return [circle(0, 0, 51, "light", edge), circle(0, 0, 35, "gold", 5, stroke="#E08E1B"),
            star(0, 1, 20, "#FFF6C4", 5, stroke="#FFF6C4"), shine("M-39 -17A43 43 0 0 1 -17 -39", 6)]


@placed
def crown(edge, fill="gold", jewel="red"):
    return [path("M-40 30L-48 -20L-22 0L0 -34L22 0L48 -20L40 30Z", fill, edge),
            [circle(x, y, 8, "light", edge * 0.8) for x, y in ((-48, -24), (0, -38), (48, -24))],
            rect(-44, 24, 88, 18, 8, "light", edge), ellipse(0, 6, 8, 10, jewel, edge * 0.6),
            shine("M-36 0L-33 14", 5)]


@placed
def pickaxe(edge, head="steel"):
    return [rect(-7, -48, 14, 106, 7, "wood", edge),
            path("M-54 -12C-38 -54 38 -54 54 -12C26 -29 -26 -29 -54 -12Z", head, edge),
            rect(-11, -49, 22, 29, 6, "gold", edge * 0.8)]


@placed
def sword(edge):
    return [rect(-7, 26, 14, 30, 5, "bark", edge), path("M-14 26V-46L0 -67L14 -46V26Z", "steel", edge),
            line("M0 -44V20", "#97A3C9", 4), rect(-28, 20, 56, 15, 7, "gold", edge), circle(0, 58, 9, "gold", edge)]


@placed
def shield(edge, fill="blue", rim="steel"):
    return [path(SHIELD, rim, edge),
            group([path(SHIELD, fill, 0),
                   path("M0 -52C-14 -42 -30 -38 -45 -38C-48 8 -36 38 0 54Z", WHITE, 0, opacity=0.22)], scale=0.74)]


@placed
def skull(edge, eyes=INK):
    return [path("M0 -48C32 -48 50 -28 50 -4C50 12 42 22 29 27V38Q29 49 18 49H-18Q-29 49 -29 38V27"
                 "C-42 22 -50 12 -50 -4C-50 -28 -32 -48 0 -48Z", "white", edge),
            mirrored([ellipse(20, 0, 13, 14, INK, 0), circle(19, 1, 6, eyes, 0), line("M10 37V47", width=5)]),
            path("M0 16L-5 25H5Z", INK, 3)]


@placed
def padlock(edge, opened=False, fill="gold"):
    shackle = "M-22 0V-28C-22 -56 20 -56 22 -33" if opened else "M-22 0V-22C-22 -52 22 -52 22 -22V0"
    return [tube(shackle, "#CDD3EA", 10, edge), rect(-41, -8, 82, 62, 16, fill, edge),
            circle(0, 17, 9, INK, 0), line("M0 20V35", width=8), shine("M-29 18V10Q-29 4 -23 4", 6)]


@placed
def ore(edge):
    """Darazadezu, the glowing ore."""
    return [crystals(0, 34, 0.96, fill=linear("#FFB8F0", "#C23FE0")),
            path("M-44 44L-38 24L-20 18L-6 28L14 19L36 24L45 44Q0 58 -44 44Z", "slate", edge),
            line("M-31 30L-21 27M16 29L28 31", "#B7B2D0", 4)]


@placed
def mini_slime(edge, fill="green"):
    return group([path(SLIME_BODY, fill, edge), shine("M-38 -52C-33 -64 -24 -71 -14 -74"), slime_face()], y=41)


@placed
def wing(edge, fill="white"):
    """A feathered wing that spreads to the right of the origin."""
    return [path("M0 0C4 -30 34 -48 72 -52C76 -40 70 -31 60 -27C68 -19 60 -8 47 -7C50 4 38 11 27 8C22 18 2 16 0 0Z",
                 fill, edge), line("M60 -27L38 -21M47 -7L28 -7", INK, edge * 0.55, 0.4)]
