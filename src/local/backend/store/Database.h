#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Record.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace local {

// The file is locked, unwritable or damaged.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numbers, texts, bools and enums are stored as they are, date-times as Unix milliseconds, an empty optional as NULL,
// and records and lists as JSON text.
template <class T>
Json ToColumn(const T& value) {
    if constexpr (std::same_as<T, DateTime>) {
        return value.UnixMilliseconds();
    } else if constexpr (record_detail::Optional<T>) {
        return value ? ToColumn(*value) : Json();
    } else {
        const Json json = ToJson(value);
        return json.IsArray() || json.IsObject() ? Json(json.Dump()) : json;
    }
}

// NULL gives the default value.
template <class T>
T FromColumn(const Json& column) {
    if (column.IsNull()) return T();
    if constexpr (std::same_as<T, DateTime>) {
        return DateTime::FromUnixMilliseconds(column.AsInt64());
    } else if constexpr (std::same_as<T, bool>) {
        return column.AsInt64() != 0;
    } else if constexpr (record_detail::Optional<T>) {
        return FromColumn<typename T::value_type>(column);
    } else if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>) {
        return FromJsonText<T>(column.AsString());
    } else {
        return FromJson<T>(column);
    }
}

// A statement's text. It must be a literal, so that values can only get in as `?` parameters.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

// One connection to a SQLite file. Trouble with the file throws `StorageError`, a faulty statement `std::logic_error`.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();

    // Excludes every other writer, is on disk when it returns, and leaves no trace when the work throws.
    void Transact(const std::function<void()>& work);

    // Several statements without parameters.
    void ExecuteScript(Sql script);

    // Returns the number of rows changed.
    template <class... Args>
    int Execute(Sql sql, const Args&... args) {
        Run(sql, {ToColumn(args)...});
        return ChangedRows();
    }

    // One value for each row. Several columns fill the fields of a record, in order.
    template <class T, class... Args>
    std::vector<T> All(Sql sql, const Args&... args) {
        std::vector<T> values;
        for (const Json::Array& row : Run(sql, {ToColumn(args)...})) values.push_back(FromRow<T>(row));
        return values;
    }

    template <class T, class... Args>
    std::optional<T> First(Sql sql, const Args&... args) {
        std::vector<T> values = All<T>(sql, args...);
        return values.empty() ? std::nullopt : std::optional<T>(std::move(values.front()));
    }

private:
    template <class T>
    static T FromRow(const Json::Array& row) {
        if constexpr (Record<T>) {
            if (row.size() > 1) {
                T record;
                size_t column = 0;
                record.VisitFields(
                    [&]<class... F>(F&... fields) { ((fields = FromColumn<F>(row.at(column++))), ...); });
                return record;
            }
        }
        return FromColumn<T>(row.at(0));
    }

    std::vector<Json::Array> Run(Sql sql, std::initializer_list<Json> args);
    int ChangedRows() const;

    std::unique_ptr<SQLite::Database> connection_;
    std::map<const char*, std::unique_ptr<SQLite::Statement>> prepared_;
};

}  // namespace local
