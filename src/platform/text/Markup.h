#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

// Texts may hold `<color=#RRGGBB>`, `<color=red>` and `<size=30>` with their closing tags. Anything else, broken tags
// included, is plain text.
namespace Markup {

struct Character {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
};

std::vector<Character> Parse(std::string_view text);
// What the player reads.
std::string Strip(std::string_view text);
// Makes a text, such as a nickname, show as it is wherever it is put.
std::string Escape(std::string_view text);

}  // namespace Markup
