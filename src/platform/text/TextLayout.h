#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/text/Fonts.h"

struct TextStyle {
    float size = 36;
    Color color;
    // Shades each line from `color` at its top to this at its bottom.
    std::optional<Color> gradientBottom;
    bool outlined = false;
    Color outlineColor = Color::Hex(0x2B2147);
    // Where shorter lines sit: 0 left, 0.5 centre, 1 right.
    float align = 0.5f;

    bool operator==(const TextStyle&) const = default;
};

// A text broken into lines, and each line into runs of one face, size and colour.
struct TextLayout {
    struct Run {
        std::string text;
        Fonts::Face face;
        float size;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
        float baseline = 0;
        float fontSize = 0;
    };

    TextStyle style;
    std::vector<Line> lines;
    Vec2 size;
    bool lacksGlyphs = false;
    // Equal for layouts that look the same.
    std::string key;
};

// Reads markup, and breaks lines at line feeds and wherever the language allows it to stay within the width.
TextLayout LayOutText(std::string_view text, const TextStyle& style,
                      float maxWidth = std::numeric_limits<float>::infinity());

// The offsets at which the characters that a reader sees begin, and the text's end.
std::vector<size_t> CharacterBoundaries(std::u32string_view text);
