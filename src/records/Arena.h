#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/ArenaBuffs.h"
#include "records/ArenaSlimeInfo.h"
#include "records/Config.h"
#include "records/Tokens.h"

NAMED_ENUM(EArenaBattleResult, Win, Lose, Draw, Surrender);
NAMED_ENUM(EArenaBattleType, ATTACK, DEFENCE);
NAMED_ENUM(ERankType, None, Master, Challenger, Diamond, Platinum, Gold, Silver, Bronze, Iron, Stone);
NAMED_ENUM(EArenaTier, None, Master, Challenger, Diamond, Platinum, Gold, Sliver, Bronze, Iron, Stone);

// A player's standing in the current season.
struct ArenaInfo {
    std::string PlayFabId;
    std::string NickName;
    int Score = 0;
    int Win = 0;
    int Lose = 0;
    int Draw = 0;
    std::string Opponents;
    DateTime LastGameDate;
    DateTime CreateDate;
    RECORD(ArenaInfo, PlayFabId, NickName, Score, Win, Lose, Draw, Opponents, LastGameDate, CreateDate)

    // Without the opponents and the dates, as the arena lobby keeps it.
    ArenaInfo Standing() const { return {PlayFabId, NickName, Score, Win, Lose, Draw}; }
};

struct ArenaPartyInfo {
    static constexpr int kMaxSlimes = 5;

    std::string PlayFabId;
    std::string NickName;
    int Score = 0;
    // An `ERankType` number.
    int Tier = 0;
    std::optional<PStakingData> StakingInfo;
    // 0 is unranked.
    int Rank = 0;
    std::vector<ArenaBuffInfo> ArenaBuffInfos;
    std::vector<ArenaSlimeInfo> ArenaSlimeInfos;
    std::vector<ArenaSlimeInfo> CloneArenaSlimeInfos;
    RECORD(ArenaPartyInfo, PlayFabId, NickName, Score, Tier, StakingInfo, Rank, ArenaBuffInfos, ArenaSlimeInfos,
           CloneArenaSlimeInfos)

    // Takes over all but the score, the staking state and the clones.
    void Set(const ArenaPartyInfo& other);
    // The sum of the slimes' combat power; 0 as soon as one of them has no skill row.
    int CP(const SkillTable& skills) const;
};

// The report of one battle.
struct ArenaInGameData {
    ArenaPartyInfo myPartyInfo;
    ArenaPartyInfo opponentPartyInfo;
    bool isAds = false;
    EArenaBattleResult battleResult = EArenaBattleResult::Win;
    int myPartyHP = 0;
    int myPartyEndHP = 0;
    int opponentPartyHP = 0;
    int opponentPartyEndHP = 0;
    // Seconds used.
    int endTime = 0;
    RECORD(ArenaInGameData, myPartyInfo, opponentPartyInfo, isAds, battleResult, myPartyHP, myPartyEndHP,
           opponentPartyHP, opponentPartyEndHP, endTime)
};

// One entry of the defence log. `GameData` is the attacker's report, so its own party is the attacking one.
struct ArenaBattleLogDB {
    int Id = 0;
    int Score = 0;
    std::string PlayFabId;
    std::string NickName;
    std::string Opponent;
    EArenaBattleType BattleType = EArenaBattleType::ATTACK;
    EArenaBattleResult Status = EArenaBattleResult::Win;
    DateTime BattleDate;
    ArenaInGameData GameData;
    RECORD(ArenaBattleLogDB, Id, Score, PlayFabId, NickName, Opponent, BattleType, Status, BattleDate, GameData)
};

struct ArenaSeasonHistory {
    int Season = 0;
    int Rank = 0;
    std::string PlayFabId;
    EArenaTier Tier = EArenaTier::None;
    int Score = 0;
    int Win = 0;
    int Lose = 0;
    int Draw = 0;
    RECORD(ArenaSeasonHistory, Season, Rank, PlayFabId, Tier, Score, Win, Lose, Draw)
};

struct ArenaSeasonInfo {
    // -1 marks a season without a number.
    int SeasonNo = 0;
    int RewardNo = 0;
    std::string StartDate;
    std::string EndDate;
    RECORD(ArenaSeasonInfo, SeasonNo, RewardNo, StartDate, EndDate)

    DateTime startDate() const { return ParseTableDate(StartDate); }
    DateTime endDate() const { return ParseTableDate(EndDate); }
};

// The last season that includes the moment, or null.
const ArenaSeasonInfo* FindCurrentSeason(const std::vector<ArenaSeasonInfo>& seasons, DateTime now);

struct ArenaSeasonReward {
    int Tier = 0;
    int MinRank = 0;
    int MaxRank = 0;
    int Type = 0;
    int Reward = 0;
    RECORD(ArenaSeasonReward, Tier, MinRank, MaxRank, Type, Reward)
};

struct TierIndex {
    int Tier = 0;
    int TierImgIndex = 0;
    int TierBGIndex = 0;
    RECORD(TierIndex, Tier, TierImgIndex, TierBGIndex)
};

struct ArenaUserData {
    std::vector<NFTSlimeData> NFTData;
    int CP = 0;
    std::string NickName;
    ERankType RankType = ERankType::None;
    RECORD(ArenaUserData, NFTData, CP, NickName, RankType)

    int TotalCp(const SkillTable& skills) const;
};

struct ArenaEnemyInfo {
    std::vector<ArenaUserData> arenaEnemyInfoList;
    RECORD(ArenaEnemyInfo, arenaEnemyInfoList)
};

struct ArenaMyTeamInfo {
    std::vector<ArenaSlimeInfo> arenaMyTeamInfo;

    int TotalCp(const SkillTable& skills) const;
};

struct ArenaSeasonRankData {
    struct ArenaScore {
        int Win = 0;
        int Draw = 0;
        int Lose = 0;
        RECORD(ArenaScore, Win, Draw, Lose)
    };

    ERankType RankType = ERankType::None;
    int Rank = 0;
    ArenaScore Score;
    int RankingPoint = 0;
    int ArenaSeasonNumber = 0;
    int ArenaSeasonLeftDate = 0;
    RECORD(ArenaSeasonRankData, RankType, Rank, Score, RankingPoint, ArenaSeasonNumber, ArenaSeasonLeftDate)
};
