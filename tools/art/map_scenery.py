"""What stands round the road on the battle maps. Every piece stands on the origin."""

from emblems import *
from svg import *


def tree(fill="green", fruit=None):
    crown_of_leaves = [(0, -128, 44), (-40, -94, 36), (40, -94, 36), (0, -88, 36)]
    return [shadow(0, 0, 56), path("M-11 -60H11L15 0Q0 6 -15 0Z", "bark"), blob(crown_of_leaves, fill),
            shine("M-28 -138Q-22 -156 -6 -159", 7, 0.6), line("M14 -84q12 10 26 0M-44 -88q8 7 18 2", INK, 4, 0.18),
            fruit and [circle(x, y, 8, fruit, 3.5) for x, y in ((18, -130), (-26, -106), (46, -104))]]


def bush(fill="leaf", berries="pink"):
    return [shadow(0, 0, 52), blob([(-28, -20, 21), (0, -31, 29), (28, -20, 21), (0, -16, 17)], fill, 5),
            [circle(x, y, 5.5, berries, 2.5) for x, y in ((-24, -22), (2, -40), (22, -20))]]


def boulder(fill="rock", cap=None):
    return [shadow(0, 0, 48), path("M-40 -4L-36 -32L-14 -52L18 -48L38 -26L42 -4Q0 8 -40 -4Z", fill, 5),
            path("M-32 -32L-13 -49L17 -45L28 -33L4 -27L-12 -33Z", cap or WHITE, 0, opacity=1 if cap else 0.3),
            line("M14 -18l8 8", INK, 4, 0.3)]


def toadstool():
    return [shadow(0, 0, 22), rect(-8, -24, 16, 25, 7, "panel", 4), path("M-24 -20C-24 -52 24 -52 24 -20Z", "red", 4),
            circle(-8, -31, 4.5, WHITE, 0), circle(9, -28, 3.5, WHITE, 0)]


def fence():
    return [shadow(0, 0, 64, 9), rect(-58, -36, 116, 12, 5, "wood", 4),
            [path(f"M{x - 9} 0V-44L{x} -55L{x + 9} -44V0Z", "panel", 4) for x in (-40, 0, 40)]]


def windmill():
    sail = [rect(-3, -92, 30, 66, 4, "white", 5), line("M0 0V-94"), line("M2 -70H25M2 -48H25", INK, 3, 0.4)]
    return [shadow(0, 0, 70), path("M-34 -120H34L50 0Q0 10 -50 0Z", "panel"),
            path("M-44 -116Q-30 -156 0 -170Q30 -156 44 -116Z", "red"),
            path("M-15 3V-26C-15 -46 15 -46 15 -26V3Z", "wood", 5),
            [group(sail, 0, -118, 0.9, 35 + 90 * i) for i in range(4)],
            circle(0, -118, 10, "gold", 5)]


def dead_tree():
    limbs = "M0 -4V-70L-8 -118M0 -48L34 -76L38 -108M34 -76L58 -82M-2 -76L-36 -92L-44 -116"
    return [shadow(0, 0, 40), tube(limbs, "#5B4058", 10, 5), flame(38, -122, 0.26)]


def volcano():
    return [blob([(14, -212, 22), (42, -228, 26), (72, -222, 18)], "rock", 5), glow(0, -160, 90, "#FFB03C"),
            path("M-150 0C-90 -46 -62 -104 -44 -160H44C62 -104 90 -46 150 0Q0 26 -150 0Z",
                 linear("#8F5F74", "#4F3452")),
            path("M-44 -160H44L58 -118Q48 -100 38 -120Q34 -62 20 -70Q10 -74 8 -116Q-4 -92 -16 -118Q-30 -80 -42 -96Q-46 -110 -56 -122Z",
                 linear("#FFD84D", "#F0483E"), 5), ellipse(0, -160, 44, 12, "light", 5),
            line("M-72 -36l14 -28M62 -30l-8 -24M-14 -14l4 -26", INK, 5, 0.25)]


def brazier():
    return [shadow(0, 0, 30), glow(0, -76, 62, "#FFB03C", 0.6), path("M-10 -44H10L18 0H-18Z", "slate", 5),
            flame(0, -78, 0.52),
            path("M-30 -58H30C28 -30 -28 -30 -30 -58Z", "rock", 5)]


def shards(fill, light):
    return [shadow(0, 0, 40), glow(0, -34, 66, light, 0.55), crystals(0, 0, 0.85, fill=fill)]


def bones():
    return [shadow(0, 0, 34), tube("M6 -4L42 -14", WHITE, 6, 4), skull(-6, -21, 0.44, -12)]


def pine():
    def tier(y, half):
        return [path(f"M0 {y - 66}Q{half * 0.5} {y - 26} {half} {y}Q0 {y + 18} {-half} {y}Q{-half * 0.5} {y - 26} 0 {y - 66}Z",
                     linear("#4CC2A8", "#22788A"), 5),
                line(f"M{-half + 14} {y - 3}Q0 {y + 9} {half - 14} {y - 3}", WHITE, 8)]
    return [shadow(0, 0, 50), rect(-10, -30, 20, 32, 5, "bark", 5), tier(-32, 60), tier(-68, 49), tier(-104, 37),
            path("M0 -170L20 -135Q10 -126 2 -136Q-8 -124 -20 -135Z", "white", 4)]


