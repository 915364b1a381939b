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
    if (row == rows.end() || row->TierImgIndex < 0 || row->TierBGIndex < 0 || size_t(row->TierImgIndex) >= badges ||
        size_t(row->TierBGIndex) >= grounds) {
        return std::nullopt;
    }
    return TierImages{size_t(row->TierImgIndex), size_t(row->TierBGIndex)};
}

int64_t NormalAttackCacul(int attack, int defence, int spread) {
    const double damage = std::ceil(double(160 - defence) / double(std::max(spread, 1)) * double(attack));
    return std::max<int64_t>(1, int64_t(damage));
}

float ColorFactor(int attackerColor, int targetColor) {
    // Red beats green, green yellow, yellow blue, blue red; white and purple beat each other.
    const auto beats = [](int attacker, int target) {
        switch (attacker) {
            case 1: return target == 4;
            case 2: return target == 1;
            case 3: return target == 2;
            case 4: return target == 3;
            case 5: return target == 6;
            case 6: return target == 5;
            default: return false;
        }
    };
    if (beats(attackerColor, targetColor)) return 1.2f;
    if (attackerColor <= 4 && targetColor <= 4 && beats(targetColor, attackerColor)) return 0.8f;
    return 1;
}

double ApplyColor(double amount, int attackerColor, int targetColor) {
    const float factor = ColorFactor(attackerColor, targetColor);
    if (factor == 1) return amount;
    return std::ceil(amount * (factor > 1 ? 1.2 : 0.8));
}

double SkillDamage(int attack, int defence, int spread, int skillValue, int attackerColor, int targetColor) {
    const double damage = double(NormalAttackCacul(attack, defence, spread)) * (double(skillValue) / 100);
    return ApplyColor(damage, attackerColor, targetColor);
}

float IceSpikeLife(int debuffDR, int debuffProb, int roll) {
    return debuffDR == -1 && roll >= debuffProb ? 0.5f : 1.5f;
}

float AttackWait(int speed, float shotDelay) {
    return 1.f / (float(std::max(speed, 1)) * 0.03f) + shotDelay + 0.3f;
}

float SkillCooldown(int coolTime, int speed) {
    speed = std::max(speed, 0);
    return float(coolTime) * 2.5f * (1.f - float(speed) / (float(speed) + 100.f));
}

int RoundStat(double amount) {
    return int(std::nearbyint(amount));
}

EArenaBattleResult TimeOverResult(int mySurvivors, int enemySurvivors, int myHp, int enemyHp) {
    if (mySurvivors != enemySurvivors)
        return mySurvivors > enemySurvivors ? EArenaBattleResult::Win : EArenaBattleResult::Lose;
    if (myHp != enemyHp) return myHp > enemyHp ? EArenaBattleResult::Win : EArenaBattleResult::Lose;
    return EArenaBattleResult::Draw;
}

float NextGameSpeed(float speed, float maxSpeed) {
    const float next = speed + 0.5f;
    return next > maxSpeed ? 1.f : next;
}

std::string SpeedLabel(float speed) {
    return speed == 1.5f ? "x2" : "x1";
}

std::string ClockText(int seconds) {
    seconds = std::max(seconds, 0);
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
    return bonus > 0 ? Format("{0:#,##0}(+{1})", reward, bonus) : Format("{0:#,##0}", reward);
}

std::string RankPointChangeText(int change) {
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
        const int64_t total = int64_t(data.hitDamage) + data.hurtDamage + data.healDamage + data.shieldDamage;
        if (total >= best) result = int(i);
        best = std::max(best, total);
    }
    return result;
}

}  // namespace ArenaBattleRules
