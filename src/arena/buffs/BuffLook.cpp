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

Color ColorTint(EBuffColor color) {
    return color == EBuffColor::Bonus ? Palette::Accent : SlimeLook::ClassColor(int(color));
}

std::string Percent(float percent) {
    return Format("{0:0.#}%", percent);
}

}  // namespace BuffLook
