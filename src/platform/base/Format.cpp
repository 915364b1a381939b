/*
 * Fills placeholder patterns with arguments that were reduced to text when they were built.
 * `FormatList` walks the pattern and passes each placeholder's specifier to `FormatArg::ToString`,
 * which chooses date, plain, hexadecimal or styled output. Styled numbers are rounded and grouped
 * as strings of decimal digits, not as floating-point values, so the result follows the digits as
 * written.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/Strings.h"

namespace {

struct NumberStyle {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = 0;
    bool grouped = false;
};

// The shortest decimal text that reads back as the value, so that 2.675 rounds as written and not as stored.
template <class T>
std::string ShortestDecimal(T value) {
    std::array<char, 400> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

size_t Precision(std::string_view specifier, int fallback) {
    // Applies the fallback when no number follows the letter. The upper bound limits how much
    // padding a pattern can ask for.
    return size_t(std::clamp(ParseInt(specifier.substr(1)).value_or(fallback), 0, 99));
}

// The specifier must not be empty, which `ToString` ensures. "#,##0.##" gives one whole digit at
// least, zero to two fraction digits, and grouping.
NumberStyle ReadStyle(std::string_view specifier) {
    const int letter = std::toupper(uint8_t(specifier[0]));
    if (letter == 'N' || letter == 'F') return {1, Precision(specifier, 2), Precision(specifier, 2), letter == 'N'};
    if (letter == 'D') return {Precision(specifier, 1)};
    const size_t point = std::min(specifier.find('.'), specifier.size());
    const std::string_view whole = specifier.substr(0, point);
    const std::string_view fraction = specifier.substr(point);
    const auto count = [](std::string_view text, char c) { return size_t(std::ranges::count(text, c)); };
    return {count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'), Contains(whole, ",")};
}

// Adds one to the last digit and carries leftwards; "199" becomes "200", and "99" grows to "100".
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i]++ != '9') return;
        digits[i] = '0';
    }
    digits.insert(0, "1");
}

std::string StyleNumber(std::string_view decimal, const NumberStyle& style) {
    const bool negative = decimal.starts_with('-');
    const std::vector<std::string> halves = Split(decimal.substr(negative ? 1 : 0), '.');
    std::string fraction = halves.size() > 1 ? halves[1] : "";
    // One digit more than will be shown is kept, and it alone decides the rounding. 2.675 with two
    // places gives digits "267" and a spare '5', so the result is 2.68.
    fraction.resize(style.maxFraction + 1, '0');
    std::string digits = halves[0] + fraction.substr(0, style.maxFraction);
    if (fraction.back() >= '5') Increment(digits);

    // The whole part is measured from the end because the carry may have added a digit: 9.99 with
    // one place turns "99" into "100", which splits into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - style.maxFraction);
    fraction = digits.substr(whole.size());
    while (fraction.size() > style.minFraction && fraction.back() == '0') fraction.pop_back();
    // A whole part of zeros vanishes entirely here; the next line restores as many zeros as the
    // style demands.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
    // Commas go in from the right, so the positions still to come don't shift: "1234567",
    // "1234,567", "1,234,567".
    for (size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, ",");

    // A negative number that rounds to zero loses its sign: -0.4 without places is "0".
    const bool showsSign = negative && digits.find_first_not_of('0') != std::string::npos;
    return (showsSign ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Negative numbers appear as 64-bit two's complement, at most 16 digits; the 17th element stays
// zero and ends the text.
std::string Hexadecimal(std::string_view decimal, size_t width) {
    std::array<char, 17> buffer{};
    std::to_chars(buffer.begin(), buffer.end(), uint64_t(ParseInt64(decimal).value_or(0)), 16);
    const std::string digits = buffer.data();
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace

FormatArg::FormatArg(Kind kind, std::string_view text) : kind_(kind), text_(text) {}
// Infinities and NaN count as text, so no specifier tries to style their letters as digits.
FormatArg::FormatArg(float value)
    : FormatArg(std::isfinite(value) ? Kind::Number : Kind::Text, ShortestDecimal(value)) {}
FormatArg::FormatArg(double value)
    : FormatArg(std::isfinite(value) ? Kind::Number : Kind::Text, ShortestDecimal(value)) {}

std::string FormatArg::ToString(std::string_view specifier) const {
    if (kind_ == Kind::Date) {
        const DateTime date = DateTime::Parse(text_).value_or(DateTime());
        return specifier.empty() ? date.ToString() : date.ToString(specifier);
    }
    if (kind_ == Kind::Text || specifier.empty()) return text_;
    if (specifier[0] == 'x') return Hexadecimal(text_, Precision(specifier, 1));
    return StyleNumber(text_, ReadStyle(specifier));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first brace of the pair; the line at the end of the loop then writes a
            // single one.
            ++i;
        } else if (const size_t close = rest[0] == '{' ? rest.find('}') : 0; close > 0 && close < rest.size()) {
            const std::string_view field = rest.substr(1, close - 1);
            const size_t colon = std::min(field.find(':'), field.size());
            const int index = ParseInt(field.substr(0, colon)).value_or(-1);
            if (index >= 0 && size_t(index) < args.size()) {
                // Without a colon both positions equal the field's size, so the specifier is empty
                // and `substr` stays in range.
                text += args.begin()[index].ToString(field.substr(std::min(colon + 1, field.size())));
                // Lands on the closing brace; the loop's own step moves past it.
                i += close;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}
