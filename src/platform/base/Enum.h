#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum whose members can be named, parsed and listed at run time:
// `NAMED_ENUM(EPatchType, Internal, Beta = 1, Real);`. Values must be plain decimal numbers.
#define NAMED_ENUM(Name, ...)                                      \
    enum class Name : int { __VA_ARGS__ };                         \
    [[maybe_unused]] constexpr std::string_view EnumSource(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { EnumSource(value); };

struct EnumMember {
    std::string name;
    int value = 0;
};

std::vector<EnumMember> ParseEnumSource(std::string_view source);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumSource(EnumSource(E{}));
    return members;
}

// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == int(value)) return member.name;
    }
    return std::to_string(int(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return E(member.value);
    }
    return std::nullopt;
}

// The member with that number, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromInt(int number) {
    return ParseEnum<E>(EnumName(E(number)));
}
