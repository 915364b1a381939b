/*
 * Turns a kind's number and a level into resource names, so that registering and loading agree on
 * them; kind 101 at level 5 gives `Slime_101_5`.
 */
#pragma once

#include <string>

#include "platform/base/Format.h"
#include "platform/graphics/Sprite.h"
#include "records/InfiniteMode.h"

inline std::string SlimeModelPath(PSlimeProperty kind, int level) {
    return Format("InGamePrefab/Slime/Slime_{0:000}_{1}", int(kind), level);
}

inline std::string StarBadgePath(int level) {
    return Format("InGamePrefab/Star/Star_{0:00}", level);
}

// Empty for a kind or level that has no picture.
inline Sprite SlimePortrait(PSlimeProperty kind, int level) {
    return Sprite::Find(Format("UI/Slime/Slime_{0:000}_{1}", int(kind), level));
}
