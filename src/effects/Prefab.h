#pragma once

#include <string>

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

inline constexpr const char* kCharacterTag = "Char";
inline constexpr const char* kProjectileTag = "Projectile";

// A template that an effect or a tool makes copies of. It may be empty.
struct Prefab {
    std::string name;
    Template build;

    explicit operator bool() const { return bool(build); }
    // A copy at the position and rotation of `place`; without a parent it is a root of the scene.
    GameObject& CopyAt(const GameObject& place, GameObject* parent = nullptr) const;
};

// The entry that an animation event or a button asks for. An index outside the list is logged and gives null.
template <class List>
auto* EntryOf(List& list, int index, std::string_view listName) {
    if (!IsIndexOf(list, index)) Log::Error("{0} has no entry {1}", listName, index);
    return IsIndexOf(list, index) ? &list[index] : nullptr;
}
