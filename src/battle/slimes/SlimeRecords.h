#pragma once

#include <cstdint>

#include "records/InfiniteMode.h"

inline constexpr int kTopSlimeLevel = 5;
inline constexpr int kSlimesInMerge = 3;
// Chances and factors are counted in parts of this.
inline constexpr int kWhole = 10000;

// The stats of one kind at one level. Times are milliseconds.
struct Slime {
    int SlimeID = 0;
    int Level = 0;
    int Attack = 0;
    int AttackSpeed = 0;
    int Range = 0;
    int CriticalPercent = 0;
    int CriticalDamage = 0;
    int CoolTime = 0;
    int SkillDuration = 0;
    int SkillDamage = 0;
    int UpgradeAttack = 0;
    int Price = 0;
    // The freeze chance of ice, the number of jumps of lightning.
    int SkillEtc = 0;
    int FreezeDamage = 0;
    RECORD(Slime, SlimeID, Level, Attack, AttackSpeed, Range, CriticalPercent, CriticalDamage, CoolTime, SkillDuration,
           SkillDamage, UpgradeAttack, Price, SkillEtc, FreezeDamage)
};

// The weight of a kind in a map's draw, without and with the hero boost.
struct SlimeFrequency {
    int SlimeID = 0;
    int MapID = 0;
    int Frequency = 0;
    int BoostFrequency = 0;
    RECORD(SlimeFrequency, SlimeID, MapID, Frequency, BoostFrequency)
};

// The chance that a merge with this many heroes in it gives a hero.
struct SlimeMergeFrequency {
    int HeroCount = 0;
    int Frequency = 0;
    RECORD(SlimeMergeFrequency, HeroCount, Frequency)
};

// The stats of one placed slime.
struct NGSlimeInfo {
    int SlimeUID = -1;
    PSlimeProperty SlimeID = PSlimeProperty::None;
    int Level = -1;
    // With the staking bonus.
    int64_t Attack = -1;
    // What the colour upgrades add.
    int64_t UpgradeAttack = 0;
    int AttackSpeed = -1;
    int Range = -1;
    int CriticalPercent = 0;
    int CriticalDamage = 0;
    float CoolTime = 0;
    int SkillDuration = 0;
    int SkillDamage = 0;
    int SkillEtc = 0;
    int FreezeDamage = 0;
    int Price = 0;
    int64_t killCount = 0;
};

constexpr bool IsHero(PSlimeProperty kind) {
    return int(kind) > 100;
}

// `Fire`, `Ice` or `Light`, for heroes too.
constexpr PSlimeProperty FamilyOf(PSlimeProperty kind) {
    return PSlimeProperty(int(kind) % 100);
}
