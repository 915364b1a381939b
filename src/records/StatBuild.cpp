/*
 * Turns arena slimes into fighters and back, and works out the staking bonus that feeds into them.
 * `BuildSlimes` changes the slimes in place: looks first, then the percentages, then the HP
 * factor. `RestoreLoggedSlimes` undoes only the HP factor, so it needs the same factor that the
 * build used.
 */
#include "records/StatBuild.h"

#include <cmath>

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace {

// The product is rounded to single precision before its ceiling is taken: 100 times 1.08 gives 109.
void Raise(int& stat, float factor) {
    stat = SaturateToInt(std::ceil(factor * float(stat)));
}

bool TakeLooks(ArenaSlimeInfo& slime, const std::vector<NFTMetaData>& metaData) {
    // The colour is read only once `SetSlime` has succeeded. It must lie in this range because
    // `BuildSlimes` casts it to a buff colour.
    const bool usable = slime.SetSlime(metaData) && slime.slimeColor >= int(ESlimeColor::Red) &&
                        slime.slimeColor <= int(ESlimeColor::Puple);
    if (!usable) Log::Error("Slime {0} has no usable metadata (serial {1})", slime.Id, slime.SerialImage);
    return usable;
}

}  // namespace

std::optional<StakingBonus> FindStakingBonus(const PStakingData& staking, const std::vector<StakingToken>& options,
                                             DateTime now) {
    // The end date itself still counts; the bonus stops only after it.
    if (staking.tokenCount < 1 || now > staking.EndDate()) return std::nullopt;
    const auto find = [&](EStakingOptionType type, int value) {
        // The value must match exactly: a staking between two options of the table gets no bonus.
        return FindIf(options, [&](const StakingToken& row) { return row.Type == int(type) && row.Value == value; });
    };
    const StakingToken* count = find(EStakingOptionType::Count, staking.tokenCount);
    const StakingToken* period = find(EStakingOptionType::Period, staking.periodDay);
    if (!count || !period) return std::nullopt;
    // The two options add up: powers of 15 and 25 tenths give 1.5 + 2.5 = 4 percent.
    return StakingBonus{count->InfiPercent() + period->InfiPercent(), count->ArenaPercent() + period->ArenaPercent()};
}

int ArenaHpFactor(const std::vector<ConstValue>& constants) {
    // Only the first row is read. A result of at least 1 also lets `RestoreLoggedSlimes` divide by
    // it.
    if (!constants.empty() && constants.front().HpCP >= 1) return constants.front().HpCP;
    Log::Error("ConstValue has no HpCP of 1 or more");
    return 1;
}

void BuildSlimes(std::vector<ArenaSlimeInfo>& slimes, const std::vector<NFTMetaData>& metaData,
                 const std::vector<ArenaBuffInfo>& buffs, float stakingMultiplier, int hpFactor) {
    for (ArenaSlimeInfo& slime : slimes) {
        if (!TakeLooks(slime, metaData)) continue;
        const auto factor = [&](EBuffType type) {
            return BuffPercent(buffs, EBuffColor(slime.slimeColor), type) / 100 + 1;
        };
        // Staking and the attack buff each round up on their own, so they can't be merged into one
        // factor: 10 raised by 1.25 twice gives 13, then 17, but 16 if raised once by 1.5625.
        if (stakingMultiplier > 1) Raise(slime.Atk, stakingMultiplier);
        Raise(slime.Atk, factor(EBuffType::ATK));
        Raise(slime.Cri, factor(EBuffType::CRI));
        Raise(slime.Spd, factor(EBuffType::SPD));
        Raise(slime.Hp, factor(EBuffType::HP));
        Raise(slime.Def, factor(EBuffType::DEF));
        // Comes after the buff's rounding, so dividing by the factor gives the buffed HP back
        // unless the product was saturated.
        slime.Hp = SaturateToInt(double(slime.Hp) * hpFactor);
    }
}

void RestoreLoggedSlimes(std::vector<ArenaSlimeInfo>& slimes, const std::vector<NFTMetaData>& metaData, int hpFactor) {
    for (ArenaSlimeInfo& slime : slimes) {
        if (TakeLooks(slime, metaData)) slime.Hp /= hpFactor;
    }
}
