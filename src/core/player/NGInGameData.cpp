/*
 * Adds up the gold a run spends and sums its two `OriCount` fields, in double to avoid int
 * overflow.
 */
#include "core/player/NGInGameData.h"

#include "core/player/UserManager.h"

void NGInGameData::SetGold(int gold) {
    if (gold < gold_) GoldUse = SaturateToInt(double(GoldUse) + gold_ - gold);
    gold_ = gold;
    UserManager::Ins().OnGoldChange.Publish(true);
}

int NGInGameData::Darazadezu() const {
    return SaturateToInt(double(mineOriCount) + monsterOriCount);
}
