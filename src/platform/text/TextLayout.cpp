/*
 * Breaks marked-up text into lines of measured runs and remembers the results. LayOutText parses
 * the text and gives each stretch between line feeds to a Typesetter, which appends lines to the
 * layout and grows its size; the key is taken last, because it is built from the finished lines.
 * The break iterators and the table of layouts are static and shared by all calls, so calls must
 * not run at the same time.
 */
#include "platform/text/TextLayout.h"

#include <memory>
#include <span>
#include <unordered_map>

#include <unicode/brkiter.h>

#include "platform/base/Strings.h"
#include "platform/text/Markup.h"

namespace {

// Both are multiples of a line's font size: at size 100 a line is 130 high and its baseline lies
// 101 below its top.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.01f;
// A text must fit again into the width that was measured for it.
constexpr float kSlack = 0.5f;
// Texts laid out before, which popups and lists show again and again. All go when there are more.
constexpr size_t kKeptLayouts = 4096;

using Characters = std::span<const Markup::Character>;

// ICU counts UTF-16 units, while the offsets returned count code points, so that they can index
// characters. A code point that takes two units still advances the offset by one. Empty text gives
// just 0.
std::vector<size_t> Boundaries(std::u32string_view text, bool betweenWords) {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    static const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    icu::BreakIterator& breaks = betweenWords ? *words : *clusters;
    const auto units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int32_t(text.size()));
    // The iterator refers to the string without copying it, so the string has to outlive the loop.
    breaks.setText(units);
    std::vector<size_t> offsets{0};
    for (int32_t from = 0, to = 0; (to = breaks.next()) != icu::BreakIterator::DONE; from = to) {
        offsets.push_back(offsets.back() + size_t(units.countChar32(from, to - from)));
    }
    return offsets;
}

std::u32string Codes(Characters characters) {
    std::u32string codes;
    for (const Markup::Character& character : characters) codes += character.code;
    return codes;
}

Characters WithoutTrailingBlanks(Characters characters) {
    while (!characters.empty() && characters.back().code == ' ') characters = characters.first(characters.size() - 1);
    return characters;
}

class Typesetter {
public:
    Typesetter(TextLayout& layout, float maxWidth) : layout_(layout), maxWidth_(maxWidth + kSlack) {}

    // Fills lines greedily. With room for five equal characters, "aa bb cc" has break points 0, 3,
    // 6 and 8; the piece up to 8 is too wide, so "aa bb" becomes a line and "cc" the next. An
    // empty paragraph still adds a line, which keeps its height.
    void AddParagraph(Characters paragraph) {
        if (Fits(paragraph)) return AddLine(paragraph);
        size_t lineStart = 0;
        size_t lineEnd = 0;
        for (const size_t next : BreakPoints(paragraph)) {
            // The first test gives a line at least one piece, even one that is too wide by itself.
            // Blanks at the end never force a break.
            if (lineEnd > lineStart && !Fits(WithoutTrailingBlanks(paragraph.subspan(lineStart, next - lineStart)))) {
                AddLine(WithoutTrailingBlanks(paragraph.subspan(lineStart, lineEnd - lineStart)));
                lineStart = lineEnd;
            }
            lineEnd = next;
        }
        AddLine(WithoutTrailingBlanks(paragraph.subspan(lineStart)));
    }

private:
    // Between words, and inside a word that is wider than a line.
    std::vector<size_t> BreakPoints(Characters paragraph) {
        std::vector<size_t> points;
        size_t start = 0;
        for (const size_t end : Boundaries(Codes(paragraph), true)) {
            const Characters word = WithoutTrailingBlanks(paragraph.subspan(start, end - start));
            if (!Fits(word)) {
                // These offsets count from the word's start: 2 inside a word that starts at 6 is 8
                // in the paragraph.
                for (const size_t inner : CharacterBoundaries(Codes(word))) points.push_back(start + inner);
            }
            points.push_back(start = end);
        }
        return points;
    }

    bool Fits(Characters characters) { return std::isinf(maxWidth_) || MakeLine(characters).width <= maxWidth_; }

