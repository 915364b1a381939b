/*
 * Turns the source text of an enum's member list into name and number pairs; an entry without a
 * value continues counting from the previous one.
 */
#include "platform/base/Enum.h"

#include "platform/base/Strings.h"

std::vector<EnumMember> ParseEnumSource(std::string_view source) {
    std::vector<EnumMember> members;
    int next = 0;
    for (const std::string& entry : Split(source, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        members.push_back({std::string(Trim(sides[0])), next++});
    }
    return members;
}
