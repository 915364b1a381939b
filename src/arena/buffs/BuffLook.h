#pragma once

#include <array>
#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Theme.h"
#include "records/ArenaBuffs.h"

// How the buff screens show a buff's stat, colour and value.
namespace BuffLook {

inline constexpr std::array kTypes{EBuffType::HP, EBuffType::ATK, EBuffType::SPD, EBuffType::CRI, EBuffType::DEF};

Sprite StatIcon(EBuffType type);
std::string StatName(EBuffType type);
// `Bonus` has the badge of all classes.
Sprite ColorBadge(EBuffColor color);
// The card tone of a slot that holds a buff of that colour.
Tone ColorTone(EBuffColor color);
// "2.5%" for 25 tenths, "10%" for 100.
std::string Percent(float percent);

}  // namespace BuffLook
