#pragma once

#include <optional>
#include <vector>

#include "records/Arena.h"

// The attack bonuses of a staking, in percent.
struct StakingBonus {
    float infiPercent = 0;
    float arenaPercent = 0;

    float ArenaMultiplier() const { return arenaPercent / 100 + 1; }
};

// None when nothing is staked, the period is over, or the table lacks the count or the period.
std::optional<StakingBonus> FindStakingBonus(const PStakingData& staking, const std::vector<StakingToken>& options,
                                             DateTime now);

// `HpCP` of the first row; 1, with a logged error, where that is missing or lower.
int ArenaHpFactor(const std::vector<ConstValue>& constants);

// Turns slimes as the backend sends them into fighters: looks and colour, then staking, buffs and the HP factor.
// Building twice applies them twice. A slime without usable metadata keeps its stats, with a logged error.
void BuildSlimes(std::vector<ArenaSlimeInfo>& slimes, const std::vector<NFTMetaData>& metaData,
                 const std::vector<ArenaBuffInfo>& buffs, float stakingMultiplier, int hpFactor);

// Gives the fighters of a battle log their looks and takes the HP factor out again.
void RestoreLoggedSlimes(std::vector<ArenaSlimeInfo>& slimes, const std::vector<NFTMetaData>& metaData, int hpFactor);
