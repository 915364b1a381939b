"""Buttons, panels, bars and the other pieces of the UI kit. Most are nine-sliced."""

from svg import INK, WHITE, circle, line, linear, polar, rect, write

TONES = {"Green": "green", "Blue": "ice", "Purple": "purple", "Gold": "gold", "Red": "fire",
         "Muted": "rock", "Cream": "panel"}


def sliced(name, width, height, borders, body):
    write(f"UI/Kit/{name}", width, height, body, slice=borders)


def plate(width, height, radius, fill, depth=0, outline=6, stroke=INK):
    """An outlined rounded rectangle that stands `depth` above its own shadow."""
    edge = outline / 2 + 1
    size = (width - 2 * edge, height - 2 * edge - depth)
    return [depth and rect(edge, edge + depth, *size, radius, stroke, outline, stroke=stroke) or None,
            rect(edge, edge, *size, radius, fill, outline, stroke=stroke)]


def button(name, fill, shine=0.45):
    sliced(name, 120, 104, (34, 34, 34, 40), [plate(120, 104, 24, fill, 10), rect(18, 13, 84, 19, 9.5, WHITE, 0, opacity=shine)])


def switch(name, fill, knob_x):
    write(f"UI/Kit/{name}", 128, 68, [rect(4, 6, 120, 56, 28, fill), circle(knob_x, 34, 28, "white")])


def generate():
    for tone, fill in TONES.items():
        button(f"Button{tone}", fill)
        sliced(f"Card{tone}", 120, 200, (36, 36, 36, 36), plate(120, 200, 28, fill))
        sliced(f"Bar{tone}", 64, 32, (15, 15, 15, 15),
               [rect(0, 0, 64, 32, 15, fill, 0), rect(9, 4, 46, 7, 3.5, WHITE, 0, opacity=0.35)])
    button("ButtonDisabled", linear("#DAD7E6", "#B9B4CC"), 0.25)
    sliced("TabOff", 120, 104, (34, 34, 34, 40), plate(120, 104, 24, linear("#F7E6C2", "#EDD3A0"), 10, 5, "#C9A86E"))
    sliced("Panel", 200, 400, (56, 56, 56, 70), plate(200, 400, 44, "panel", 14))
    sliced("Inset", 96, 96, (30, 30, 30, 30), [rect(0, 0, 96, 96, 26, "#E6C88F", 0), rect(0, 5, 96, 91, 26, "#F2DCAE", 0)])
    sliced("Tile", 96, 128, (30, 30, 30, 36), plate(96, 128, 22, linear(WHITE, "#FFF6E2"), 6, 5))
    sliced("Field", 96, 96, (30, 30, 30, 30), plate(96, 96, 22, WHITE, outline=5))
    sliced("DarkPanel", 96, 128, (38, 38, 38, 38), plate(96, 128, 30, "night"))
    sliced("Pill", 96, 64, (31, 31, 31, 31), plate(96, 64, 27, "night"))
    sliced("CardWindow", 64, 128, (20, 20, 20, 20), rect(0, 0, 64, 128, 17, "sky", 0))
    sliced("Round", 64, 64, (22, 22, 22, 22), rect(0, 0, 64, 64, 20, WHITE, 0))
    sliced("Highlight", 96, 96, (40, 40, 40, 40), [rect(7, 7, 82, 82, 30, None, 13), rect(7, 7, 82, 82, 30, None, 7, stroke="#FFD84A")])
    sliced("Thumb", 24, 24, (11, 11, 11, 11), rect(0, 0, 24, 24, 11, INK, 0, opacity=0.35))

    write("UI/Kit/Close", 88, 88, [circle(44, 44, 38, "fire"), line("M30 30L58 58M58 30L30 58", WHITE, 10)])
    write("UI/Kit/CheckOff", 64, 64, rect(4, 4, 56, 56, 16, WHITE, 5))
    write("UI/Kit/CheckOn", 64, 64, [rect(4, 4, 56, 56, 16, "green", 5), line("M18 33L28 43L46 22", INK, 14),
                                     line("M18 33L28 43L46 22", WHITE, 7)])
    switch("SwitchOn", "green", 94)
    switch("SwitchOff", "rock", 34)
    write("UI/Kit/Knob", 64, 64, [circle(32, 32, 27, "light"), line("M19 27Q22 18 31 16", WHITE, 5, 0.8)])
    write("UI/Kit/Chevron", 36, 36, line("M8 13L18 24L28 13", INK, 7))
    write("UI/Kit/Dot", 38, 38, [circle(19, 19, 15, "red", 5), circle(14, 14, 3.5, WHITE, 0, opacity=0.8)])
    write("UI/Kit/Console", 32, 32, [rect(2, 4, 28, 24, 7, "night", 3), line("M9 12L14 16L9 20M17 21H23", WHITE, 2.5)])
    write("UI/Kit/Spinner", 128, 128, [circle(*polar(46, 45 * i, 64, 64), 5 + 1.3 * i, "light", 4) for i in range(8)])
