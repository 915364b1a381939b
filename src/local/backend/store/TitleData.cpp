/*
 * Finds the JSON text of a table by name and keeps it for later calls. Load tries the override
 * folder first, then the shipped table, which a computation may rework for the current date. Text
 * and Rows both go through it, and Rows adds the parsed records to the same entry.
 */
#include "local/backend/store/TitleData.h"

#include <filesystem>
#include <set>

#include "platform/system/Files.h"
#include "platform/system/Resources.h"

namespace local {
namespace {

constexpr char kShippedFolder[] = "titledata";
// The build compiles this table from assets/strings/.
constexpr char kStringTable[] = "String";

std::optional<std::string> ReadShipped(const std::string& name) {
    // "String" is read from "Json/String", any other name from the shipped folder, such as
    // "titledata/Name".
    return Resources::LoadText((name == kStringTable ? "Json" : kShippedFolder) + ("/" + name));
}

}  // namespace

TitleData::TitleData(std::string overrideFolder, std::map<std::string, Computation> computations)
    : overrideFolder_(std::move(overrideFolder)), computations_(std::move(computations)) {}

void TitleData::SetDate(DateTime now) {
    now_ = now;
    // An overridden table is not marked as computed, so it stays loaded when the date changes.
    std::erase_if(tables_, [](const auto& entry) { return entry.second.isComputed; });
}

const std::vector<std::string>& TitleData::Names() const {
    if (names_) return *names_;
    // The set sorts the names and drops duplicates, as a table may be both shipped and overridden.
    // A folder that cannot be opened adds none.
    std::set<std::string> names{kStringTable};
    for (const auto& [name, computation] : computations_) names.insert(name);
    for (const std::string& folder : {Resources::FindFile(kShippedFolder).value_or(""), overrideFolder_}) {
        std::error_code missingFolder;
        for (const auto& file : std::filesystem::directory_iterator(folder, missingFolder)) {
            if (file.path().extension() == ".json") names.insert(file.path().stem());
        }
    }
    return names_.emplace(names.begin(), names.end());
}

const std::optional<std::string>& TitleData::Text(const std::string& name) {
    return Load(name).text;
}

TitleData::Table& TitleData::Load(const std::string& name) {
    if (const auto loaded = tables_.find(name); loaded != tables_.end()) return loaded->second;

    Table table;
    if (!overrideFolder_.empty()) table.text = Files::Read(overrideFolder_ + "/" + name + ".json");
    if (!table.text) {
        table.text = ReadShipped(name);
        table.isComputed = computations_.contains(name);
        // A computation without a shipped table starts from an empty list.
        if (table.isComputed) table.text = computations_.at(name)(table.text.value_or("[]"), now_);
    }
    // A table that was not found is stored too, so it is looked for only once.
    return tables_[name] = std::move(table);
}

}  // namespace local
