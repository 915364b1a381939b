"""Palette, shapes and file output shared by the art generators.

Every helper returns a fragment of SVG as a string; a sprite is a list of fragments, drawn in order.
A paint is a hex colour, a name from GRADIENTS, the result of linear() or radial(), or None.

The game's rasteriser takes hex colours and percent gradient coordinates only, and ignores `use`,
`clipPath`, `mask`, filters and text.
"""

import math
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

INK = "#2B2147"
WHITE = "#FFFFFF"
BLUSH = "#FF6F91"
OUTLINE = 6

# Top and bottom colour of each named paint.
GRADIENTS = {
    "fire": ("#FF9A6B", "#F0483E"),
    "ice": ("#9BE4FF", "#3C9BF0"),
    "light": ("#FFF09A", "#FFC531"),
    "green": ("#B4F07E", "#43B649"),
    "white": ("#FFFFFF", "#CDD3EA"),
    "purple": ("#D7A8FF", "#8B55E0"),
    "sky": ("#8FD8FF", "#E8FAFF"),
    "grass": ("#A5E06E", "#62B850"),
    "panel": ("#FFF8E7", "#FBE7C0"),
    "night": ("#4A3B7C", "#352A5C"),
    "rock": ("#B7B2D0", "#7B749E"),
    "gold": ("#FFE066", "#F5A01E"),
    "orange": ("#FFC46B", "#FF8330"),
    "red": ("#FF7A7A", "#D92F4B"),
    "pink": ("#FFC2DC", "#FF6FA5"),
    "blue": ("#6FA8FF", "#3557D6"),
    "teal": ("#8CF5DC", "#1FB5A8"),
    "leaf": ("#6FD36A", "#2E8F4E"),
    "wood": ("#DDA263", "#A5673A"),
    "bark": ("#A87148", "#6E4430"),
    "sand": ("#FBE6B4", "#E9BE7A"),
    "steel": ("#EEF3FF", "#97A3C9"),
    "slate": ("#7D76A6", "#4E4675"),
    "frost": ("#FFFFFF", "#B5E9FF"),
}

_definitions = {}


def num(value):
    """A coordinate with no more digits than the eye needs."""
    return f"{round(value, 2) + 0:g}"


def mix(colour, other, amount):
    """The hex colour `amount` (0..1) of the way from `colour` to `other`."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def _gradient(tag, geometry, start, end, opacities):
    name = re.sub(r"\W", "", f"{tag[0]}{start}{end}_{opacities[0]}_{opacities[1]}_{geometry}")
    stops = "".join(
        f'<stop offset="{offset}%" stop-color="{colour}"{_opacity(alpha, "stop-opacity")}/>'
        for offset, colour, alpha in zip((0, 100), (start, end), opacities))
    _definitions[name] = (tag, geometry, stops)
    return f"url(#{name})"


def linear(start, end, opacities=(1, 1), across=False):
    """A two-stop paint from top to bottom, or from left to right when `across`."""
    x, y = (100, 0) if across else (0, 100)
    return _gradient("linearGradient", f'x1="0%" y1="0%" x2="{x}%" y2="{y}%"', start, end, opacities)


def radial(centre, edge, opacities=(1, 1)):
    """A two-stop paint from the centre outwards. Use it on circles; squash them with group()."""
    return _gradient("radialGradient", 'cx="50%" cy="50%" r="50%"', centre, edge, opacities)


def _paint(paint):
    if paint in GRADIENTS:
        return linear(*GRADIENTS[paint])
    return paint or "none"


def _opacity(value, attribute="opacity"):
    return "" if value == 1 else f' {attribute}="{num(value)}"'


def _style(fill, outline=OUTLINE, stroke=INK, opacity=1):
    text = f'fill="{_paint(fill)}"'
    if outline:
        text += f' stroke="{_paint(stroke)}" stroke-width="{num(outline)}"'
        text += ' stroke-linejoin="round" stroke-linecap="round"'
    return text + _opacity(opacity)


# Shapes are outlined in ink. They all take `outline` (a width, 0 for none), `stroke` and `opacity`.

def path(d, fill, outline=OUTLINE, **style):
    return f'<path d="{d}" {_style(fill, outline, **style)}/>'


def circle(x, y, r, fill, outline=OUTLINE, **style):
    return f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" {_style(fill, outline, **style)}/>'


def ellipse(x, y, rx, ry, fill, outline=OUTLINE, **style):
    return (f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{_style(fill, outline, **style)}/>')


def rect(x, y, width, height, radius, fill, outline=OUTLINE, **style):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(width)}" height="{num(height)}" '
            f'rx="{num(radius)}" {_style(fill, outline, **style)}/>')


def polygon(points, fill, outline=OUTLINE, **style):
    return path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z", fill, outline, **style)


def polar(radius, degrees, x=0, y=0):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, r, fill="light", outline=OUTLINE, points=5, inner=0.52, **style):
    corners = [polar(r * inner if i % 2 else r, 180 * i / points, x, y) for i in range(2 * points)]
    return polygon(corners, fill, outline, **style)


def line(d, colour=INK, width=OUTLINE, opacity=1):
    """A plain stroke along the path `d`."""
    return path(d, None, width, stroke=colour, opacity=opacity)


def tube(d, colour, width, outline=OUTLINE):
    """A coloured stroke with an ink outline: handles, stems, arrows."""
    return line(d, INK, width + 2 * outline) + line(d, colour, width)


def blob(circles, fill, outline=OUTLINE):
    """Overlapping (x, y, r) circles under one outline and one gradient: clouds, bushes, foliage."""
    def discs(grow):
        return "".join(
            f"M{num(x - r - grow)} {num(y)}"
            + "".join(f"a{num(r + grow)} {num(r + grow)} 0 0 1 {num(side * 2 * (r + grow))} 0" for side in (1, -1))
            + "Z" for x, y, r in circles)
    return (path(discs(outline), INK, 0) if outline else "") + path(discs(0), fill, 0)


def shine(d, width=8, opacity=0.8):
    """The white highlight stroke, at the upper left of a shape."""
    return line(d, WHITE, width, opacity)


def shadow(x, y, rx, ry=None):
    """The soft shadow on the ground under a figure."""
    return ellipse(x, y, rx, ry or rx * 0.23, INK, 0, opacity=0.22)


def glow(x, y, r, colour, opacity=0.8):
    return circle(x, y, r, radial(colour, colour, (opacity, 0)), 0)


def sparkle(x, y, r, fill=WHITE, outline=0, **style):
    """A four-pointed twinkle."""
    tips = [f"{num(px)} {num(py)}" for px, py in (polar(r, 90 * i, x, y) for i in range(5))]
    bends = [f"{num(px)} {num(py)}" for px, py in (polar(r * 0.2, 45 + 90 * i, x, y) for i in range(4))]
    curves = "".join(f"Q{bend} {tip}" for bend, tip in zip(bends, tips[1:]))
    return path(f"M{tips[0]}{curves}Z", fill, outline, **style)


def join(body):
    """Flattens fragments and nested lists of them; None and False are skipped."""
    if isinstance(body, str):
        return body
    return "\n".join(join(part) for part in body if part)


def group(body, x=0, y=0, scale=1, rotate=0, opacity=1):
    """Scales `body` (by a number or an (x, y) pair), turns it clockwise and moves it to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [f"translate({num(x)} {num(y)})"]
    if rotate:
        steps.append(f"rotate({num(rotate)})")
    if (sx, sy) != (1, 1):
        steps.append(f"scale({sx:.4g} {sy:.4g})")
    return f'<g transform="{" ".join(steps)}"{_opacity(opacity)}>\n{join(body)}\n</g>'


