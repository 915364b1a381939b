"""Currency, item and menu icons, 128 px square."""

from emblems import *
from svg import *

PAPER_LINE = "#C9A56E"


def glyph(d, width=15, colour=WHITE):
    """A bold stroke with a drop edge, which reads on a button of any colour."""
    return [group(line(d, INK, width + 12), y=3), tube(d, colour, width)]


def solid_glyph(d, fill="white"):
    return [group(path(d, INK, 20), y=3), path(d, INK, 20), path(d, fill, 8, stroke=fill)]


def disc(fill):
    return [circle(0, 0, 52, fill), shine("M-39 -16A42 42 0 0 1 -18 -38", 6)]


def boost_arrow(x=36, y=30):
    return group([path("M0 -26L22 0H10V22H-10V0H-22Z", "green", 5), shine("M-1 -15L-9 -6", 4)], x, y)


def plus_badge():
    return [circle(35, 35, 21, "green", 5), line("M25 35H45M35 25V45", WHITE, 7)]


def ticket(fill, emblem):
    shape = ("M-46 -33H46Q54 -33 54 -25V-11A11 11 0 0 0 54 11V25Q54 33 46 33H-46Q-54 33 -54 25V11"
             "A11 11 0 0 0 -54 -11V-25Q-54 -33 -46 -33Z")
    perforation = "".join(f"M27 {y}v5" for y in range(-24, 24, 14))
    return group([path(shape, fill), line(perforation, INK, 4, 0.5), shine("M-44 -23H-30", 5),
                  group(emblem, x=-8)], rotate=-16)


def vemo():
    return [polygon([polar(55, 60 * i) for i in range(6)], "teal"),
            polygon([polar(40, 60 * i) for i in range(6)], linear("#169A9A", "#3FD3BE"), 4, stroke="#CFFFF3"),
            tube("M-16 -14L0 18L16 -14", WHITE, 10, 4), sparkle(-36, -36, 14, outline=3)]


def slime_stone():
    return [path("M-8 -50L28 -42L52 -6L45 34L12 50L-34 44L-53 8L-38 -32Z", "rock"),
            path("M-8 -46L26 -39L12 -28L-22 -22L-35 -30Z", WHITE, 0, opacity=0.4),
            glow(0, 6, 46, "#B4F07E", 1), mini_slime(0, 5, 0.56), sparkle(40, -38, 15, outline=3)]


def mine_entrance():
    return [path("M-55 46C-56 -10 -34 -50 0 -50C34 -50 56 -10 55 46Z", "rock"), rect(-26, -14, 52, 60, 4, "night"),
            glow(0, 26, 28, "#FFC531"), mirrored(rect(22, -16, 14, 63, 3, "wood", 5)),
            rect(-41, -24, 82, 15, 5, "wood", 5), coin(0, 30, 0.26)]


def wallet():
    return [group(rect(-34, -44, 62, 44, 7, "teal"), rotate=-12), rect(-51, -26, 98, 74, 15, "wood"),
            line("M-38 -14h8M-21 -14h8M-4 -14h8M-38 36h8M-21 36h8M-4 36h8", "#FFE9C4", 4),
            rect(14, -4, 41, 30, 13, "bark"), circle(31, 11, 6, "light", 3)]


def refresh_arrows(colour=WHITE):
    def half(paint, grow):
        return [line("M-37 -10A38 38 0 0 1 26 -27", paint, 13 + grow),
                path("M42 -40L42 -12L14 -14Z", paint, 5 + grow, stroke=paint)]
    return [[group(half(paint, grow), rotate=turn) for turn in (0, 180)] for paint, grow in ((INK, 12), (colour, 0))]


def settings():
    teeth = [polar(radius, 45 * i + turn) for i in range(8)
             for radius, turn in ((40, -15), (53, -9), (53, 9), (40, 15))]
    return [polygon(teeth, "steel"), circle(0, 0, 17, "slate"), shine("M-28 -10A30 30 0 0 1 -11 -28", 6)]


def mail():
    return [rect(-53, -38, 106, 78, 13, "panel"), line("M-46 34L-16 4M46 34L16 4", PAPER_LINE, 5),
            path("M-48 -35Q-46 -38 -40 -38H40Q46 -38 48 -35L0 10Z", "#FFFDF6", 5), heart(0, 8, 0.33)]


