#include "platform/base/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Strings.h"

namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

Json FromDocument(const Document& document) {
    if (document.is_object()) {
        Json::Object members;
        members.reserve(document.size());
        for (const auto& [name, value] : document.items()) members.emplace_back(name, FromDocument(value));
        return members;
    }
    if (document.is_array()) {
        Json::Array items;
        items.reserve(document.size());
        for (const Document& item : document) items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_string()) return document.get<std::string>();
    if (document.is_boolean()) return document.get<bool>();
    if (!document.is_number()) return {};
    const bool tooLarge = document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>());
    return document.is_number_float() || tooLarge ? Json(document.get<double>()) : Json(document.get<int64_t>());
}

// Reading recurses, so a hostile text must not nest without bound.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > kDeepestNesting) throw JsonError("the JSON text nests too deeply");
    }
}

std::string DumpScalar(const Document& scalar) {
    return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

template <class T, class Variant>
const T& Expect(const Variant& value, const char* kind) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(Format("expected {0}", kind));
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(float value) : value_(ParseDouble(Format("{0}", value)).value_or(0)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    CheckNesting(text);
    try {
        return FromDocument(Document::parse(text));
    } catch (const Document::parse_error& error) {
        // The library's message quotes the text, which may hold a secret.
        throw JsonError(Format("not valid JSON at byte {0}", error.byte));
    } catch (const Document::exception&) {
        throw JsonError("not valid JSON");
    }
}

std::string Json::Dump() const {
    return std::visit(
        []<class T>(const T& value) {
            std::vector<std::string> parts;
            if constexpr (std::same_as<T, Array>) {
                for (const Json& item : value) parts.push_back(item.Dump());
                return "[" + Join(parts, ",") + "]";
            } else if constexpr (std::same_as<T, Object>) {
                for (const auto& [name, member] : value) parts.push_back(DumpScalar(name) + ":" + member.Dump());
                return "{" + Join(parts, ",") + "}";
            } else {
                return DumpScalar(value);
            }
        },
        value_);
}

bool Json::AsBool() const {
    if (IsString()) {
        const std::string text = ToLower(AsString());
        if (text == "true" || text == "false") return text == "true";
    }
    return Expect<bool>(value_, "a boolean");
}

int64_t Json::AsInt64() const {
    if (const auto parsed = IsString() ? ParseInt64(AsString()) : std::nullopt) return *parsed;
    const double* real = std::get_if<double>(&value_);
    if (real && *real == std::trunc(*real) && std::abs(*real) < 9e18) return int64_t(*real);
    return Expect<int64_t>(value_, "a whole number");
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError("expected a number within 32 bits");
    return int(value);
}

double Json::AsDouble() const {
    if (const auto parsed = IsString() ? ParseDouble(AsString()) : std::nullopt) return *parsed;
    if (const int64_t* whole = std::get_if<int64_t>(&value_)) return double(*whole);
    return Expect<double>(value_, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value_, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(value_, "a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(value_, "an object");
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kNull;
    const Member* member = IsObject() ? FindBy(AsObject(), &Member::first, name) : nullptr;
    return member ? member->second : kNull;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) value_ = Object();
    Expect<Object>(value_, "an object");
    auto& members = std::get<Object>(value_);
    if (Member* member = FindBy(members, &Member::first, name)) {
        member->second = std::move(value);
    } else {
        members.emplace_back(name, std::move(value));
    }
    return *this;
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}