def mirrored(body):
    """`body` and its reflection about x = 0."""
    return join([body, group(body, scale=(-1, 1))])


# The slime stands on the origin, 116 wide and 90 tall.
SLIME_BODY = "M0 -86C34 -86 58 -50 58 -24C58 -2 34 4 0 4C-34 4 -58 -2 -58 -24C-58 -50 -34 -86 0 -86Z"


def slime_body(fill):
    return join([path(SLIME_BODY, fill), shine("M-38 -52C-33 -64 -24 -71 -14 -74")])


def slime_face():
    eyes = [[ellipse(x, -36, 7.5, 10.5, INK, 0), circle(x - 2, -40, 3, WHITE, 0)] for x in (-20, 20)]
    cheeks = [ellipse(x, -22, 9, 5, BLUSH, 0, opacity=0.55) for x in (-37, 37)]
    return join([eyes, cheeks, line("M-8 -24Q0 -14 8 -24", width=4.5)])


def write(path, width, height, body, pivot=None, slice=None):
    """Writes assets/<path>.svg, with only the gradients that `body` uses.

    `pivot` is (x, y) in 0..1 from the top left; `slice` is the (left, top, right, bottom) border of a
    nine-slice sprite in pixels.
    """
    text = join(body)
    definitions = []
    for index, name in enumerate(dict.fromkeys(re.findall(r"url\(#(\w+)\)", text))):
        tag, geometry, stops = _definitions[name]
        definitions.append(f'<{tag} id="g{index}" {geometry}>{stops}</{tag}>')
        text = text.replace(f"url(#{name})", f"url(#g{index})")

    root = f'width="{width:d}" height="{height:d}" viewBox="0 0 {width} {height}"'
    if pivot:
        root += f' data-pivot="{pivot[0]:.4g} {pivot[1]:.4g}"'
    if slice:
        root += f' data-slice="{" ".join(num(border) for border in slice)}"'
    defs = definitions and ["<defs>", definitions, "</defs>"]

    file = ASSETS / f"{path}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(join([f'<svg xmlns="http://www.w3.org/2000/svg" {root}>', defs, text, "</svg>\n"]))


def write_around(path, width, height, body, origin=None, scale=1):
    """Writes a sprite drawn around (0, 0). That point lands on `origin` (default the centre) and is the pivot."""
    x, y = origin or (width / 2, height / 2)
    write(path, width, height, group(body, x, y, scale), pivot=origin and (x / width, y / height))
