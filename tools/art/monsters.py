"""Monsters and bosses. They stand on the origin and face the viewer or the left."""

from emblems import *
from svg import *


def glare(y, gap=13, size=1, x=0, iris=INK):
    """Cross eyes under slanted brows."""
    eye = [ellipse(gap, 0, 8, 9, WHITE, 3), circle(gap - 2, 1.5, 4.4, iris, 0),
           line(f"M{gap - 9} -6L{gap + 9} -12", width=4.5)]
    return group(mirrored(eye), x, y, size)


def lit_eyes(y, gap=14, size=1, colour="#FFE066"):
    return group(mirrored(path(f"M{gap - 9} -1L{gap + 9} -8C{gap + 12} 9 {gap - 8} 11 {gap - 9} -1Z", colour, 3)), 0, y,
                 size)


def frown(y, x=0):
    return line(f"M{x - 6} {y}q6 -6 12 0", width=4)


def fangs(y, size=1):
    return group([mirrored(path("M3 0L7 9L11 0Z", WHITE, 2.5)), line("M-13 0H13", width=4)], 0, y, size)


def roar(y, size=1):
    return group([path("M-22 -4Q0 2 22 -4C22 24 -22 24 -22 -4Z", "#7A1F44", 4), ellipse(0, 11, 9, 4, BLUSH, 0),
                  mirrored(path("M8 -1L13 9L18 -3Z", WHITE, 2))], 0, y, size)


def feet(fill, gap=15, size=11):
    return mirrored(ellipse(gap, -size * 0.4, size, size * 0.64, fill, 5))


def mushroom():
    return [feet("sand"), rect(-26, -54, 52, 48, 18, "panel", 5),
            path("M-44 -54C-44 -100 44 -100 44 -54Q44 -46 34 -47H-34Q-44 -46 -44 -54Z", "purple", 5),
            [circle(x, y, r, WHITE, 0) for x, y, r in ((-18, -70, 8), (12, -75, 6), (28, -60, 5))],
            glare(-30, 12, 0.9), frown(-14)]


def bat_wing(fill="purple", outline=5):
    return path("M0 0C8 -20 22 -28 36 -26Q42 -8 36 8Q28 0 22 12Q12 4 2 14Z", fill, outline)


def bat_body():
    return [mirrored([path("M6 -72L24 -94L27 -62Z", "slate", 5), line("M9 -24V-16", width=6)]),
            circle(0, -50, 28, "slate", 5),
            shine("M-18 -63Q-14 -70 -7 -71", 4, 0.5), lit_eyes(-53, 12, 0.95), fangs(-38, 0.8)]


def bat():
    return [mirrored(group(bat_wing(), 21, -56)), bat_body()]


def beetle():
    return [line("M-10 -16L-16 -1M10 -16V-1M28 -16L35 -1"), path("M-22 -14C-28 -82 52 -82 46 -14Z", "teal", 5),
            [circle(x, y, r, "#127F80", 0) for x, y, r in ((14, -50, 6), (32, -34, 6), (13, -27, 5))],
            shine("M22 -57Q30 -54 34 -47", 4),
            path("M-32 -48C-44 -62 -42 -76 -32 -86C-31 -72 -24 -64 -14 -52Z", "gold", 5),
            circle(-22, -31, 24, "slate", 5), glare(-33, 11, 0.85, -23), frown(-16, -23)]


def ghost():
    return [mirrored(ellipse(36, -44, 11, 8, "white", 5)),
            path("M-34 -54C-34 -102 34 -102 34 -54C34 -36 36 -24 42 -12Q30 -6 22 -16Q12 -2 2 -15Q-10 -2 -18 -16"
                 "Q-28 -6 -35 -14Z", linear(WHITE, "#B9B4F0"), 5),
            lit_eyes(-59, 14, 1, INK), path("M-5 -40V-31C-5 -23 7 -23 7 -31V-40Z", "pink", 3),
            line("M-12 -42Q0 -36 12 -42", width=4)]


