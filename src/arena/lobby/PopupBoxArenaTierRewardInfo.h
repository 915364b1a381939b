#pragma once

#include <vector>

#include "core/list/ListView.h"
#include "core/popup/PopupBoxBase.h"
#include "records/Arena.h"

NAMED_ENUM(EArenaInfoType, TierInfo, RewardInfo);

// One band of final places and what it pays.
class RewardsContent : public Component {
public:
    void Build();
    void InitData(const ArenaSeasonReward& row);

private:
    WIDGET(Label, txDesc);
    WIDGET(Label, txAmount);
    WIDGET(Image, imgCurrency);
};

struct RewardScrollView : ListView<ArenaSeasonReward, RewardsContent> {
    RewardScrollView() : ListView({.cellSize = {kAuto, 104}, .spacing = {10, 10}}) {}
};

// Explains the tiers, and lists the season rewards of every band of final places.
class PopupBoxArenaTierRewardInfo : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

    void InitRewardContent();
    void SetTierInfo(EArenaInfoType type);
    void OnClikClose() { CloseSelf(); }

private:
    struct TierInfo {
        EArenaInfoType arenaInfoType;
        Ref<GameObject> objInfo;
        Ref<Button> btInfo;
    };

    ui::Node BuildTierPage();
    ui::ButtonNode BuildTab(EArenaInfoType type, StringId caption, const ui::Node& page);

    std::vector<TierInfo> tierInfoList;
    WIDGET(Label, txTitle);
    WIDGET(RewardScrollView, rewardScrollView);
};
