#include "economy/staking/StakingRules.h"

#include <algorithm>

namespace StakingRules {
namespace {

template <class Field>
const StakingToken* FindOption(const std::vector<StakingToken>& table, EStakingOptionType type, Field field,
                               int value) {
    const auto row = std::ranges::find_if(
        table, [&](const StakingToken& option) { return option.optionType() == type && option.*field == value; });
    return row == table.end() ? nullptr : &*row;
}

}  // namespace

const StakingToken* OptionAt(const std::vector<StakingToken>& table, EStakingOptionType type, int index) {
    return type == EStakingOptionType::Error ? nullptr : FindOption(table, type, &StakingToken::Index, index);
}

const StakingToken* OptionOf(const std::vector<StakingToken>& table, EStakingOptionType type, int value) {
    return type == EStakingOptionType::Error ? nullptr : FindOption(table, type, &StakingToken::Value, value);
}

Bonus BonusOf(const StakingToken& count, const StakingToken& period) {
    return {
        .infinite = period.InfiPercent() + count.InfiPercent(),
        .infinitePeriod = period.InfiPercent(),
        .infiniteCount = count.InfiPercent(),
        .arena = period.ArenaPercent() + count.ArenaPercent(),
    };
}

State StateOf(const PStakingData& staking, DateTime now) {
    if (staking.tokenCount <= 0) return State::None;
    return now > staking.EndDate() ? State::Ended : State::Running;
}

}  // namespace StakingRules
