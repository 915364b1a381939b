#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/StringId.h"

// One prize of the roulette or the expedition.
struct PrizeData {
    // 1 is the best.
    int Rank = 0;
    // The weight in the draw.
    int Rate = 0;
    int RewardId = 0;
    // Filled from `RewardData` at login.
    int RewardValue = -1;
    std::string ImagePath;
    StringId String{};
    RECORD(PrizeData, Rank, Rate, RewardId, RewardValue, ImagePath, String)
};

struct RouletteData : PrizeData {
    static constexpr std::string_view kRecordName = "RouletteData";
    static constexpr int kNoPrizeRank = 10;
};

struct ExpeData : PrizeData {
    static constexpr std::string_view kRecordName = "ExpeData";
};

struct RouletteInfo {
    bool IsInspection = false;
    bool SlimeStoneMaxExchange = false;
};

struct TourInfo {
    bool IsInspection = false;
    double TodaySSDistribute = 0;
};

struct RouletteWinnerInfo {
    int Rank = 0;
    std::string NickName;
    RECORD(RouletteWinnerInfo, Rank, NickName)
};
using ExpeditionWinnerInfo = RouletteWinnerInfo;

// On the wire both are the bare list.
struct RouletteWinnerData {
    std::vector<RouletteWinnerInfo> rouletteWinnerDataList;
};

struct ExpeditionWinnerData {
    std::vector<ExpeditionWinnerInfo> tourWinnerDataList;
};
