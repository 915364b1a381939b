#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

// The first row whose member equals the value, or null: `FindBy(skills, &Skill::SkillID, id)`.
template <class List, class Member, class Value>
auto* FindBy(List& rows, Member member, const Value& value) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](auto& row) { return std::invoke(member, row) == value; });
    return found == rows.end() ? nullptr : &*found;
}

// The first row that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& rows, Test test) {
    const auto found = std::find_if(rows.begin(), rows.end(), test);
    return found == rows.end() ? nullptr : &*found;
}

template <class List, class Value>
bool Has(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < Count(list);
}
