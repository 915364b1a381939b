#pragma once

#include "battle/slimes/SlimeRecords.h"

// A new slime's stats. A staking bonus, in percent, counts only above 1.
NGSlimeInfo MakeSlimeInfo(const Slime& row, int slimeUID, float stakingPercent);
// What the colour's upgrades add to an attack; each is worth `gain` parts of it.
int64_t UpgradeAttackOf(int64_t attack, int upgrades, int gain);
int UpgradeCost(const InfiniteMode& mode, int upgradesBought);
// Of one colour and level, and not yet at the top.
bool CanMerge(const NGSlimeInfo& a, const NGSlimeInfo& b);

// A slime reaches one unit further than its `Range`.
bool IsInRange(int range, float distance);
float RangeCircleScale(int range);
