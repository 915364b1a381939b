/*
 * Reads, writes and queries JSON values held in a variant. `Json::Parse` first checks the nesting
 * depth, then lets the library's event parser drive `Builder`, which keeps a stack of open
 * containers and puts each finished one into its parent. `Take` hands out the root or throws the
 * recorded error. Dumping appends recursively to one string and leaves only scalars that need it
 * to the library. The typed getters convert where a conversion is allowed and otherwise throw
 * through `Expect`.
 */
#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Strings.h"

namespace {

using Document = nlohmann::ordered_json;

// This many containers may be open at once; opening one more throws.
constexpr int kDeepestNesting = 64;

// Builds the value as the text is read, without a document in between. Of members with the same name, the last one
// counts, in the place of the first.
class Builder {
public:
    using number_integer_t = Document::number_integer_t;
    using number_unsigned_t = Document::number_unsigned_t;
    using number_float_t = Document::number_float_t;
    using string_t = Document::string_t;
    using binary_t = Document::binary_t;

    // In these handlers, true tells the library to go on and false stops the parse.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(int64_t(value)); }
    bool number_unsigned(number_unsigned_t value) {
        // The library reports non-negative integers as unsigned. Those above the signed 64-bit
        // range become doubles and may lose their low digits.
        return std::in_range<int64_t>(value) ? Put(int64_t(value)) : Put(double(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) { return Put(double(value)); }
    bool string(string_t& value) { return Put(std::move(value)); }
    // JSON text has no binary values; the library's event interface merely requires the handler.
    bool binary(binary_t& /*value*/) { return false; }
    bool start_object(size_t /*members*/) {
        open_.push_back({true});
        return true;
    }
    bool key(string_t& name) {
        // The name waits here until its value is complete, which may be after a whole nested
        // container has been read.
        open_.back().name = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t /*items*/) {
        open_.push_back({false});
        return true;
    }
    bool end_array() { return Close(); }
    // Error numbers from 100 to 199 are the library's syntax errors. Others, such as a number too
    // large for a double, are reported without a position.
    bool parse_error(size_t byte, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        // The library's message quotes the text, which may hold a secret.
        error_ = error.id / 100 == 1 ? Format("not valid JSON at byte {0}", byte) : "not valid JSON";
        return false;
    }

    Json Take() {
        if (!error_.empty()) throw JsonError(error_);
        return std::move(root_);
    }

private:
    // A container still being read. Arrays fill `items`; objects fill `members`, with `name`
    // holding the key whose value comes next.
    struct Open {
        bool isObject;
        std::string name;
        Json::Array items;
        Json::Object members;
        // Where each name is among the members, once there are many, so that an object reads in time linear in its
        // size. A few are looked through faster.
        std::unordered_map<std::string, size_t> places;
    };

    static constexpr size_t kFewMembers = 16;

    // Searches linearly while there are fewer than 16 members. The first lookup at 16 indexes all
    // of them, and `Put` keeps the index current from then on. The index stores positions, not
    // pointers, because the member list moves its elements as it grows.
    static Json::Member* Find(Open& object) {
        if (object.places.empty()) {
            if (object.members.size() < kFewMembers) return FindBy(object.members, &Json::Member::first, object.name);
            for (size_t place = 0; place < object.members.size(); ++place) {
                object.places.emplace(object.members[place].first, place);
            }
        }
        const auto found = object.places.find(object.name);
        return found == object.places.end() ? nullptr : &object.members[found->second];
    }

    // Stores a finished value: as the root when nothing is open, otherwise in the innermost open
    // container.
    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& parent = open_.back(); !parent.isObject) {
            parent.items.push_back(std::move(value));
        } else if (Json::Member* member = Find(parent)) {
            member->second = std::move(value);
        } else {
            // Must come before the next line, which moves the name away and changes the size that
            // serves as the new member's position.
            if (!parent.places.empty()) parent.places.emplace(parent.name, parent.members.size());
            parent.members.emplace_back(std::move(parent.name), std::move(value));
        }
        return true;
    }

