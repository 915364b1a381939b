/*
 * Computes slime stats, upgrade gains, merge eligibility and reach without keeping state; the
 * range test and the drawn circle share one inner radius.
 */
#include "battle/slimes/SlimeRules.h"

#include "platform/base/Math.h"

namespace {

float InnerRange(int range) {
    return float(range) - 0.18f * (float(range) - 1);
}

}  // namespace

NGSlimeInfo MakeSlimeInfo(const Slime& row, int slimeUID, float stakingPercent) {
    // The bonus is rounded up: 5 percent of 130 is 6.5, so 7 is added and `Attack` becomes 137.
    const int staked = stakingPercent > 1 ? SaturateToInt(std::ceil(stakingPercent * float(row.Attack) / 100)) : 0;
    return {.SlimeUID = slimeUID,
            .SlimeID = PSlimeProperty(row.SlimeID),
            .Level = row.Level,
            .Attack = SaturateToInt(double(row.Attack) + staked),
            .AttackSpeed = row.AttackSpeed,
            .Range = row.Range,
            .CriticalPercent = row.CriticalPercent,
            .CriticalDamage = row.CriticalDamage,
            .CoolTime = float(row.CoolTime),
            .SkillDuration = row.SkillDuration,
            .SkillDamage = row.SkillDamage,
            .SkillEtc = row.SkillEtc,
            .FreezeDamage = row.FreezeDamage,
            .Price = row.Price};
}

int64_t UpgradeAttackOf(int64_t attack, int upgrades, int gain) {
    // Returns the gain alone: attack 200 with 3 upgrades of 500 gives 200 * 11500 / 10000 - 200 =
    // 30, with fractions cut off.
    return attack * SaturateToInt(double(upgrades) * gain + kWhole) / kWhole - attack;
}

int UpgradeCost(const InfiniteMode& mode, int upgradesBought) {
    return SaturateToInt(mode.DEFALUT_SLIME_UPGRADE + double(mode.INCREASE_SLIME_UPGRADE) * upgradesBought);
}

bool CanMerge(const NGSlimeInfo& a, const NGSlimeInfo& b) {
    return FamilyOf(a.SlimeID) == FamilyOf(b.SlimeID) && a.Level == b.Level && a.Level != kTopSlimeLevel;
}

bool IsInRange(int range, float distance) {
    const float inner = InnerRange(range);
    // The two parts add up to `range + 1`, so range 3 reaches distances below 4; range 0 has an
    // inner radius of 0.18 and reaches nothing.
    return distance - (0.18f * float(range) + 0.82f) < inner && inner > 0.5f;
}

float RangeCircleScale(int range) {
    return 2 * 0.558f * InnerRange(range);
}
