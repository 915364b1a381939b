/*
 * Maps resource paths to two separate things: templates registered in memory, which `Instantiate`
 * turns into objects, and files in the asset folders beside the program, which `FindFile` locates
 * and `LoadText` reads.
 */
#include "platform/system/Resources.h"

#include <filesystem>
#include <map>

#include "platform/base/Lists.h"
#include "platform/base/Strings.h"
#include "platform/system/Files.h"

namespace Resources {
namespace {

std::map<std::string, Template, std::less<>> templates;

}  // namespace

void Register(std::string path, Template build) {
    // Registering a path again replaces its template.
    templates[std::move(path)] = std::move(build);
}

bool HasTemplate(std::string_view path) {
    return templates.contains(path);
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
    const auto found = templates.find(path);
    if (found == templates.end()) return nullptr;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    return &GameObject::Create(std::string(path.substr(path.rfind('/') + 1)) + "(Clone)", found->second, parent);
}

std::optional<std::string> FindFile(std::string_view relativePath) {
    // Taken from the running program and kept, so assets are found whatever the working directory
    // is.
    static const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Title data names sprites by path.
    if (Has(Split(relativePath, '/'), "..")) return std::nullopt;
    // The generated folder comes first, so its file wins over one of the same path in "assets".
    for (const char* root : {"/generated/assets/", "/assets/"}) {
        std::string path = programFolder + root + std::string(relativePath);
        if (Files::Exists(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    const std::optional<std::string> file = FindFile(std::string(path) + ".json");
    return file ? Files::Read(*file) : std::nullopt;
}

void ClearTemplates() {
    templates.clear();
}

}  // namespace Resources