    // Takes the container off the stack before calling `Put`, so that the value goes into its
    // parent and not into itself.
    bool Close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        return Put(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    std::vector<Open> open_;
    Json root_;
    std::string error_;
};

// Reading recurses, so a hostile text must not nest without bound.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped character is skipped, so that \" doesn't end the string.
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        // Brackets inside strings are plain text and don't count.
        if (inString) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > kDeepestNesting) throw JsonError("the JSON text nests too deeply");
    }
}

std::string DumpScalar(const Document& scalar) {
    // No indentation, and characters beyond ASCII stay unescaped. The replace handler writes
    // U+FFFD for invalid UTF-8, where the default would throw.
    return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

// Most texts are plain ASCII, which is written as it is; the others go through the library, which escapes them and
// mends broken UTF-8.
void DumpText(const std::string& text, std::string& out) {
    // Bytes above 127 fail this test whether `char` is signed or not: they are either negative or
    // greater than '~'.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += DumpScalar(text);
    }
}

// The reference points into the variant, so it lasts only until that value is changed or
// destroyed.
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
// Goes through the shortest decimal text, so that 0.1f is stored as 0.1 and not as
// 0.10000000149011612.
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
    Builder builder;
    // The returned flag can be ignored: a failure has reached `parse_error`, and `Take` throws it.
    Document::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump() const {
    std::string out;
    DumpInto(out);
    return out;
}

void Json::DumpInto(std::string& out) const {
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, Array>) {
                out += '[';
                for (const Json& item : value) {
                    // Comparing addresses finds the first item, the only one without a comma
                    // before it.
                    if (&item != value.data()) out += ',';
                    item.DumpInto(out);
                }
                out += ']';
            } else if constexpr (std::same_as<T, Object>) {
                out += '{';
                for (const auto& [name, member] : value) {
                    if (&name != &value.front().first) out += ',';
                    DumpText(name, out);
                    out += ':';
                    member.DumpInto(out);
                }
                out += '}';
            } else if constexpr (std::same_as<T, std::string>) {
                DumpText(value, out);
            } else if constexpr (std::same_as<T, int64_t>) {
                out += std::to_string(value);
            } else {
                // Null, booleans and doubles end up here. The library writes infinities and NaN as
                // null.
                out += DumpScalar(value);
            }
        },
        value_);
}

bool Json::AsBool() const {
    if (IsString()) {
        const std::string text = ToLower(AsString());
        if (text == "true" || text == "false") return text == "true";
    }
    // Any other text also arrives here and throws, since the value held is a string.
    return Expect<bool>(value_, "a boolean");
}

int64_t Json::AsInt64() const {
    if (const auto parsed = IsString() ? ParseInt64(AsString()) : std::nullopt) return *parsed;
    const double* real = std::get_if<double>(&value_);
    // A double counts when it has no fraction: 3.0 gives 3, while 3.5 throws below. The bound lies
    // under 2^63, about 9.22e18, so the cast can't overflow; infinities fail it, and NaN fails the
    // comparison before it.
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
    // Whole numbers beyond 2^53 may be rounded by this conversion.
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
    // Shared and long-lived, so a missing member can be returned by reference and lookups can be
    // chained: `a["x"]["y"]` is null when "x" is missing.
    static const Json kNull;
    const Member* member = IsObject() ? FindBy(AsObject(), &Member::first, name) : nullptr;
    return member ? member->second : kNull;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) value_ = Object();
    // Called only for its exception, before anything is changed.
    Expect<Object>(value_, "an object");
    auto& members = std::get<Object>(value_);
    if (Member* member = FindBy(members, &Member::first, name)) {
        member->second = std::move(value);
    } else {
        // Appending may move the members, which invalidates references obtained earlier from
        // `operator[]`.
        members.emplace_back(name, std::move(value));
    }
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Compares the kind first, so the integer 1 differs from the double 1.0. Objects are lists, so
    // the order of their members matters too.
    return value_ == other.value_;
}