def cactus():
    return [tube("M-20 -36H-32Q-38 -36 -38 -44V-56M20 -44H32Q38 -44 38 -52V-64", "#4FB85C", 10, 5),
            rect(-25, -84, 50, 70, 25, "leaf", 5), line("M-21 -75l-7 -5M22 -72l7 -5M25 -32h7", width=3),
            path("M-25 -22H25L20 0H-20Z", "orange", 5), star(3, -86, 12, "pink", 4, points=6, inner=0.66),
            circle(3, -86, 3.5, "#FFE066", 0), glare(-52, 11, 0.9), frown(-33)]


def pebble():
    return [feet("slate", 17, 13), path("M-24 -76L14 -82L36 -60L38 -22L20 -8H-22L-38 -24L-37 -56Z", "rock", 5),
            path("M-24 -76L14 -82L27 -69Q16 -60 8 -68Q-4 -58 -12 -67Q-22 -60 -31 -65Z", "green", 4),
            mirrored(circle(41, -26, 11, "rock", 5)), lit_eyes(-46, 14, 1, "#8CF5DC"),
            line("M-12 -23l6 -5l6 5l6 -5l6 5", width=4)]


def snail():
    return [path("M-42 -44C-42 -68 -8 -68 -8 -44V-22H34Q46 -12 50 0H-26Q-42 0 -42 -20Z", "green", 5),
            circle(17, -42, 31, "pink", 5),
            line("M17 -42c8 -2 9 11 -1 12c-16 0 -17 -25 1 -27c14 -1 21 11 18 22", "#B83C78", 4.5),
            tube("M-33 -58L-37 -70M-17 -58L-14 -70", "#9BE36E", 4, 4), glare(-74, 12, 0.95, -25), frown(-36, -26)]


def pumpkin():
    return [feet("leaf"), tube("M0 -68Q0 -82 11 -85", "#4FB85C", 7, 4.5),
            mirrored(ellipse(19, -39, 26, 32, "orange", 5)),
            ellipse(0, -39, 23, 34, "orange", 3, stroke="#D5631F"),
            line("M-14 -70Q0 -76 14 -70M-14 -8Q0 -2 14 -8", width=5),
            lit_eyes(-48, 16, 1.05),
            path("M-24 -30L-12 -26L-6 -31L0 -25L6 -31L12 -26L24 -30C16 -10 -16 -10 -24 -30Z", "#FFE066", 3.5),
            shine("M-36 -48Q-34 -58 -26 -62", 4)]


def crab():
    claw = [tube("M26 -32Q40 -36 40 -50", "#F0605A", 5, 4),
            path("M36 -82L40 -66L50 -79C62 -62 52 -48 39 -48C24 -48 20 -72 36 -82Z", "red", 5),
            line("M24 -16L38 -10L40 0M14 -10L22 0", width=5.5), line("M11 -46V-56", width=6)]
    return [mirrored(claw), ellipse(0, -29, 35, 23, "red", 5), shine("M-25 -34Q-22 -42 -14 -44", 4),
            glare(-58, 11, 0.95), fangs(-28, 0.85)]


def spider():
    legs = "M24 -46Q48 -68 52 -36M26 -34Q48 -46 47 -12M22 -22Q36 -26 35 -1"
    return [mirrored(tube(legs, "#8E7BD0", 3, 3.5)), circle(0, -60, 26, "purple", 5),
            path("M0 -82L7 -73L0 -64L-7 -73Z", "#FFE066", 0),
            ellipse(0, -34, 30, 25, "night", 5), lit_eyes(-36, 13, 1, "#FF8A9B"),
            mirrored(circle(6, -49, 3, "#FF8A9B", 0)), fangs(-20, 0.8)]


def skeleton():
    return [tube("M-9 -14V-3M9 -14V-3M-14 -30L-30 -24M14 -30L28 -18", WHITE, 5, 4),
            rect(-16, -38, 32, 26, 9, "white", 5),
            line("M-8 -21H8", width=3), sword(-39, -46, 0.46, -14), skull(0, -60, 0.62, eyes="#FF6B6B"),
            path("M-31 -70C-28 -100 28 -100 31 -70Q0 -80 -31 -70Z", "red", 4.5),
            path("M30 -72L46 -76L42 -60Z", "red", 4)]


