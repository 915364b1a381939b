#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Record.h"

// The number is the map id on the wire.
NAMED_ENUM(PInfinityMap, Normal = 0, Red = 443, Blue = 444, Yellow = 445);
// The number modulo 100 is the colour family; above 100 is a hero.
NAMED_ENUM(PSlimeProperty, None = 0, Fire, Ice, Light, HeroFire = 101, HeroIce, HeroLight, End);
// The kind asked for when a slime is placed; `All`, `Normal` and `Hero` are drawn.
NAMED_ENUM(PRandomSlimeType, All = 0, Fire, Ice, Light, HeroFire = 101, HeroIce, HeroLight, Normal = 1000, Hero = 2000);

// The mode's constants; one row.
struct InfiniteMode {
    int DEFALUT_MONSTER_GOLD = 0;
    // Milliseconds.
    int MONSTER_SPAWN_TIME = 0;
    int DEFALUT_ROUND_TIME = 0;
    int DEFALUT_BOSS_DIE = 0;
    int BOSS_SPAWN_ROUND = 0;
    int SLIME_SPAWN_COST = 0;
    int DEFALUT_SLIME_UPGRADE = 0;
    int INCREASE_SLIME_UPGRADE = 0;
    int DEFALUT_LIFE_COUNT = 0;
    int DEFALUT_ROUND_GOLD = 0;
    int DEFALUT_START_GOLD = 0;
    int BOSS_ROUND_TIME = 0;
    // The gold given at a revive.
    int Resurrect = 0;
    RECORD(InfiniteMode, DEFALUT_MONSTER_GOLD, MONSTER_SPAWN_TIME, DEFALUT_ROUND_TIME, DEFALUT_BOSS_DIE,
           BOSS_SPAWN_ROUND, SLIME_SPAWN_COST, DEFALUT_SLIME_UPGRADE, INCREASE_SLIME_UPGRADE, DEFALUT_LIFE_COUNT,
           DEFALUT_ROUND_GOLD, DEFALUT_START_GOLD, BOSS_ROUND_TIME, Resurrect)
};

// The bosses' constants; one row.
struct InfiniteBoss {
    int BOSS_KILL_GOLD = 0;
    // Ten-thousandths.
    int SHIELD_ATTACK_REDUCTION = 0;
    int SHIELD_SKILL_COOLTIME = 0;
    int SHIELD_SKILL_DURATION = 0;
    int SPAWN_SKILL_COOLTIME = 0;
    RECORD(InfiniteBoss, BOSS_KILL_GOLD, SHIELD_ATTACK_REDUCTION, SHIELD_SKILL_COOLTIME, SHIELD_SKILL_DURATION,
           SPAWN_SKILL_COOLTIME)
};

struct InfiniteModeRound {
    int Round = 0;
    int MonsterCount = 0;
    int64_t MonsterHP = 0;
    int MonsterType = 0;
    float MoveSpeed = 0;
    RECORD(InfiniteModeRound, Round, MonsterCount, MonsterHP, MonsterType, MoveSpeed)
};

// Chances in percent and allowances of Darazadezu finds, without (`Boost` 0) and with the mine boost.
struct InfiniteModeBonus {
    int Boost = 0;
    float DarazadezuMineProbability = 0;
    int MineClaimMin = 0;
    int MineClaimMax = 0;
    float RoundMineProbability = 0;
    float DarazadezuMonsterProbability = 0;
    int MonsterClaimMin = 0;
    int MonsterClaimMax = 0;
    float MonsterProbability = 0;
    RECORD(InfiniteModeBonus, Boost, DarazadezuMineProbability, MineClaimMin, MineClaimMax, RoundMineProbability,
           DarazadezuMonsterProbability, MonsterClaimMin, MonsterClaimMax, MonsterProbability)
};

struct InfiniteModeReward {
    int Stage = 0;
    int ClearReward = 0;
    RECORD(InfiniteModeReward, Stage, ClearReward)
};

struct DarazadezuByRound {
    int RoundMin = 0;
    int RoundMax = 0;
    int Darazadezu = 0;
    RECORD(DarazadezuByRound, RoundMin, RoundMax, Darazadezu)
};

// One room of the mine.
struct Mining {
    int Index = 0;
    // 0 opens at round `OpenStage`, 1 with the mine-slot item.
    int Type = 0;
    int OpenStage = 0;
    RECORD(Mining, Index, Type, OpenStage)
};

struct MiningReward {
    int Boost = 0;
    int Count = 0;
    int RoundGold = 0;
    RECORD(MiningReward, Boost, Count, RoundGold)
};

struct MineLevel {
    int Level = 0;
    int OpenRound = 0;
    int Cost = 0;
    RECORD(MineLevel, Level, OpenRound, Cost)
};

struct KickStartInfo {
    int KICKSTART_STARTGOLD = 0;
    int KICKSTART_ROUND = 0;
    int Reroll = 0;
    RECORD(KickStartInfo, KICKSTART_STARTGOLD, KICKSTART_ROUND, Reroll)
};

struct KickStartSlimeProbability {
    int Grade = 0;
    int Price = 0;
    int Rate = 0;
    RECORD(KickStartSlimeProbability, Grade, Price, Rate)
};

// One offer of the kick start.
struct SlimeInfo {
    int Level = 0;
    PRandomSlimeType slimeType = PRandomSlimeType::All;
    int Price = 0;
};

// A condition or counter of the in-run quests.
struct NGCollectType {
    int Type1 = -1;
    int Type2 = -1;
    int Type3 = -1;
    int64_t Value1 = -1;
};

// What the backend grants at the start of a run. It goes back unchanged with the run's report.
struct InGameBonusReward {
    bool isMineOri = false;
    bool isMonsterOri = false;
    int mineOriMaxCount = 0;
    int monsterOriMaxCount = 0;
    std::string encryptedMineMonsterOri;
    std::string encryptedIsAds;
    std::string buyOriBoost;
    std::string buyMineBoost;
    RECORD(InGameBonusReward, isMineOri, isMonsterOri, mineOriMaxCount, monsterOriMaxCount, encryptedMineMonsterOri,
           encryptedIsAds, buyOriBoost, buyMineBoost)
};

struct PEndGameInfo {
    bool bestRound = false;
    int getDarazadezu = 0;
    int getDarazadezuBonus = 0;
    RECORD(PEndGameInfo, bestRound, getDarazadezu, getDarazadezuBonus)
};
