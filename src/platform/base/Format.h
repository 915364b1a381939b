#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/base/Enum.h"

// One value for `Format`: a number, a text, a bool ("True"), a date-time or a named enum (its member's name).
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : FormatArg(Kind::Number, std::to_string(value)) {}
    FormatArg(bool value) : FormatArg(Kind::Text, value ? "True" : "False") {}
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(const char* value) : FormatArg(Kind::Text, value) {}
    FormatArg(std::string_view value) : FormatArg(Kind::Text, value) {}
    FormatArg(const std::string& value) : FormatArg(Kind::Text, value) {}
    FormatArg(DateTime value) : FormatArg(Kind::Date, value.ToIso()) {}
    template <NamedEnum E>
    FormatArg(E value) : FormatArg(Kind::Text, EnumName(value)) {}

    std::string ToString(std::string_view specifier) const;

private:
    enum class Kind { Text, Number, Date };
    FormatArg(Kind kind, std::string_view text);

    Kind kind_;
    std::string text_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills "{0}", "{1:00}", "{0:#,##0.##}", "{0:N0}", "{0:f1}", "{0:x2}" and date patterns; "{{" is a brace.
// Halves round away from zero. A placeholder that is malformed or has no argument stays as plain text.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

// One number by itself; by default with groups of thousands.
inline std::string FormatNumber(const FormatArg& number, std::string_view specifier = "#,##0") {
    return number.ToString(specifier);
}
