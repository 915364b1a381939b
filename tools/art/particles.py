"""White particles, which effects tint."""

from emblems import BOLT, DROP, FLAME, HEART, LEAF
from svg import *


def rays():
    fade = radial(WHITE, WHITE, (1, 0))
    # One path for all the wedges, so that they share a gradient centred on the sprite.
    wedges = "".join("M0 0" + "".join(f"L{num(x)} {num(y)}"
                                      for x, y in (polar(256, 30 * i + side) for side in (-7, 7))) + "Z"
                     for i in range(12))
    return [path(wedges, fade, 0), glow(0, 0, 120, WHITE)]


def generate():
    shapes = {
        "Dot": circle(0, 0, 56, WHITE, 0),
        "Spark": sparkle(0, 0, 60),
        "Star": star(0, 4, 52, WHITE, 12, stroke=WHITE),
        "Puff": blob([(-28, 10, 28), (-8, -20, 32), (28, -4, 29), (16, 24, 27), (-12, 24, 26)],
                     linear(WHITE, "#E2E2E2"), 0),
        "Shard": [path("M4 -60L28 -8L-4 60L-28 4Z", WHITE, 0), path("M4 -60L28 -8L-4 60Z", "#D6D6D6", 0)],
        "Flame": path(FLAME, WHITE, 0),
        "Bolt": path(BOLT, WHITE, 4, stroke=WHITE),
        "Leaf": [path(LEAF, WHITE, 0), line("M-36 36L22 -22", "#CCCCCC", 6)],
        "Drop": path(DROP, WHITE, 0),
        "Heart": path(HEART, WHITE, 0),
        "Confetti": path("M-46 -30Q-20 -44 2 -28T46 -26V30Q22 44 0 28T-46 26Z", linear(WHITE, "#DDDDDD", across=True),
                         0),
    }
    for name, shape in shapes.items():
        write_around(f"Effect/Sprite/{name}", 64, 64, shape, scale=0.5)
    write_around("Effect/Sprite/Glow", 128, 128, [glow(0, 0, 64, WHITE, 0.6), glow(0, 0, 42, WHITE, 0.9)])
    write_around("Effect/Sprite/Ring", 128, 128, [circle(0, 0, 55, None, width, stroke=WHITE, opacity=opacity)
                                                  for width, opacity in ((15, 0.3), (8, 1))])
    write_around("Effect/Sprite/Rays", 512, 512, rays())
