/*
 * Turns C++ values into JSON and back, choosing a branch at compile time by the shape of the type
 * and recursing into fields and items. A record lists its fields once: the text of that list is
 * split into keys, and a visitor pairs the keys with the fields by position. Reading writes into a
 * value that already exists, so what the JSON leaves out stays as it was; `FromJson` starts from a
 * fresh value instead.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Enum.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"

// Put inside a struct to map it to a JSON object whose keys are the listed fields: `RECORD(Prize, Rank, Rate)`.
#define RECORD(Name, ...)                                                   \
    [[maybe_unused]] static constexpr std::string_view kRecordName = #Name; \
    static constexpr std::string_view kFieldList = #__VA_ARGS__;            \
    void VisitFields(auto&& visitor) {                                      \
        visitor(__VA_ARGS__);                                               \
    }                                                                       \
    void VisitFields(auto&& visitor) const {                                \
        visitor(__VA_ARGS__);                                               \
    }

template <class T>
concept Record = requires { T::kFieldList; };

namespace record_detail {

// These three concepts go by a member that the type has, not by its name, so any type with that
// member takes the matching branch below.
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept SharedPointer = requires { typename T::weak_type; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };

template <Record T>
const std::vector<std::string>& FieldNames() {
    // Split once for each record type. The macro's text keeps the blank after a comma, so "Rank,
    // Rate" has to lose it to give the keys "Rank" and "Rate".
    static const std::vector<std::string> names = Split(ReplaceAll(T::kFieldList, " ", ""), ',');
    return names;
}

}  // namespace record_detail

// Maps records, lists, maps with text or integer keys, optionals, shared pointers, date-times and enums (as numbers).
template <class T>
Json ToJson(const T& value) {
    using namespace record_detail;
    if constexpr (Record<T>) {
        Json::Object members;
        const std::string* name = FieldNames<T>().data();
        // The comma fold runs from left to right, so the pointer steps through the names in step
        // with the fields.
        value.VisitFields([&](const auto&... fields) { (members.emplace_back(*name++, ToJson(fields)), ...); });
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        return int(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (SharedPointer<T> || Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        // Stands before the map and list branches, so that a type `Json` can be built from is
        // handed over whole even if it could also be iterated.
        return value;
    } else if constexpr (Map<T>) {
        Json::Object members;
        for (const auto& [key, item] : value) {
            // Member names must be text, so a key that does not convert to text is written as its
            // JSON: the integer 7 becomes "7".
            const Json name = ToJson(key);
            members.emplace_back(name.IsString() ? name.AsString() : name.Dump(), ToJson(item));
        }
        return members;
    } else {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    }
}

// Declared ahead because `ReadJson` and `FromJson` call each other.
template <class T>
T FromJson(const Json& json);

// Missing and null members keep their defaults and extra ones are ignored; enums come by name or number.
// Anything else that does not fit throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value) {
    using namespace record_detail;
    // Null leaves the value untouched, so it does not empty an optional that already holds
    // something. In a list, a null item still adds a default element, since items are read through
    // `FromJson`.
    if (json.IsNull()) return;
    if constexpr (Record<T>) {
        // The result is dropped; the call is there to refuse a value that is not an object before
        // any field is read.
        json.AsObject();
        const std::string* name = FieldNames<T>().data();
        value.VisitFields([&](auto&... fields) { (ReadJson(json[*name++], fields), ...); });
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        // Bool is an integral type too, so it must be caught before the integer branch.
        value = json.AsBool();
    } else if constexpr (NamedEnum<T>) {
        const std::optional<T> named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt;
        // A text that names no value ends up at `AsInt`, as a number does.
        value = named ? *named : T(json.AsInt());
    } else if constexpr (std::is_enum_v<T>) {
        value = T(json.AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        // Without this check the cast would wrap: 300 read into a `uint8_t` would become 44.
        if (!std::in_range<T>(json.AsInt64())) throw JsonError("a number is out of range");
        value = T(json.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = T(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
    } else if constexpr (std::same_as<T, DateTime>) {
        const std::optional<DateTime> date = DateTime::Parse(json.AsString());
        if (!date) throw JsonError("expected a date");
        value = *date;
    } else if constexpr (SharedPointer<T>) {
        // Makes a new object, so other holders of the old one do not see the change.
        value = std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
    } else if constexpr (Optional<T>) {
        // Read into a fresh value, so nothing of a previously held one shines through where
        // members are missing.
        value = FromJson<typename T::value_type>(json);
    } else if constexpr (Map<T>) {
        value.clear();
        for (const auto& [key, item] : json.AsObject()) ReadJson(item, value[FromJson<typename T::key_type>(key)]);
    } else {
        value.clear();
        for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item));
    }
}

template <class T>
T FromJson(const Json& json) {
    // The braces zero plain numbers, which would otherwise be left unset when the JSON is null.
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}
