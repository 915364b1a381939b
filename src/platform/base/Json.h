#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep the order of their members. Asking for the wrong kind throws `JsonError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(int64_t(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    std::string Dump() const;

    bool IsNull() const { return value_.index() == 0; }
    bool IsBool() const { return value_.index() == 1; }
    bool IsNumber() const { return value_.index() == 2 || value_.index() == 3; }
    bool IsString() const { return value_.index() == 4; }
    bool IsArray() const { return value_.index() == 5; }
    bool IsObject() const { return value_.index() == 6; }

    // Booleans and numbers may also come as their text: "True", "12".
    bool AsBool() const;
    int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // The member of that name; a null value when there is none or this is no object.
    const Json& operator[](std::string_view name) const;
    // Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    void DumpInto(std::string& out) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};
