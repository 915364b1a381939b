#pragma once

#include <string>

#include "platform/graphics/Sprite.h"

// What stands for an `ERankType` number on screen. A number that is no tier is logged and looks like the lowest one.
namespace TierLook {

Sprite Badge(int tier);
// The round ground behind a large badge.
Sprite Plate(int tier);
std::string Name(int tier);

}  // namespace TierLook
