#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

// Templates and asset files by resource path, such as "PopupBox/Prefab/PopupBoxYes" or "Json/String".
// Sprites and sounds load through `Sprite` and `AudioClip`.
namespace Resources {

void Register(std::string path, Template build);
bool HasTemplate(std::string_view path);
// The copy is named after the last part of the path plus "(Clone)". Null when there is no such template.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

// Where the asset "titledata/Skill.json", or the folder "titledata", lies on disk.
// Nothing when it is missing or the path would lead out of the assets.
std::optional<std::string> FindFile(std::string_view relativePath);
// The content of the ".json" file at that resource path.
std::optional<std::string> LoadText(std::string_view path);

void ClearTemplates();

}  // namespace Resources
