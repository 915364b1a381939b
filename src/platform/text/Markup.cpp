/*
 * Turns tagged text into characters that each carry their colour and size. `Parse` goes through
 * the code points once and offers whatever stands between "<" and a nearby ">" to `OpenTags`; what
 * that refuses is kept as plain text. `Escape` puts in a joiner that makes a tag unknown, and
 * `Parse` takes it out again, so `Strip` of an escaped text gives back its brackets.
 */
#include "platform/text/Markup.h"

#include <charconv>
#include <map>

#include "platform/base/Strings.h"

namespace Markup {
namespace {

// An invisible word joiner behind "<" keeps it from opening a tag.
constexpr std::u32string_view kEscapedBracket = U"<\u2060";
// Counted in code points with both brackets. The longest colour tag, with eight digits, takes 17.
// The limit also keeps a text full of "<" from being searched to its end each time.
constexpr size_t kLongestTag = 24;

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, uint32_t> kNamed{{"red", 0xF0483E},   {"green", 0x43B649},
                                                             {"blue", 0x3C9BF0},  {"yellow", 0xFFD84A},
                                                             {"white", 0xFFFFFF}, {"black", 0x2B2147}};
    if (const auto named = kNamed.find(text); named != kNamed.end()) return Color::Hex(named->second);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so "#12G456" ends early
    // and is refused.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // With eight digits the last two are the alpha: "#FF000080" gives the colour FF0000 and 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

// The open tags of each kind, innermost last.
struct OpenTags {
    // The empty value at the bottom stands for no open tag. It is never popped, so `back()` is
    // always valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<std::optional<float>> sizes{std::nullopt};

    // Returns false and changes nothing for an unknown tag or a closing tag with nothing to close.
    // Colours and sizes nest apart from each other, so "/color" may come while a later size is
    // still open.
    bool Apply(std::string_view tag) {
        const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt;
        const auto size = tag.starts_with("size=") ? ParseDouble(tag.substr(5)) : std::nullopt;
        if (color) {
            colors.push_back(color);
        } else if (size) {
            sizes.emplace_back(float(std::clamp(*size, 4.0, 300.0)));
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<Character> Parse(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Character> characters;
    OpenTags open;
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::u32string_view rest = std::u32string_view(codes).substr(i, kLongestTag);
        const size_t close = rest[0] == '<' ? rest.find('>') : std::u32string_view::npos;
        if (close != std::u32string_view::npos && open.Apply(EncodeUtf8(rest.substr(1, close - 1)))) {
            // Stops on the ">", and the loop's own step moves past it.
            i += close;
            continue;
        }
        // Control characters other than the line break, such as tabs, are dropped.
        if (rest[0] >= ' ' || rest[0] == '\n') characters.push_back({rest[0], open.colors.back(), open.sizes.back()});
        if (rest.starts_with(kEscapedBracket)) ++i;
    }
    return characters;
}

std::string Strip(std::string_view text) {
    std::u32string codes;
    for (const Character& character : Parse(text)) codes += character.code;
    return EncodeUtf8(codes);
}

std::string Escape(std::string_view text) {
    // Escape a text once: `Parse` removes a single joiner after each bracket, so a second one
    // would stay in the result.
    return ReplaceAll(text, "<", EncodeUtf8(kEscapedBracket));
}

}  // namespace Markup