def mimic():
    teeth = [path(f"M{x - 7} -60l7 12l7 -12ZM{x - 7} -30l7 -10l7 10Z", WHITE, 2.5) for x in (-24, -8, 8, 24)]
    return [feet("bark", 24), rect(-35, -64, 70, 40, 4, "#7A1F44", 5), teeth, rect(-39, -31, 78, 25, 6, "wood", 5),
            path("M-40 -60C-42 -100 42 -100 40 -60Z", "wood", 5), mirrored(rect(27, -31, 12, 25, 3, "gold", 4)),
            path("M-11 -35Q0 -40 11 -35V-22C11 -8 -11 -8 -11 -22Z", "pink", 4), glare(-73, 14, 0.9)]


def shade():
    """What the Black boss summons."""
    return [flame(0, -48, 0.86, fill=linear("#8A63DB", "#352A5C"), core=None), lit_eyes(-36, 14, 1.05, "#8CF5DC"),
            fangs(-19, 0.75)]


def fire_boss():
    """A pot-bellied dragon."""
    return [tube("M44 -26Q86 -18 90 -54", "#E2453F", 14), flame(92, -72, 0.42, 8, fill="orange"),
            mirrored([group(bat_wing("orange", 4.4), 50, -122, 1.4, -14),
                      path("M22 -152Q42 -162 42 -188Q66 -166 48 -136Z", "panel")]),
            flame(0, -166, 0.52, fill="orange"), feet("red", 34, 23), ellipse(0, -56, 60, 50, "red"),
            ellipse(0, -42, 36, 32, "sand", 4),
            line("M-30 -46H30M-26 -29H26", "#D39A52", 4), mirrored(ellipse(58, -60, 15, 19, "red")),
            ellipse(0, -116, 58, 45, "red"), shine("M-44 -128Q-38 -146 -20 -151"), ellipse(0, -94, 40, 23, "fire", 5),
            mirrored(circle(11, -107, 3.5, INK, 0)), roar(-95, 1.05), glare(-128, 15, 1.5)]


def ice_boss():
    """A yeti with icicle horns."""
    fur = [(0, -70, 58), (0, -122, 44), (-34, -122, 22), (34, -122, 22), (-20, -152, 17), (4, -158, 17), (24, -150, 16),
           (-42, -40, 24), (42, -40, 24), (-52, -92, 25), (52, -92, 25)]
    return [mirrored([crystal(30, -142, 0.62, 32), crystal(58, -98, 0.5, 48)]), feet("ice", 34, 25), blob(fur, "frost"),
            mirrored([blob([(72, -72, 20), (78, -50, 21)], "frost"), circle(80, -30, 18, "ice"),
                      line("M74 -22v7M86 -22v7", width=4)]),
            rect(-39, -140, 78, 62, 28, "ice", 5), glare(-118, 13, 1.35), roar(-99, 0.9),
            snowflake(0, -44, 0.4, colour="#6FC3FA")]


def light_boss():
    """A storm cloud that carries its own lightning."""
    cloud = [(0, -112, 52), (-48, -96, 36), (48, -96, 36), (-26, -72, 32), (26, -72, 32), (-34, -132, 26),
             (32, -136, 28)]
    return [glow(0, -100, 110, "#FFF09A"), bolt(-34, -34, 0.55), bolt(36, -34, 0.55), bolt(2, -32, 0.6),
            mirrored([bolt(44, -170, 0.58, 12), bolt(92, -112, 0.7, 8)]), blob(cloud, linear("#B9B2EE", "#5D509E")),
            shine("M-48 -132Q-44 -146 -32 -147"), crown(0, -170, 0.46), lit_eyes(-112, 15, 1.75), roar(-84, 1.1),
            mirrored(circle(84, -84, 14, linear("#B9B2EE", "#7468B5")))]


