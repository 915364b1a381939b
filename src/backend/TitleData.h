#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"

// The title-data tables, each parsed once into rows of the record that it is named after.
// Reading a record's table anywhere in the program is what makes its name known here.
class TitleData {
public:
    TitleData();

    // The cache of the backend client.
    static TitleData& Current();

    bool Knows(std::string_view key) const;
    bool Holds(std::string_view key) const;
    // Adds or replaces the table of a known key. A text that is no list of its record is logged and changes nothing.
    void Store(std::string_view key, std::string_view text);
    void Clear();
    // Differs after every change, so that an index over the tables can tell when it is stale.
    int Version() const { return version_; }
    // Differs after every change of the record's table.
    template <Record T>
    int VersionOf() const {
        return tables_[kSlot<T>]->version;
    }

    // Asking for a table's key makes it known, as reading the table does.
    template <Record T>
    static std::string KeyOf() {
        return std::string(Current().tables_[kSlot<T>]->Key());
    }

    template <Record T>
    const std::vector<T>& Rows() const {
        return static_cast<const TableOf<T>&>(*tables_[kSlot<T>]).rows;
    }

private:
    struct Table {
        virtual ~Table() = default;
        virtual std::string_view Key() const = 0;
        virtual void Read(const Json& list) = 0;
        bool loaded = false;
        int version = 0;
    };

    template <class T>
    struct TableOf : Table {
        static std::unique_ptr<Table> Make() { return std::make_unique<TableOf>(); }
        std::string_view Key() const override { return T::kRecordName; }
        void Read(const Json& list) override { rows = FromJson<std::vector<T>>(list); }
        std::vector<T> rows;
    };

    using Factory = std::unique_ptr<Table> (*)();
    static std::vector<Factory>& Factories();
    static size_t Register(Factory factory);
    void Touch(Table& table);

    // Initialised before `main`, once for each record type that `Rows` is used with.
    template <class T>
    static inline const size_t kSlot = Register(&TableOf<T>::Make);

    std::vector<std::unique_ptr<Table>> tables_;
    int version_ = 0;
};

// A table without a copy; empty until it is loaded. A reload replaces the rows, so keep no pointer to one over a frame.
template <Record T>
const std::vector<T>& TitleTable() {
    return TitleData::Current().Rows<T>();
}

// The first row. Without one it throws, which ends the running operation with a logged fault.
template <Record T>
const T& TitleRow() {
    const std::vector<T>& rows = TitleTable<T>();
    if (rows.empty()) throw std::out_of_range("the title-data table " + std::string(T::kRecordName) + " has no row");
    return rows.front();
}
