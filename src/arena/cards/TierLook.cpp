/*
 * Turns a tier number into a name and sprite paths; Badge and Plate go through Name, so they share
 * its fallback to Stone for None and unknown numbers.
 */
#include "arena/cards/TierLook.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "records/Arena.h"

namespace TierLook {

Sprite Badge(int tier) {
    return "UI/Arena/Tier/" + Name(tier);
}

Sprite Plate(int tier) {
    return "UI/Arena/TierPlate/" + Name(tier);
}

std::string Name(int tier) {
    const ERankType known = EnumFromInt<ERankType>(tier).value_or(ERankType::None);
    if (known != ERankType::None) return EnumName(known);
    Log::Error("There is no tier {0}", tier);
    return EnumName(ERankType::Stone);
}

}  // namespace TierLook
