/*
 * Searches, splits, parses, converts and escapes UTF-8 text, and checks the form of web addresses.
 * Trimming, lower-casing and counting go by code point, through ICU, while splitting, replacing
 * and escaping go by byte. The number parsers share one template that trims first and answers with
 * an empty optional on failure. The address check strips the scheme, refuses unfit characters, and
 * passes what lies before the path to the host and port helpers.
 */
#include "platform/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops quietly at the first character that does not fit, so "12px" is caught
    // only by comparing the end. Empty text and numbers too large for the type come back as
    // errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Blanks of every script count, the no-break space and the ideographic space among them.
std::string_view Trim(std::string_view text) {
    int32_t start = 0, end = int32_t(text.size());
    while (start < end) {
        int32_t next = start;
        UChar32 c = 0;
        U8_NEXT(text.data(), next, end, c);  // NOLINT(bugprone-inc-dec-in-conditions): a library macro
        // A negative `c` marks malformed bytes; they are not blanks, so trimming stops there and
        // keeps them.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    // Bounded by the new `start`, so a text of blanks alone ends up empty.
    while (end > start) {
        int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(text.data(), start, previous, c);  // NOLINT(bugprone-inc-dec-in-conditions): a library macro
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return text.substr(start, end - start);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last part `end` is `npos`, and the difference is still long enough to take all
        // the rest. "a,,b" gives three parts, the middle one empty, and an empty text gives one
        // empty part.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) joined += separator;
        joined += part;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so the text is then returned as it is. The search
    // goes on behind each match and never looks at inserted text, so replacing "a" with "aa" ends.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& c : characters) c = char32_t(u_tolower(UChar32(c)));
    return EncodeUtf8(characters);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan" as numbers; they are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(text.data(), i, text.size(), c);  // NOLINT(bugprone-inc-dec-in-conditions): a library macro
        characters += char32_t(c);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        char buffer[U8_MAX_LENGTH];
        size_t length = 0;
        // The macro checks nothing, so callers must pass code points up to 0x10FFFF, which fit the
        // four bytes of the buffer.
        U8_APPEND_UNSAFE(buffer, length, c);
        bytes.append(buffer, length);
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t c : DecodeUtf8(text)) length += c > 0xFFFF ? 2 : 1;
    return length;
}

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, because a negative char would index outside `kHex` and is not allowed for
        // `isalnum`. The two bytes of "é" become "%C3%A9".
        const auto byte = uint8_t(c);
        if ((byte < 128 && std::isalnum(byte)) || Contains("-_.~", {&c, 1})) {
            escaped += c;
        } else {
            escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie within the text and both must be read, so "%41" becomes "A", while
        // "%4" at the end and "%zz" stay as written.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += char(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

namespace {

bool IsPort(std::string_view port) {
    // Digits are checked first because `ParseInt` would also take signs and blanks. An empty port
    // passes this test but fails to parse, so a colon with nothing after it is refused.
    const bool digits = std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> number = digits && port.size() <= 5 ? ParseInt(port) : std::nullopt;
    return number && *number <= 65535;
}

// Labels of letters, digits, '-' and '_', or of other scripts' letters, between dots; one dot may end it.
bool IsHostName(std::string_view host) {
    if (host.ends_with('.')) host.remove_suffix(1);
    if (host.empty()) return false;
    for (const std::string& label : Split(host, '.')) {
        const bool fits = std::ranges::all_of(
            label, [](char c) { return uint8_t(c) >= 0x80 || std::isalnum(uint8_t(c)) || c == '-' || c == '_'; });
        // An empty label comes from two dots in a row or a dot at the front.
        if (label.empty() || !fits) return false;
    }
    return true;
}

bool IsHostAndPort(std::string_view authority) {
    // User details go first, since they may hold a colon that would be taken for the one before
    // the port.
    if (const size_t user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);
    std::string_view host = authority, port;
    // An address in brackets has colons of its own, so the port is looked for only after the
    // closing bracket: "[::1]:80" gives the host "::1" and the rest ":80". The host is checked for
    // its characters alone, not for its structure.
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        host = authority.substr(1, close - 1);
        if (!std::ranges::all_of(host, [](char c) { return std::isxdigit(uint8_t(c)) || c == ':' || c == '.'; }))
            return false;
        const std::string_view rest = authority.substr(close + 1);
        if (rest.empty()) return true;
        if (!rest.starts_with(':')) return false;
        return IsPort(rest.substr(1));
    }
    if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!IsPort(port)) return false;
    }
    return IsHostName(host);
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string scheme = ToLower(url.substr(0, 8));
    const size_t start = scheme.starts_with("https://") ? 8 : scheme.starts_with("http://") ? 7 : 0;
    if (start == 0) return false;
    for (const char32_t c : DecodeUtf8(url)) {
        // Invalid bytes decode to U+FFFD, so this refuses malformed UTF-8 as well.
        if (c == 0xFFFD || u_iscntrl(UChar32(c)) || u_isUWhiteSpace(UChar32(c))) return false;
    }
    return IsHostAndPort(url.substr(start, url.find_first_of("/?#", start) - start));
}