def snowman():
    return [shadow(0, 0, 44), line("M-28 -46L-54 -66M28 -46L54 -62", "#6E4430"), circle(0, -32, 35, "white", 5),
            circle(0, -80, 26, "white", 5),
            rect(-26, -64, 52, 12, 6, "red", 4), mirrored(circle(10, -85, 3.5, INK, 0)),
            path("M0 -80L-20 -73L0 -71Z", "orange", 2.5),
            path("M-18 -100L-13 -126H13L18 -100Z", "blue", 5), circle(0, -36, 4, INK, 0), circle(0, -21, 4, INK, 0)]


def mountain():
    return [path("M-160 0L-14 -186Q0 -200 14 -186L160 0Q0 24 -160 0Z", linear("#A9BDF0", "#7488CF")),
            path("M8 -186L156 -2L50 7L22 -70Z", INK, 0, opacity=0.14),
            path("M-72 -112L-14 -186Q0 -200 14 -186L72 -112L44 -98L22 -120L-4 -90L-30 -118L-50 -100Z", "white", 5)]


def igloo():
    return [shadow(0, 0, 92), path("M-82 0C-86 -124 86 -124 82 0Q0 12 -82 0Z", "frost"),
            line("M-76 -32Q0 -20 76 -32M-58 -64Q0 -54 58 -64M-20 -60V-86M24 -60V-84M-44 -30V-58M48 -30V-58M-58 0V-28M58 0V-28", "#7DB8E8", 4),
            path("M-34 6C-38 -66 38 -66 34 6Z", "white", 5), path("M-19 6C-22 -42 22 -42 19 6Z", "night", 0),
            glow(0, -8, 20, "#FFC531")]


def palm():
    frond = path("M0 0C20 -34 62 -28 78 6C52 -6 28 -4 0 0Z", "leaf", 5)
    return [shadow(0, 0, 46), tube("M0 -4Q-4 -70 14 -122", "#C98A50", 15, 5),
            line("M-6 -30h12M-4 -58h12M1 -86l11 2", INK, 3, 0.4),
            group([mirrored([group(frond, rotate=turn) for turn in (-52, 26, -12)]), circle(-8, 8, 9, "bark", 4),
                   circle(9, 9, 9, "bark", 4)], 14, -126)]


def pyramid():
    return [path("M-160 -6L0 -176L160 -6L40 12Z", linear("#FFE9A8", "#EDB558")),
            path("M0 -172L154 -8L40 9Z", "#A5573A", 0, opacity=0.35),
            line("M-122 -44L31 -30L122 -44M-86 -82L22 -72L86 -82", "#A5673A", 4, 0.5),
            path("M-48 -125L0 -176L48 -125L12 -118Z", "teal", 5),
            glow(0, -186, 50, "#FFF7A8"), bolt(2, -196, 0.42)]


def obelisk():
    return [shadow(0, 0, 42), path("M-24 -12L-18 -112L0 -136L18 -112L24 -12Z", linear("#B79BE8", "#6E55B8"), 5),
            rect(-34, -18, 68, 20, 5, "sand", 5), glow(0, -68, 34, "#FFF09A"),
            path("M6 -96L-10 -64H-1L-6 -40L11 -74H2Z", "#FFF09A", 0)]


def column():
    return [shadow(0, 0, 40), path("M-22 -12V-82L-8 -72L4 -90L22 -76V-12Z", "panel", 5),
            line("M-8 -60V-22M8 -64V-22", "#D9B77C", 4),
            rect(-31, -17, 62, 19, 5, "sand", 5)]


def urn():
    return [shadow(0, 0, 28), path("M-12 -46C-40 -30 -26 0 -12 1H12C26 0 40 -30 12 -46Z", "orange", 5),
            rect(-18, -55, 36, 11, 5, "orange", 4),
            line("M-21 -24l7 6l7 -6l7 6l7 -6l7 6l7 -6", "#168F8F", 4)]


def gate(stone, ornament):
    """The portal that monsters come out of."""
    return [shadow(0, 0, 96, 16), path("M-84 2V-70C-84 -176 84 -176 84 -70V2Z", stone),
            line("M-84 -38H-54M84 -38H54M-83 -80L-54 -74M83 -80L54 -74M-62 -124L-40 -102M62 -124L40 -102", INK, 4, 0.4),
            path("M-54 2V-66C-54 -138 54 -138 54 -66V2Z", linear("#2B2147", "#7B3FD0")), glow(0, -50, 52, "#E08CFF"),
            line("M0 -52c10 -2 12 14 -1 16c-22 1 -24 -33 1 -36c34 -2 38 52 0 56", "#F0C8FF", 5, 0.7),
            mirrored([rect(52, -14, 40, 20, 6, stone, 5), group(ornament, 66, -118, rotate=28)]),
            skull(0, -136, 0.48, eyes="#E08CFF")]