def shield_boss():
    """A knight behind a tower shield."""
    return [tube("M72 -40L84 -112", "#A5673A", 8, 5), star(86, -126, 29, "steel", 5, points=8, inner=0.68),
            circle(86, -126, 13, "slate", 4),
            feet("slate", 30, 23), rect(-52, -104, 104, 90, 34, "steel"), rect(-50, -46, 100, 16, 5, "bark", 5),
            rect(2, -50, 22, 24, 5, "gold", 4),
            mirrored(ellipse(54, -94, 25, 20, "gold")), circle(74, -58, 15, "steel"),
            path("M-6 -164C-12 -200 36 -204 52 -170C34 -178 22 -174 12 -160Z", "red"),
            path("M-44 -104V-126C-44 -182 44 -182 44 -126V-104Q0 -78 -44 -104Z", "steel"),
            rect(-6, -169, 12, 32, 4, "gold", 4),
            rect(-35, -138, 70, 27, 13, "night", 5), lit_eyes(-125, 15, 1.05, "#8CF5DC"),
            line("M-14 -103v6M0 -102v7M14 -103v6", width=4),
            shine("M-31 -147Q-26 -156 -17 -159", 6), shield(-50, -58, 1.02, fill="leaf", rim="gold"),
            star(-50, -58, 18, "white", 4)]


def black_boss():
    """A hooded summoner."""
    robe = linear("#66509F", "#302456")
    return [glow(0, -96, 108, "#B06BFF", 0.75),
            path("M-40 -110C-60 -80 -66 -40 -74 -6Q-56 2 -46 -12Q-32 6 -16 -9Q0 8 16 -9Q32 6 46 -12Q56 2 74 -6C66 -40 60 -80 40 -110Z", robe),
            mirrored([line("M20 -84Q26 -46 30 -16", "#B583F5", 5),
                      path("M28 -156Q58 -158 60 -190Q80 -158 46 -132Z", "purple")]),
            path("M8 -190C22 -168 54 -156 54 -118C54 -70 -54 -70 -54 -118C-54 -156 -24 -176 8 -190Z", robe),
            ellipse(0, -120, 40, 33, INK, 4, stroke="#B583F5"), skull(0, -119, 0.62, eyes="#5CFFD6"),
            gem(0, -72, 0.27, fill="red"),
            tube("M-78 -6L-84 -124", "#8A5A3C", 7, 5), glow(-85, -142, 32, "#8CF5DC"), circle(-85, -142, 18, "teal"),
            shine("M-94 -145q2 -6 8 -7", 4), circle(-79, -70, 12, "white", 5), circle(70, -72, 12, "white", 5),
            flame(76, -104, 0.34, fill="teal", core="white")]


MONSTERS = (mushroom, bat, beetle, ghost, cactus, pebble, snail, pumpkin, crab, spider, skeleton, mimic)
BOSSES = {"Fire": (fire_boss, "orange"), "Ice": (ice_boss, "blue"), "Light": (light_boss, "gold"),
          "Shield": (shield_boss, "teal"), "Black": (black_boss, "purple")}


def write_monster(name, body):
    write_around(f"InGamePrefab/Monster/{name}", 130, 120, [shadow(0, 0, 36), body], origin=(65, 106))


def generate():
    for number, draw in enumerate(MONSTERS, 1):
        write_monster(f"Monster{number:03}", draw())
    write_monster("Shade", shade())
    write_monster("Monster002_Body", bat_body())
    write_around("InGamePrefab/Monster/Monster002_Wing", 50, 50, bat_wing(), origin=(5, 32))

    for number, (name, (draw, backdrop)) in enumerate(BOSSES.items(), 1):
        write_around(f"InGamePrefab/Boss/Boss{number:02}", 250, 230, [shadow(0, 0, 74), draw()], origin=(125, 210))
        medal = [circle(0, 8, 112, backdrop), circle(0, 8, 100, WHITE, 0, opacity=0.3), group(draw(), y=104)]
        write_around(f"UI/Boss/{name}", 256, 256, medal)
