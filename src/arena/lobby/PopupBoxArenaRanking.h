#pragma once

#include "arena/lobby/ArenaLobbyLook.h"
#include "core/list/ListView.h"
#include "core/popup/PopupBoxBase.h"
#include "economy/slime/UISlimeBasicInfo.h"

// One ranked party: its place, tier, owner, points, combat power and slimes, and a button for its buffs.
class ArenaRankingPlayerContent : public Component {
public:
    explicit ArenaRankingPlayerContent(bool own = false) : own_(own) {}

    void Build();
    void Init(const ArenaPartyInfo& party);
    void InitData(const ArenaPartyInfo& party) { Init(party); }
    void OnClickBuff();

private:
    bool own_;
    ArenaPartyInfo arenaPartyInfo;
    WIDGET(Label, txCP);
    WIDGET(Label, txNickName);
    WIDGET(Image, imgTear);
    WIDGET(Image, imgSlmeTopRank);
    WIDGET(Label, txRank);
    WIDGET(Label, txRP);
    WIDGET(Button, btBuff);
    PartyCardSlots objSlimeList;
};

struct RankingListScrollView : ListView<ArenaPartyInfo, ArenaRankingPlayerContent> {
    RankingListScrollView() : ListView({.cellSize = {kAuto, 160}, .spacing = {10, 10}, .emptyText = {}}) {}
};

// The season's ranking as the backend sends it, with the player's own party fixed beneath.
class PopupBoxArenaRanking : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    bool TakeBackKey() override { return HideIfShown(*objBasicSlimeInfo); }
    void OnClickClose() { CloseSelf(); }

private:
    void OnRanking(bool success);
    void OnSlimeTapped(const ArenaSlimeInfo& slime);

    WIDGET(RankingListScrollView, rankingScrollView);
    WIDGET(ArenaRankingPlayerContent, myteamSet);
    WIDGET(UISlimeBasicInfo, objBasicSlimeInfo);
};
