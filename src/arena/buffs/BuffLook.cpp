/*
 * Turns a buff's stat, colour and value into icons, names, tones and text. Stats and colours are
 * cast by number to the slime enums and badge indexes, so both sides must keep the same numbering.
 */
#include "arena/buffs/BuffLook.h"

#include "core/util/UIFunctionLib.h"
#include "economy/slime/SlimeLook.h"
#include "platform/base/Format.h"

namespace BuffLook {

Sprite StatIcon(EBuffType type) {
    return SlimeLook::StatIcon(ENFTSlimeStatType(int(type)));
}

std::string StatName(EBuffType type) {
    return UIFunctionLib::GetStatString(ENFTSlimeStatType(int(type)));
}

Sprite ColorBadge(EBuffColor color) {
    return SlimeLook::ClassBadge(int(color));
}

Tone ColorTone(EBuffColor color) {
    switch (color) {
        case EBuffColor::Red: return Tone::Red;
        case EBuffColor::Blue: return Tone::Blue;
        case EBuffColor::Yellow: return Tone::Gold;
        case EBuffColor::Green: return Tone::Green;
        case EBuffColor::White: return Tone::Muted;
        case EBuffColor::Puple: return Tone::Purple;
        // Falls through to the gold below, which Bonus thus shares with Yellow.
        case EBuffColor::Bonus: break;
    }
    return Tone::Gold;
}

// The single decimal is dropped when it is zero.
std::string Percent(float percent) {
    return Format("{0:0.#}%", percent);
}

}  // namespace BuffLook