    TextLayout::Line MakeLine(Characters characters) {
        // An empty line takes the style's size; otherwise the largest character decides, even if
        // it is smaller than the style's size.
        TextLayout::Line line{.fontSize = characters.empty() ? layout_.style.size : 0};
        Fonts::Face face = Fonts::Face::Latin;
        for (const Markup::Character& character : characters) {
            // One failed lookup marks the whole layout, and later characters do not clear the
            // mark.
            layout_.lacksGlyphs |= !Fonts::FindFace(character.code, face);
            const float size = character.size.value_or(layout_.style.size);
            const TextLayout::Run* last = line.runs.empty() ? nullptr : &line.runs.back();
            if (!last || last->face != face || last->size != size || last->color != character.color) {
                line.runs.push_back({"", face, size, character.color});
            }
            line.runs.back().text += EncodeUtf8({&character.code, 1});
            line.fontSize = std::max(line.fontSize, size);
        }
        for (const TextLayout::Run& run : line.runs) line.width += Fonts::Width(run.face, run.text) * run.size;
        return line;
    }

    void AddLine(Characters characters) {
        TextLayout::Line& line = layout_.lines.emplace_back(MakeLine(characters));
        // The height so far is this line's top, so it is read before the line is added to it. Two
        // lines of size 100 get baselines 101 and 231.
        line.baseline = layout_.size.y + line.fontSize * kBaseline;
        layout_.size = {std::max(layout_.size.x, line.width), layout_.size.y + line.fontSize * kLineHeight};
    }

    TextLayout& layout_;
    float maxWidth_;
};

// Keys hold the bytes of the values that tell texts apart.
template <class... Values>
void AppendBytes(std::string& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

// Absent colours are replaced by the style's colour, so spelling out the same colour gives the
// same key. The width limit is left out: texts that break alike at different widths share a key.
std::string KeyOf(const TextLayout& layout) {
    std::string key;
    const TextStyle& style = layout.style;
    AppendBytes(key, style.color, style.gradientBottom.value_or(style.color), style.outlined, style.outlineColor,
                style.align);
    for (const TextLayout::Line& line : layout.lines) {
        AppendBytes(key, line.baseline);
        for (const TextLayout::Run& run : line.runs) {
            AppendBytes(key, run.face, run.size, run.color.value_or(style.color));
            key += run.text;
        }
    }
    return key;
}

// Equal for the same text, style and width while characters get the same faces.
std::string RequestKey(std::string_view text, const TextStyle& style, float maxWidth) {
    std::string key(text);
    key += '\0';
    // Whether there is a gradient is stored separately, since the colour standing in for none
    // could also be a real one.
    AppendBytes(key, style.size, style.color, style.gradientBottom.has_value(), style.gradientBottom.value_or(Color()),
                style.outlined, style.outlineColor, style.align, maxWidth, Fonts::Generation());
    return key;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth) {
    static std::unordered_map<std::string, TextLayout> laidOut;
    std::string request = RequestKey(text, style, maxWidth);
    if (const auto found = laidOut.find(request); found != laidOut.end()) return found->second;
    TextLayout layout{style};
    Typesetter typesetter(layout, maxWidth);
    const std::vector<Markup::Character> characters = Markup::Parse(text);
    // The exit comes after the paragraph is added, so empty text gives one line and a final line
    // feed adds an empty one. The paragraphs are views into the parsed characters, which must stay
    // unchanged meanwhile.
    for (auto start = characters.begin();;) {
        const auto end = std::ranges::find(start, characters.end(), U'\n', &Markup::Character::code);
        typesetter.AddParagraph({start, end});
        if (end == characters.end()) break;
        start = end + 1;
    }
    layout.key = KeyOf(layout);
    // Clearing before inserting keeps the table within its limit.
    if (laidOut.size() >= kKeptLayouts) laidOut.clear();
    laidOut.emplace(std::move(request), layout);
    return layout;
}

std::vector<size_t> CharacterBoundaries(std::u32string_view text) {
    return Boundaries(text, false);
}
