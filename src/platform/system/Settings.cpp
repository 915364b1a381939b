/*
 * Merges two JSON files of texts into one map that `Get` reads. `Load` must run before the first
 * `Get`, and calling it again rebuilds the map.
 */
#include "platform/system/Settings.h"

#include <map>

#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"

namespace Settings {
namespace {

std::map<std::string, std::string, std::less<>> values;

void ReadFile(const std::string& path, bool mayAddNames) {
    try {
        const Json file = Json::Parse(Files::Read(path).value_or(""));
        for (const auto& [name, value] : file.AsObject()) {
            // The player's file may change settings but not add any, so a misspelt name is
            // reported. These errors are caught below as well, which puts the file's path into the
            // message.
            if (!mayAddNames && !values.contains(name)) throw JsonError("no setting is named " + name);
            if (!value.IsString()) throw JsonError(name + " must be a text");
            values[name] = value.AsString();
        }
    } catch (const JsonError& error) {
        throw std::runtime_error(Format("bad settings file {0}: {1}", path, error.what()));
    }
}

}  // namespace

// The reference is good until the next `Load`, which clears the map.
const std::string& Get(std::string_view name) {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error(Format("no setting is named {0}", name));
    return found->second;
}

void Load(const std::string& ownFile) {
    // Looked up before the map is cleared, so a missing assets folder leaves earlier values in
    // place.
    const std::optional<std::string> shipped = Resources::FindFile("settings.json");
    if (!shipped) throw std::runtime_error("the assets folder is not beside the program");
    values.clear();
    ReadFile(*shipped, true);
    if (Files::Exists(ownFile)) ReadFile(ownFile, false);
}

}  // namespace Settings
