#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

// The colour of a button, card, bar or ribbon. Each has its pictures under UI/Kit/.
NAMED_ENUM(Tone, Green, Blue, Purple, Gold, Red, Muted, Cream);

// Colours for texts.
namespace Palette {
inline constexpr Color Ink = Color::Hex(0x2B2147);
inline constexpr Color Muted = Color::Hex(0x6F6094);
inline constexpr Color White;
// These three read well on cream.
inline constexpr Color Good = Color::Hex(0x2E8F4E);
inline constexpr Color Bad = Color::Hex(0xD92F4B);
inline constexpr Color Accent = Color::Hex(0x7A45D0);
// These need an outline or a dark ground.
inline constexpr Color Gold = Color::Hex(0xFFD84A);
inline constexpr Color Mint = Color::Hex(0xB4F07E);
inline constexpr Color Coral = Color::Hex(0xFF7A7A);
inline constexpr Color Lilac = Color::Hex(0xC9BFEF);
}  // namespace Palette