def shop():
    stripes = [path(f"M{-42 + 21 * i} -48h21L{-27 + 27 * i} -14a13.5 13.5 0 0 1 -27 0Z", "white" if i % 2 else "red", 5)
               for i in range(4)]
    return [rect(-44, -16, 88, 66, 8, "panel"), rect(-32, 12, 24, 38, 5, "wood", 5), rect(3, 12, 29, 23, 5, "ice", 5),
            stripes]


def quest():
    return [rect(-38, -42, 76, 86, 4, "panel"), rect(-48, -54, 96, 19, 9, "sand"), rect(-48, 36, 96, 19, 9, "sand"),
            [[line(f"M-26 {y}l6 7l11 -14", "#36A447", 6), line(f"M2 {y}H25", PAPER_LINE, 6)] for y in (-14, 14)]]


def notice():
    return group([rect(-28, 10, 19, 38, 8, "slate"), rect(-50, -18, 32, 36, 11, "red"),
                  path("M-22 -18Q6 -22 24 -40V40Q6 22 -22 18Z", "white"), ellipse(25, 0, 10, 40, "red"),
                  tube("M47 -22l5 -4M49 0h5M47 22l5 4", "#FFE066", 4, 3)], rotate=-14)


def roulette():
    def wedge(i, fill):
        (x0, y0), (x1, y1) = polar(41, 60 * i - 30), polar(41, 60 * i + 30)
        return path(f"M0 0L{num(x0)} {num(y0)}A41 41 0 0 1 {num(x1)} {num(y1)}Z", fill, 3.5)
    wheel = [circle(0, 0, 52, "gold"),
             [wedge(i, fill) for i, fill in enumerate(("white", "ice", "pink", "green", "purple", "fire"))],
             circle(0, 0, 10, "light", 4)]
    return [group(wheel, y=4), path("M-12 -56H12L0 -30Z", "red", 5)]


def expedition():
    return [path("M-52 -34L-18 -45L18 -34L52 -45V36L18 47L-18 36L-52 47Z", "sand"),
            path("M-18 -42L18 -31V44L-18 33Z", "#B97D3C", 0, opacity=0.22),
            blob([(-33, -16, 9), (-24, -19, 10)], "leaf", 0),
            line("M-38 28l6 -5M-21 18l8 1M-1 21l7 -3M14 9l3 -6", INK, 5),
            tube("M19 -26L37 -8M37 -26L19 -8", "#F0483E", 6, 3)]


def my_room():
    return [rect(22, -48, 17, 34, 4, "rock"), rect(-41, -8, 82, 58, 8, "panel"),
            path("M0 -52L54 -6Q56 4 45 4L0 -28L-45 4Q-56 4 -54 -6Z", "red"), mini_slime(0, 24, 0.47)]


def market():
    return [line("M0 -30V40M-38 -30L-52 10M-38 -30L-24 10M38 -30L52 10M38 -30L24 10", width=4),
            rect(-6, -40, 12, 84, 5, "wood", 5), rect(-28, 40, 56, 14, 7, "wood", 5),
            rect(-44, -38, 88, 12, 6, "gold", 5),
            circle(0, -42, 10, "light", 5), mini_slime(-37, -2, 0.3), coin(37, -2, 0.26),
            mirrored(path("M18 10H56C54 32 20 32 18 10Z", "gold", 5))]


def exchange():
    arrow = [tube("M6 -40Q36 -42 38 -18", "#B4F07E", 8, 4.5), path("M24 -20H52L38 -3Z", "green", 4.5)]
    return [arrow, group(arrow, rotate=180), ore(-27, -25, 0.52), group(vemo(), 28, 27, 0.55)]


def staking():
    def chip(y):
        return [path(f"M-40 {y}v13a40 14 0 0 0 80 0v-13Z", "teal", 5), ellipse(0, y, 40, 14, "#B9FAEA", 5)]
    return [chip(28), chip(12), chip(-4), tube("M0 -6V-28", "#6FD36A", 5, 4),
            path("M0 -28C0 -50 18 -58 38 -54C38 -34 20 -26 0 -28Z", "green", 5),
            path("M0 -24C-2 -42 -14 -48 -32 -46C-32 -30 -18 -22 0 -24Z", "green", 5)]


def collection():
    card = [group(rect(-29, -42, 58, 82, 10, fill), x, 3, rotate=turn)
            for fill, x, turn in (("ice", -19, -16), ("gold", 19, 16))]
    return [card, rect(-32, -46, 64, 92, 11, "purple"), rect(-24, -37, 48, 54, 7, "sky", 0), mini_slime(0, -6, 0.37),
            star(0, 30, 10, outline=3)]


