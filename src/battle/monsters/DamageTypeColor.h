#pragma once

#include "platform/base/Math.h"

// The look of a damage number. `Antipathy` is a resisted hit.
enum class PDamageType { None, Normal, Critical, Antipathy, Fire, Light, Ice, Shield, Heal, End };

// The Infinite mode's numbers use `color`, the arena's the gradient.
struct DamageTypeColor {
    PDamageType type = PDamageType::Normal;
    Color color;
    Color gradientTop;
    Color gradientBottom;
};
