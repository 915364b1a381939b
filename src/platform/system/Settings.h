#pragma once

#include <string>
#include <string_view>

// The build's addresses, ids and keys: the texts of assets/settings.json.
namespace Settings {

// Throws for a name that the file lacks.
const std::string& Get(std::string_view name);

// Reads the shipped file, then the player's own, if there is one, whose values win. Throws for a bad file.
void Load(const std::string& ownFile);

}  // namespace Settings
