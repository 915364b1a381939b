/*
 * Keeps the title-data tables, found by key when text arrives and by slot when rows are read.
 * Factories registered before main decide which tables exist; Store fills one, Clear empties them
 * all, and both renew the versions.
 */
#include "backend/TitleData.h"

#include "backend/PlayFabManager.h"
#include "platform/base/Log.h"

TitleData::TitleData() {
    // Tables are created in the order of registration, which makes the index that Register
    // returned valid in tables_.
    for (const Factory make : Factories()) Touch(*tables_.emplace_back(make()));
}

TitleData& TitleData::Current() {
    return PlayFabManager::Ins().mTitleDatas;
}

bool TitleData::Knows(std::string_view key) const {
    return std::ranges::any_of(tables_, [&](const auto& table) { return table->Key() == key; });
}

bool TitleData::Holds(std::string_view key) const {
    return std::ranges::any_of(tables_, [&](const auto& table) { return table->Key() == key && table->loaded; });
}

void TitleData::Store(std::string_view key, std::string_view text) {
    for (const auto& table : tables_) {
        if (table->Key() != key) continue;
        try {
            const Json list = Json::Parse(text);
            if (!list.IsArray()) throw JsonError("expected a list");
            // Rows are replaced only after the whole list has been converted, so a bad row leaves
            // the old table and its version in place.
            table->Read(list);
            table->loaded = true;
            Touch(*table);
        } catch (const JsonError& error) {
            Log::Error("The title data {0} is unreadable: {1}", key, error.what());
        }
    }
}

void TitleData::Clear() {
    for (const auto& table : tables_) {
        table->Read(Json::Array());
        table->loaded = false;
        Touch(*table);
    }
}

std::vector<TitleData::Factory>& TitleData::Factories() {
    static std::vector<Factory> factories;
    return factories;
}

size_t TitleData::Register(Factory factory) {
    Factories().push_back(factory);
    return Factories().size() - 1;
}

// Versions are never used again, not even by a later cache.
void TitleData::Touch(Table& table) {
    // Shared by all caches: after version 7 here, the next change in any cache gets 8.
    static int latest = 0;
    version_ = table.version = ++latest;
}
