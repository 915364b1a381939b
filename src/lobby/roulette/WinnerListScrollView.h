#pragma once

#include <vector>

#include "core/list/ListView.h"
#include "records/Draws.h"

// One line of a winners list: the prize of the rank, its amount and the winner's name.
class WinnerListContentObject : public Component {
public:
    void Build();
    // Without a row of the rank the line shows a neutral icon and no amount.
    void Fill(const RouletteWinnerInfo& winner, const PrizeData* prize);

private:
    WIDGET(Image, imgReward);
    WIDGET(Label, txRewardValue);
    WIDGET(Label, txUserNickName);
};

// The line of a winner of the roulette, or of the expedition, whose prize table it reads.
template <class Prize>
class WinnerLine : public WinnerListContentObject {
public:
    void InitData(const RouletteWinnerInfo& winner);
};

template <class Prize>
class WinnerList : public ListView<RouletteWinnerInfo, WinnerLine<Prize>> {
public:
    WinnerList();
    void UpdateList(std::vector<RouletteWinnerInfo> list) { this->SetItems(std::move(list)); }
};

using WinnerListScrollView = WinnerList<RouletteData>;
using TourWinnerListScrollView = WinnerList<ExpeData>;