def ranking():
    return [rect(-54, 12, 38, 38, 5, "steel"), rect(16, 24, 38, 26, 5, "wood"), rect(-20, -6, 40, 56, 5, "gold"),
            line("M-5 14L2 9V35", WHITE, 7), star(0, -34, 22, outline=5)]


def trophy():
    return [mirrored(tube("M30 -34H48C50 -10 38 -4 24 -2", "#FFC531", 5, 5)), rect(-8, 10, 16, 28, 3, "gold"),
            path("M-33 -48H33C35 -6 22 18 0 18C-22 18 -35 -6 -33 -48Z", "gold"), rect(-29, 34, 58, 19, 7, "bark"),
            star(1, -18, 15, WHITE, 0), shine("M-23 -37Q-23 -20 -19 -11", 5)]


def gift():
    return [mirrored(path("M0 -26C10 -62 44 -54 36 -34Q30 -24 0 -26Z", "gold", 5)), rect(-42, -6, 84, 58, 9, "pink"),
            rect(-50, -27, 100, 27, 8, "pink"), rect(-10, -27, 20, 79, 2, "light", 5), shine("M-39 -16H-24", 5)]


def chest():
    return [rect(-51, -4, 102, 52, 8, "bark"), path("M-51 0V-14Q-51 -44 -24 -44H24Q51 -44 51 -14V0Z", "wood"),
            mirrored([path("M24 -44Q38 -44 39 -38V48H24Z", "gold", 4)]), line("M-51 0H51"),
            rect(-12, -12, 24, 30, 7, "light", 5), line("M0 -1V7", width=6), shine("M-14 -33H8", 5, 0.6)]


def video():
    return [line("M-18 -53L0 -34L18 -53"), rect(-53, -34, 106, 84, 18, "purple"), rect(-41, -22, 82, 60, 11, "sky", 4),
            path("M-11 -9L18 8L-11 25Z", "red", 5)]


def clock():
    return [circle(0, 0, 52, "ice"), circle(0, 0, 39, "white", 4),
            [circle(*polar(30, 90 * i), 3, "#7B749E", 0) for i in range(4)], line("M0 -21V0L15 11", width=7),
            circle(0, 0, 5, "red", 3)]


def sack():
    return [path("M-14 -26L-26 -50Q-12 -44 0 -52Q12 -44 26 -50L14 -26Z", "sand"),
            path("M-14 -26C-56 -2 -64 52 -20 52H20C64 52 56 -2 14 -26Z", "sand"), rect(-20, -32, 40, 12, 6, "red", 5),
            coin(0, 17, 0.45)]


def dice():
    pips = [circle(x, y, 8.5, INK, 0) for x in (-21, 21) for y in (-23, 19)]
    return group([rect(-44, -42, 88, 88, 20, "rock"), rect(-44, -44, 88, 84, 20, "white"), pips,
                  circle(0, -2, 9.5, "red", 0)], rotate=14)


def language():
    return [circle(0, 0, 52, "ice"), ellipse(0, 0, 23, 49, None, 5, stroke=WHITE),
            line("M-45 -18H45M-45 18H45", WHITE, 5), circle(0, 0, 52, None)]


def music():
    return [line("M-15 32V-30M41 22V-40", INK, 10), path("M-18 -38L44 -52V-28L-18 -14Z", "pink"),
            [[ellipse(x, y, 19, 16, "pink"), shine(f"M{x - 9} {y - 2}q2 -5 7 -6", 4)]
             for x, y in ((-32, 35), (24, 25))]]


def sound():
    return [path("M-50 -18H-28L4 -44V44L-28 18H-50Z", "ice"), line("M-28 -18V18", width=4),
            tube("M22 -15Q31 0 22 15M38 -33Q60 0 38 33", WHITE, 6, 4.5)]


def bell():
    return [circle(0, 42, 12, "orange"), circle(0, -47, 8, "gold", 5),
            path("M0 -43C44 -43 28 6 48 24Q54 37 40 37H-40Q-54 37 -48 24C-28 6 -44 -43 0 -43Z", "gold"),
            shine("M-21 -8Q-21 -27 -9 -31", 6)]


def key():
    return group([path("M-8 -10V60H26V47H14V40H24V27H8V-10Z", "gold"), circle(0, -30, 28, "gold"),
                  circle(0, -34, 9, "night", 4), shine("M-18 -34Q-16 -44 -9 -48", 4)], x=3, y=-4, scale=0.95, rotate=40)


