#pragma once

#include <deque>
#include <vector>

#include "arena/lobby/ArenaLobbyDefenceList.h"
#include "arena/lobby/ArenaLobbySeasonList.h"
#include "arena/lobby/EnemyDataContent.h"
#include "core/popup/PopupBoxBase.h"
#include "economy/slime/UISlimeBasicInfo.h"

NAMED_ENUM(EArenaLobbyInfo, OpponentsList, DefenceLog, SeaswonReward);

// The arena's home: the player's season and standing, the offered opponents beside the own defence party, the
// defence log and the past seasons. It reads the inventory first and then the arena, and a failure of either of its
// own reads closes it, so that the player is never left waiting behind the loading cover.
class PopupBoxArenaLobby : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    bool TakeBackKey() override { return HideIfShown(*objBasicSlimeInfo); }
    void Close() override;

    void OnClickTab(EArenaLobbyInfo tab);
    void UIReflash();
    void MySeasonRankDataSet();
    void ReadSeasons();
    void ReadArenaOfTheDay();
    void ArenaEnemySet();
    void ArenaMyTeamSet();

private:
    struct ArenaLobbyListInfo {
        EArenaLobbyInfo arenaLobbyInfo;
        Ref<Button> btOnList;
        Ref<GameObject> objArenaLobbyList;
    };

    ui::Node BuildTopBar();
    ui::Node BuildStanding();
    ui::Node BuildMenu();
    ui::Node BuildTabs();
    ui::Node BuildOpponents();
    ui::ButtonNode BuildTab(EArenaLobbyInfo tab, StringId caption, Sprite icon, const ui::Node& page);

    Routine ticketCountCheck();
    void SendArenaRead(bool ofTheDay);
    Routine ReadArenaAfterEditor(bool ofTheDay);
    void ShowTicketCount();
    void SetSa();
    void OnTabButton(EArenaLobbyInfo tab);
    void OnInventory(bool success);
    void OnArenaInfo(bool success);
    void OnRefreshAnswer(bool success);
    void OnDefenceLogAnswer(bool success);
    void OnSeasonHistoryAnswer(bool success);
    void OnDetailLogAnswer(bool success);
    void OnStartAnswer(bool success);
    void OnSlimeTapped(const ArenaSlimeInfo& slime);

    void OnClickRefresh();
    void OnClickRankingInfo();
    void OnClickBuff();
    void OnClickTeamSetting();
    void OnClickTierRewardInfo();
    void OnClickClose();
    void HideTutorial();

    std::vector<ArenaLobbyListInfo> arenaLobbyListInfo;
    std::vector<Ref<EnemyDataContent>> enemyContents;
    Ref<EnemyDataContent> myTeamInfo;
    // Named btRefresh, as the button it is.
    Ref<GameObject> objRefreshButton;
    WIDGET(Label, txSa);
    WIDGET(Label, txTicketCount);
    WIDGET(Label, txSeasonInfo);
    WIDGET(Label, txSeasonLeftDate);
    WIDGET(Image, imgRank);
    WIDGET(Image, imgRankPlate);
    WIDGET(Label, txRank);
    WIDGET(Label, txRanking);
    WIDGET(Label, txRP);
    WIDGET(Label, txWin);
    WIDGET(Label, txDraw);
    WIDGET(Label, txLose);
    WIDGET(UISlimeBasicInfo, objBasicSlimeInfo);
    WIDGET(GameObject, objTutoText);
    WIDGET(GameObject, objTutoFinger);
    WIDGET(ArenaLobbyDefenceList, arenaLobbyDefence);
    WIDGET(ArenaLobbySeasonList, arenaLobbySeason);
    WIDGET(GameObject, objPlayList);
    WIDGET(GameObject, objAda);
    WIDGET(GameObject, objNoOpponents);

    int ticketMaxCount = 5;
    bool defenceCheck = false;
    bool SeasonCheck = false;
    bool isTicketCourInit = false;
    EArenaLobbyInfo tab_ = EArenaLobbyInfo::OpponentsList;
    // The lobby's own inventory read is on its way; a failure of another screen's read does not close the lobby.
    bool inventoryAsked_ = false;
    // The arena has been read and shown once in this visit.
    bool arenaShown_ = false;
    // An arena read waits for the party editor to close, and whether one of those that it stands for is the player's.
    bool arenaReadWaits_ = false;
    bool waitingReadForPlayer_ = false;
    // For each arena read on its way, in the order they were sent, whether it is that of a new day: the answers come in
    // that order, and only the player's own read lowers the cover or closes the lobby.
    std::deque<bool> arenaReads_;
    // Closed for a battle or the shop, which still need the arena's state.
    bool keepArenaState_ = false;
};
