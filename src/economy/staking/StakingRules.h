#pragma once

#include <optional>
#include <vector>

#include "records/Tokens.h"

// Finding the staking options and the bonus that a pair of them gives.
namespace StakingRules {

// The first option of that type with that number within its type, or none.
const StakingToken* OptionAt(const std::vector<StakingToken>& table, EStakingOptionType type, int index);
// The first option of that type that offers that many tokens or days, or none.
const StakingToken* OptionOf(const std::vector<StakingToken>& table, EStakingOptionType type, int value);

// What the bonus line shows, in percent.
struct Bonus {
    float infinite = 0;
    float infinitePeriod = 0;
    float infiniteCount = 0;
    float arena = 0;
};
Bonus BonusOf(const StakingToken& count, const StakingToken& period);

// A staking runs until its end inclusive; after that the tokens can be taken back.
enum class State { None, Running, Ended };
State StateOf(const PStakingData& staking, DateTime now);

}  // namespace StakingRules