def link():
    def ring(x, colour):
        return tube(f"M{x - 10} -17h20a17 17 0 0 1 0 34h-20a17 17 0 0 1 0 -34Z", colour, 8, 5)
    return group([ring(-31, "#9BE4FF"), ring(31, "#DDE4FA"), tube("M-20 0H20", "#FFD84D", 9, 5)], rotate=-42)


def chart():
    bars = [rect(x, top, 27, 50 - top, 6, fill, 5)
            for x, top, fill in ((-49, 18, "ice"), (-13, 2, "green"), (23, -14, "gold"))]
    return [bars, tube("M-46 -8L-20 -30L-4 -22L22 -43", "#FF6B6B", 6, 4), path("M14 -54L40 -56L32 -32Z", "red", 4.5)]


def book():
    return [rect(-56, -30, 112, 76, 9, "blue"),
            mirrored([path("M0 -30C14 -44 32 -44 47 -40V30C32 26 14 28 0 38Z", "panel", 5),
                      line("M13 -19Q24 -26 36 -24M13 -2Q24 -9 36 -7M13 15Q24 8 36 10", PAPER_LINE, 4)])]


def hand():
    """Its fingertip is at (-12, -56)."""
    return [path("M-24 -44C-24 -60 0 -60 0 -44V-18C4 -26 17 -24 18 -13C24 -20 34 -16 34 -7C42 -12 49 -6 48 4"
                 "C48 22 42 32 36 40H-14C-24 30 -38 20 -46 6C-52 -8 -34 -12 -24 4Z", "white"),
            line("M0 -18V-2M18 -13V0M34 -7V4", width=4), rect(-20, 37, 62, 19, 8, "ice")]


def rocket():
    return group([flame(0, 46, 0.38, 180), mirrored(path("M18 0Q40 12 36 38L14 26Z", "red", 5)),
                  path("M0 -64C30 -40 28 2 17 30H-17C-28 2 -30 -40 0 -64Z", "white"),
                  path("M0 -64Q14 -52 19 -37H-19Q-14 -52 0 -64Z", "red", 5), circle(0, -10, 11, "ice", 5)], rotate=42)


def boot():
    return [path("M-14 -42H24V4C44 8 54 20 53 38H-18Z", "teal"), rect(-22, 33, 78, 15, 7, "white", 5),
            rect(-19, -48, 48, 16, 7, "white", 5), line("M12 -16H23M12 -3H23", width=4),
            group(wing(0, 0, 0.68), -4, 8, (-1, 1))]


ITEMS = {
    "OR": lambda: [glow(0, 0, 64, "#FF9DF0"), ore(), sparkle(38, -38, 14), sparkle(-42, -32, 9)],
    "SA": lambda: [gem(), sparkle(36, -38, 16, outline=3)],
    "SS": slime_stone,
    "EX": lambda: ticket("green", group(expedition(), scale=0.45)),
    "RT": lambda: ticket("pink", group(roulette(), scale=0.46)),
    "OT": lambda: ticket("ice", sword(0, 0, 0.42, 45)),
    "Gold": coin,
    "Vemo": vemo,
    "Life": heart,
    "None": lambda: [circle(0, 0, 44, "rock"), line("M-18 0H18", WHITE, 11)],
    "Shop/TicketIcon_00": lambda: ticket("orange", mini_slime(0, 0, 0.43)),
    "Shop/Icon_05": lambda: [mine_entrance(), plus_badge()],
    "Shop/disconnection": lambda: [group(wallet(), -4, -6, 0.95), circle(32, 32, 26, "fire", 5),
                                   group(refresh_arrows(), 32, 32, 0.36)],
    "Shop/DarazadezuBoost_512": lambda: [glow(0, 0, 64, "#FF9DF0"), ore(-6, -2, 0.95), boost_arrow()],
    "Shop/NFT_Ticket": lambda: [ticket("purple", gem(0, 0, 0.44, fill="teal")), sparkle(40, -42, 15, "light", 3)],
}

