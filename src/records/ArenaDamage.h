#pragma once

#include <cstdint>

#include "records/Arena.h"

// The arithmetic of the arena battle that the backend also needs, to tell what a battle can bring about.
namespace ArenaBattleRules {

// The fighters start their first waits a battle second in.
inline constexpr float kCycleStart = 1;
inline constexpr int kLeastSpread = 80;
inline constexpr int kMostSpread = 120;
inline constexpr double kCriticalFactor = 1.6;

// The spread `r` is drawn from 80 to 120. A defence of 160 or more still takes 1, since the stats come from outside.
// The amounts are worked in double precision, so that a whole product such as 1.2 x 120 does not round up past 144.
int64_t NormalAttackCacul(int attack, int defence, int spread);
// 1.2 against the colour the attacker beats, 0.8 against the one that beats it, else 1.
float ColorFactor(int attackerColor, int targetColor);
// Rounds up when the colours matter and leaves the amount alone when they do not.
double ApplyColor(double amount, int attackerColor, int targetColor);
// Normal damage times the skill's percent; no critical hit.
double SkillDamage(int attack, int defence, int spread, int skillValue, int attackerColor, int targetColor);
// What one tick of a burn takes, each battle second.
double BurnTick(int maxHealth);
// Seconds between normal shots.
float AttackWait(int speed, float shotDelay);
float SkillCooldown(int coolTime, int speed);
// Halves to even, as the statistics count.
int RoundStat(double amount);

// More survivors win; then the larger remaining team HP; else a draw.
EArenaBattleResult TimeOverResult(int mySurvivors, int enemySurvivors, int myHp, int enemyHp);

}  // namespace ArenaBattleRules
