#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
// Writes beside the old file, syncs and renames, so that a crash leaves either the old or the new content.
// Only the owner may read the file. Throws when it cannot be written.
void WritePrivate(const std::string& path, std::string_view content);
// Renames a damaged file so that it is neither read again nor overwritten; returns the new path.
std::string SetAside(const std::string& path);

}  // namespace Files
