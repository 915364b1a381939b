/*
 * Holds the battle's small calculations and the texts made from them. The functions keep no state
 * and work from their arguments alone, so they can be called in any order.
 */
#include "arena/battle/ArenaBattleRules.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"

namespace ArenaBattleRules {

float FireStrikeTurn(bool mine) {
    return mine ? -30.f : -150.f;
}

std::optional<TierImages> TierImagesOf(const std::vector<TierIndex>& rows, int tier, size_t badges, size_t grounds) {
    const auto row = std::ranges::find(rows, tier, &TierIndex::Tier);
    // The tests run left to right: the end check guards the dereferences, and the sign checks come
    // before the casts, which would turn -1 into a huge index.
    if (row == rows.end() || row->TierImgIndex < 0 || row->TierBGIndex < 0 || size_t(row->TierImgIndex) >= badges ||
        size_t(row->TierBGIndex) >= grounds) {
        return std::nullopt;
    }
    return TierImages{size_t(row->TierImgIndex), size_t(row->TierBGIndex)};
}

float IceSpikeLife(int debuffDR, int debuffProb, int roll) {
    // With no freeze and a chance of 30, a roll of 29 gives 1.5 and a roll of 30 gives 0.5.
    return debuffDR == -1 && roll >= debuffProb ? 0.5f : 1.5f;
}

float NextGameSpeed(float speed, float maxSpeed) {
    const float next = speed + 0.5f;
    // At the default maximum, 1 goes to 1.5, and 1.5 would reach 2 and so returns to 1.
    return next > maxSpeed ? 1.f : next;
}

std::string SpeedLabel(float speed) {
    // The exact comparison works because 1.5 and the steps of 0.5 are exact in a float.
    return speed == 1.5f ? "x2" : "x1";
}

std::string ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    // 125 gives "2:05"; a negative time shows as "0:00".
    return Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

std::string ClockLabel(int seconds) {
    const std::string text = ClockText(seconds);
    return seconds < 6 ? "<color=#FF0000>" + text + "</color>" : text;
}

std::string CooldownText(float secondsLeft) {
    return secondsLeft <= 1 ? Format("{0:0.0}", secondsLeft) : Format("{0:0}", secondsLeft);
}

std::string RewardText(int reward, int bonus) {
    // The bonus has no thousands separator: 1500 and 200 give "1,500(+200)".
    return bonus > 0 ? Format("{0:#,##0}(+{1})", reward, bonus) : Format("{0:#,##0}", reward);
}

std::string RankPointChangeText(int change) {
    // A negative number brings its own sign, and no change reads "(+0)".
    return change < 0 ? Format("({0})", change) : Format("(+{0})", change);
}

std::string ShareText(int part, int total) {
    const float share = total == 0 ? 0.f : float(part) / float(total) * 100.f;
    return Format("{0:0.00}%", share);
}

int FindPOG(const std::vector<ArenaSlimeInfo>& slimes) {
    int64_t best = 0;
    int result = 0;
    for (size_t i = 0; i < slimes.size(); ++i) {
        const BattleData& data = *slimes[i].battleData;
        // Widening the first term makes the whole sum 64-bit, so four large statistics cannot
        // overflow an int.
        const int64_t total = int64_t(data.hitDamage) + data.hurtDamage + data.healDamage + data.shieldDamage;
        // With >= a tie goes to the later slime, and a party whose sums are all 0 yields its last
        // index; an empty party yields 0.
        if (total >= best) result = int(i);
        best = std::max(best, total);
    }
    return result;
}

}  // namespace ArenaBattleRules