MENU = {
    "Settings": settings,
    "Mail": mail,
    "Shop": shop,
    "Quest": quest,
    "Notice": notice,
    "Roulette": roulette,
    "Expedition": expedition,
    "MyRoom": my_room,
    "Arena": lambda: [shield(0, 0, 0.9, fill="red", rim="gold"), sword(0, 0, 0.95, -45), sword(0, 0, 0.95, 45)],
    "Market": market,
    "Exchange": exchange,
    "Staking": staking,
    "Wallet": wallet,
    "Collection": collection,
    "Ranking": ranking,
    "Trophy": trophy,
    "Gift": gift,
    "Chest": chest,
    "Video": video,
    "Lock": padlock,
    "Unlock": lambda: padlock(y=3, opened=True, fill="green"),
    "Info": lambda: [disc("ice"), tube("M0 -2V26M0 -27v0.1", WHITE, 13, 4)],
    "Help": lambda: [disc("purple"), tube("M-16 -16C-14 -36 18 -36 17 -16C16 -5 0 -5 0 8M0 30v0.1", WHITE, 11, 4)],
    "Refresh": refresh_arrows,
    "Plus": lambda: glyph("M-36 0H36M0 -36V36", 20),
    "Minus": lambda: glyph("M-36 0H36", 20),
    "Close": lambda: glyph("M-30 -30L30 30M30 -30L-30 30", 19),
    "Check": lambda: glyph("M-38 2L-12 28L38 -28", 19, "#8BE36A"),
    "Pause": lambda: solid_glyph("M-32 -36h17v72h-17ZM15 -36h17v72h-17Z"),
    "Play": lambda: solid_glyph("M-26 -38L38 0L-26 38Z"),
    "Speed": lambda: [solid_glyph("M4 -30L46 0L4 30Z"), solid_glyph("M-42 -30L0 0L-42 30Z")],
    "Home": lambda: solid_glyph("M0 -42L45 0H31V40H15V10H-15V40H-31V0H-45Z"),
    "Back": lambda: glyph("M16 -36L-20 0L16 36", 20),
    "Next": lambda: glyph("M-16 -36L20 0L-16 36", 20),
    "Filter": lambda: solid_glyph("M-42 -38H42L8 2V30L-8 41V2Z"),
    "Sort": lambda: glyph("M-25 36V-36M-43 -18L-25 -38L-7 -18M25 -36V36M43 18L25 38L7 18", 11),
    "Copy": lambda: [rect(-44, -51, 64, 78, 11, "ice"), rect(-20, -27, 64, 78, 11, "white"),
                     line("M-4 -5H28M-4 12H28M-4 29H14", "#97A3C9", 6)],
    "Clock": clock,
    "Star": lambda: [star(0, 5, 56, "gold", inner=0.55), shine("M-30 -6L-12 -9L-3 -26", 6)],
    "Crown": crown,
    "Sword": lambda: sword(rotate=45),
    "Shield": lambda: [shield(), star(0, 0, 19, outline=4)],
    "Skull": skull,
    "Pickaxe": lambda: pickaxe(-4, 4, rotate=38),
    "Sell": sack,
    "Dice": dice,
    "Language": language,
    "Music": music,
    "Sound": sound,
    "Bell": bell,
    "Account": lambda: [disc("ice"), circle(0, 0, 41, "sky", 0), mini_slime(0, 1, 0.64)],
    "Key": key,
    "Link": link,
    "Chart": chart,
    "Book": book,
    "HeroBoost": lambda: [mini_slime(-5, 14, 0.82, fill="purple"), crown(-5, -34, 0.5), boost_arrow()],
    "MineBoost": lambda: [coin(-24, 26, 0.5), pickaxe(0, -6, 0.9, -32, head="gold"), boost_arrow()],
    "KickStart": rocket,
    "Hp": lambda: [heart(), line("M-15 2H15M0 -13V17", WHITE, 10)],
    "Attack": lambda: [star(0, 0, 52, "fire", 5, points=8, inner=0.7), sword(rotate=45)],
    "AttackSpeed": boot,
    "Critical": lambda: [star(0, 0, 57, "fire", points=9, inner=0.64), star(0, 0, 36, "light", 0, points=9, inner=0.66),
                         line("M0 -18V4M0 19v0.1", width=10)],
    "Defence": lambda: shield(fill="green"),
    "Range": lambda: [disc("red"), circle(0, 0, 34, "white", 4), circle(0, 0, 15, "red", 4)],
    "Fire": flame,
    "Ice": lambda: snowflake(colour="#9BE4FF"),
    "Light": bolt,
}


def generate():
    for name, draw in ITEMS.items():
        write_around(f"UI/{name}", 128, 128, draw())
    for name, draw in MENU.items():
        write_around(f"UI/Icon/{name}", 128, 128, draw())
    write("UI/Icon/Hand", 128, 128, group(hand(), 64, 64), pivot=(52 / 128, 8 / 128))
