#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Record.h"

namespace local {

// The tables of assets/titledata/, each read and parsed once. A file in the override folder replaces the table of its
// name, computed or not.
class TitleData {
public:
    // Makes a table's JSON text from the shipped one and the date.
    using Computation = std::function<std::string(const std::string& shipped, DateTime now)>;

    TitleData(std::string overrideFolder, std::map<std::string, Computation> computations);

    // Computed tables are made anew after this, so their rows may be held for one request only.
    void SetDate(DateTime now);

    // Listed once, as each table is read once.
    const std::vector<std::string>& Names() const;
    const std::optional<std::string>& Text(const std::string& name);

    // The table named after the record; empty when there is none.
    template <Record T>
    const std::vector<T>& Rows() {
        Table& table = Load(std::string(T::kRecordName));
        if (!table.rows.has_value()) table.rows = FromJsonText<std::vector<T>>(table.text.value_or("[]"));
        return std::any_cast<const std::vector<T>&>(table.rows);
    }

    // For tables of one row. Throws when it is missing.
    template <Record T>
    const T& First() {
        if (Rows<T>().empty()) throw std::runtime_error("the table " + std::string(T::kRecordName) + " is empty");
        return Rows<T>().front();
    }

private:
    struct Table {
        std::optional<std::string> text;
        std::any rows;
        bool isComputed = false;
    };

    Table& Load(const std::string& name);

    std::string overrideFolder_;
    std::map<std::string, Computation> computations_;
    std::map<std::string, Table> tables_;
    mutable std::optional<std::vector<std::string>> names_;
    DateTime now_;
};

}  // namespace local
