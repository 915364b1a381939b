/*
 * Builds the copy first and then places it, so `place` overrides any position the template sets
 * itself.
 */
#include "effects/Prefab.h"

GameObject& Prefab::CopyAt(const GameObject& place, GameObject* parent) const {
    const auto buildInPlace = [&](GameObject& copy) {
        if (build) build(copy);
        copy.SetPosition(place.Position());
        copy.SetRotation(place.Rotation());
    };
    return GameObject::Create(name + "(Clone)", buildInPlace, parent);
}
