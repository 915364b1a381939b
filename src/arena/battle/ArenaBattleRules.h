#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/Arena.h"
#include "records/ArenaBattle.h"

// The arithmetic of the arena battle, over plain numbers so that it needs no scene.
namespace ArenaBattleRules {

// The fire strike leaves its side's anchor turned down towards the other side: -30 degrees for the player's, -150 for
// the opponent's.
float FireStrikeTurn(bool mine);

// The places in the badge list and the ground list that the tier's `TierIndex` row names: `TierImgIndex` and
// `TierBGIndex`. Nothing without a row or with a place outside its list.
struct TierImages {
    size_t badge = 0;
    size_t ground = 0;
};
std::optional<TierImages> TierImagesOf(const std::vector<TierIndex>& rows, int tier, size_t badges, size_t grounds);

inline constexpr double kCriticalFactor = 1.6;
inline constexpr float kBulletSpeed = 60;
inline constexpr float kSkillSpeed = 30;

// The spread `r` is drawn from 80 to 120. A defence of 160 or more still takes 1, since the stats come from outside.
// The amounts are worked in double precision, so that a whole product such as 1.2 x 120 does not round up past 144.
int64_t NormalAttackCacul(int attack, int defence, int spread);
// 1.2 against the colour the attacker beats, 0.8 against the one that beats it, else 1.
float ColorFactor(int attackerColor, int targetColor);
// Rounds up when the colours matter and leaves the amount alone when they do not.
double ApplyColor(double amount, int attackerColor, int targetColor);
// Normal damage times the skill's percent; no critical hit.
double SkillDamage(int attack, int defence, int spread, int skillValue, int attackerColor, int targetColor);
// Seconds the ice of an ice spike stays on its target: 1.5, or 0.5 for a spike that has no freeze and rolled at or
// above its chance.
float IceSpikeLife(int debuffDR, int debuffProb, int roll);
// Seconds between normal shots.
float AttackWait(int speed, float shotDelay);
float SkillCooldown(int coolTime, int speed);
// Halves to even, as the statistics count.
int RoundStat(double amount);

// More survivors win; then the larger remaining team HP; else a draw.
EArenaBattleResult TimeOverResult(int mySurvivors, int enemySurvivors, int myHp, int enemyHp);
// The speed button: +0.5 up to `maxSpeed`, then 1 again. From a pause it goes back to 1, because at 0.5 the fighters
// would still move while the clock, which waits for a speed of 1, stood still.
float NextGameSpeed(float speed, float maxSpeed = 1.5f);
std::string SpeedLabel(float speed);
// "m:ss".
std::string ClockText(int seconds);
// The clock as the battle shows it: red through the last five seconds.
std::string ClockLabel(int seconds);
// The seconds left of a cooldown: one decimal at 1 or less, whole seconds above.
std::string CooldownText(float secondsLeft);
// The result panel's reward and ranking-point change.
std::string RewardText(int reward, int bonus);
std::string RankPointChangeText(int change);
// "{0:0.00}%" of part / total, or 0 for an empty total.
std::string ShareText(int part, int total);
// The index of a party's outstanding slime: the last of those with the largest sum of all four statistics.
int FindPOG(const std::vector<ArenaSlimeInfo>& slimes);

}  // namespace ArenaBattleRules
