/*
 * Turns the words of a recipe into numbers, pitches and chords. TakeNoteName removes the note name
 * from the front of a view, and ParsePitch and ParseChord interpret what is left, as an octave
 * digit or a chord quality.
 */
#include "synth/Notation.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

/// Takes a note letter and its accidental off the front of `text`, as semitones above C.
std::optional<int> TakeNoteName(std::string_view& text) {
    constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = kLetters[text[0] - 'A'];
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // Not wrapped into one octave: Cb gives -1, so that Cb4 becomes 59, just below C4 at 60.
    return natural + accidental;
}

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(text);
    // A doubled separator gives an empty field but a final one does not: "a,,b" has three fields
    // and "a," has one.
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

double ParseNumber(const std::string& word, double min, double max) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The number has to fill the whole word, so "12x" is refused. NaN fails both comparisons.
    if (result.ec == std::errc{} && result.ptr == end && value >= min && value <= max) return value;
    std::ostringstream message;
    message << "expected a number from " << min << " to " << max << ", not '" << word << "'";
    throw std::invalid_argument(message.str());
}

int ParsePitch(const std::string& word) {
    std::string_view rest = word;
    const auto name = TakeNoteName(rest);
    if (!name || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
        throw std::invalid_argument("expected a pitch such as C4 or F#5, not '" + word + "'");
    }
    // F#5 is 6 + 12 * 6 = 78.
    return *name + 12 * (rest[0] - '0' + 1);
}

Chord ParseChord(const std::string& word) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    std::string_view rest = word;
    const auto root = TakeNoteName(rest);
    // The rest has to match a key exactly: "Am7" leaves "m7".
    const auto quality = kQualities.find(rest);
    if (!root || quality == kQualities.end()) throw std::invalid_argument("unknown chord '" + word + "'");
    return {*root, quality->second};
}

}  // namespace synth
