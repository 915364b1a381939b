/*
 * Works out hits, colour effects, burns, waits and time-out results from plain numbers, with no
 * state kept between calls. SkillDamage builds on NormalAttackCacul and passes its amount through
 * ApplyColor, which asks ColorFactor for the case.
 */
#include "records/ArenaDamage.h"

#include <algorithm>
#include <cmath>

namespace ArenaBattleRules {

int64_t NormalAttackCacul(int attack, int defence, int spread) {
    // A larger spread means less damage: attack 100 against defence 40 gives 150 at spread 80 and
    // 100 at 120.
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
    // The float factor only picks the case; multiplying by it would carry its rounding error into
    // the ceiling.
    return std::ceil(amount * (factor > 1 ? 1.2 : 0.8));
}

double SkillDamage(int attack, int defence, int spread, int skillValue, int attackerColor, int targetColor) {
    // The normal hit is already a whole number of at least 1 before the percent applies.
    const double damage = double(NormalAttackCacul(attack, defence, spread)) * (double(skillValue) / 100);
    return ApplyColor(damage, attackerColor, targetColor);
}

double BurnTick(int maxHealth) {
    return std::ceil(float(maxHealth) * 0.01f);
}

float AttackWait(int speed, float shotDelay) {
    // Speed 100 waits about 0.63 seconds plus the shot delay; the floor of 1 avoids dividing by
    // zero.
    return 1.f / (float(std::max(speed, 1)) * 0.03f) + shotDelay + 0.3f;
}

float SkillCooldown(int coolTime, int speed) {
    speed = std::max(speed, 0);
    // Speed shortens the cooldown with falling returns: a coolTime of 10 gives 25 at speed 0 and
    // 12.5 at 100.
    return float(coolTime) * 2.5f * (1.f - float(speed) / (float(speed) + 100.f));
}

int RoundStat(double amount) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return int(std::nearbyint(amount));
}

EArenaBattleResult TimeOverResult(int mySurvivors, int enemySurvivors, int myHp, int enemyHp) {
    if (mySurvivors != enemySurvivors)
        return mySurvivors > enemySurvivors ? EArenaBattleResult::Win : EArenaBattleResult::Lose;
    if (myHp != enemyHp) return myHp > enemyHp ? EArenaBattleResult::Win : EArenaBattleResult::Lose;
    return EArenaBattleResult::Draw;
}

}  // namespace ArenaBattleRules
