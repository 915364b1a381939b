"""The palette that the model test's eyedropper picks from."""

import colorsys

from svg import rect, write

HUES, CELL, MARGIN = 9, 54, 18
# Lightness of each row.
SHADES = (0.9, 0.75, 0.5, 0.35, 0.2)


def swatch(column, row):
    """The middle swatch is pure red."""
    channels = colorsys.hls_to_rgb((column - HUES // 2) / HUES % 1, SHADES[row], 1)
    colour = "#" + "".join(f"{round(255 * channel):02X}" for channel in channels)
    return rect(MARGIN + column * CELL, MARGIN + row * CELL, CELL, CELL, 0, colour, 0)


def generate():
    width, height = HUES * CELL + 2 * MARGIN, len(SHADES) * CELL + 2 * MARGIN
    swatches = [swatch(column, row) for column in range(HUES) for row in range(len(SHADES))]
    write("UI/Tools/Palette", width, height, [rect(4, 4, width - 8, height - 8, 20, "panel"), swatches])
