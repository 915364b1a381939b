"""Small emblems about 100 px across, drawn around their centre, and the six slime classes."""

from svg import INK, WHITE, circle, group, line, linear, mirrored, path, polar, shine, tube

# The paint of each class, in the order of the class numbers 1 to 6.
CLASS_PAINTS = ("fire", "ice", "light", "green", "white", "purple")


def flame(fill="fire", core="light"):
    return [
        path(
            "M2 -52C8 -30 20 -28 24 -14Q32 -18 32 -28C54 4 40 46 0 46C-40 46 -48 10 -30 -16Q-28 -6 -21 -4"
            "C-24 -26 -12 -42 2 -52Z",
            fill,
        ),
        path("M0 -6C6 8 19 12 19 24C19 42 -19 42 -19 24C-19 12 -6 8 0 -6Z", core, 0),
    ]


def snowflake(colour="#D6F5FF"):
    def arms(paint, width):
        return [group(line("M0 0V-42M-12 -36L0 -24L12 -36", paint, width), rotate=60 * i) for i in range(6)]

    return [arms(INK, 17), arms(colour, 7)]


def crystal(fill="frost"):
    return [path("M0 -52L20 -26L14 44H-14L-20 -26Z", fill), path("M0 -46L16 -25L11 41H1Z", "#3C9BF0", 0, opacity=0.35)]


def bolt(fill="light"):
    return [path("M-4 -50H28L10 -14H34L-18 52L-6 6H-30Z", fill), shine("M1 -40L-13 -10", 4)]


def leaf(fill="green"):
    return [
        path("M-34 36C-54 -14 -12 -46 42 -42C46 10 18 52 -34 36Z", fill),
        line("M-42 44L18 -18M-14 15V-10M-14 15H10", INK, 5),
    ]


def wing(fill="white"):
    """A feathered right wing, rooted at its lower left."""
    return [
        path("M-40 30C-48 -14 -6 -30 44 -46C52 -28 42 -14 28 -8C42 0 30 18 12 18C20 34 -14 48 -40 30Z", fill),
        line("M28 -8Q14 -2 2 -2M12 18Q0 20 -10 16", INK, 4),
    ]


def bat_wing(fill="purple"):
    return [
        path("M-42 22C-30 -30 8 -48 50 -34Q34 -18 44 4Q20 -6 14 24Q-6 8 -16 36Z", fill),
        line("M-22 2Q0 -20 30 -28M-10 -8Q8 0 13 18", INK, 3, 0.4),
    ]


def moon(fill="purple"):
    return [path("M8 -44A45 45 0 1 0 43 16A34 34 0 0 1 8 -44Z", fill), shine("M-30 -10Q-26 -24 -16 -30", 5)]


def plus(fill="green"):
    return [path("M-14 -40H14V-14H40V14H14V40H-14V14H-40V-14H-14Z", fill), shine("M-6 -31V-14", 5)]


def zed(colour=WHITE):
    return tube("M-18 -20H18L-18 20H18", colour, 10, 5)


def spiral(radius, turns, colour, width, start=0):
    steps = int(turns * 24)
    points = (polar(radius * i / steps, start + 15 * i) for i in range(steps + 1))
    return line("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points), colour, width)


def halo():
    return [tube("M-34 0a34 10 0 0 1 68 0a34 10 0 0 1 -68 0Z", "#FFE066", 7, 4)]


def class_emblem(number):
    return (flame(), snowflake(), bolt(), leaf(), wing(), moon())[number - 1]


def laurel(fill="green"):
    """Two branches that hug a circle of radius 100."""
    blade = path("M0 0C-16 -12 -12 -32 0 -42C12 -32 16 -12 0 0Z", fill, 4)
    return mirrored(
        [
            [group(blade, *polar(100, angle), rotate=angle - 90 + turn) for turn in (38, -18)]
            for angle in range(72, 172, 19)
        ]
    )


def orb(fill, radius=30):
    return [circle(0, 0, radius, fill, 5), group(shine("M-19 -6Q-16 -17 -6 -20", 5), scale=radius / 30)]


def streak(colour, length, width):
    """The fading tail of something that flies to the right."""
    return path(
        f"M0 {-width}Q{-length * 0.4} {-width} {-length} 0Q{-length * 0.4} {width} 0 {width}Z",
        linear(colour, colour, (0.1, 0.9), across=True),
        0,
    )
