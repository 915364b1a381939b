/*
 * Runs the arena lobby while it is open: it subscribes to backend answers and player events, reads
 * the inventory and then the arena, and writes what UserManager holds into the widgets. Requests
 * go out through PlayFabManager, and the answers come back as events with a bool, so the handlers
 * take the data itself from UserManager. A request that makes the player wait raises the loading
 * cover, and the answer that ends the wait lowers it. Reads for a new day run without the cover,
 * so a queue of flags pairs arena answers with the reads that asked for them.
 */
#include "arena/lobby/PopupBoxArenaLobby.h"

#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxArenaRefreshParam.h"
#include "core/popup/params/PopupBoxArenaResultChartParam.h"
#include "core/popup/params/PopupBoxArenaTeamParam.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/SkillInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "strings/Arena.h"

namespace {

PopupParam Middle() {
    return MakeParam(PopupCanvasType::Popup_Middle, true);
}

}  // namespace

void PopupBoxArenaLobby::OnStart() {
    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    // The cover stays up across both opening reads: OnArenaInfo lowers it at the end, or
    // OnInventory does if the first read fails.
    user.LoadingSetActive(true);
    defenceCheck = SeasonCheck = false;
    user.ArenaBattleEndCheck = false;
    AudioManager::Ins().NoneDelayBGMPlay("Arena_Lobby");

    // The handlers are in place before the first requests at the end of this method, so no answer
    // can come too early for them.
    user.OnClickArenaBasicInfo.Subscribe(this, &PopupBoxArenaLobby::OnSlimeTapped);
    // A false flag leaves the rows as they are. A true one redraws both sides, but neither the
    // standing nor the chosen tab.
    backend.OnReGetArenaInfoAck.Subscribe(this, [this](bool changed) {
        if (!changed) return;
        ArenaMyTeamSet();
        ArenaEnemySet();
    });
    backend.OnGetArenaInfoAck.Subscribe(this, &PopupBoxArenaLobby::OnArenaInfo);
    backend.OnGetArenaDetailLogAck.Subscribe(this, &PopupBoxArenaLobby::OnDetailLogAnswer);
    backend.OnGetInventoryInfo.Subscribe(this, &PopupBoxArenaLobby::OnInventory);
    backend.OnRefreshArenaOpponentAck.Subscribe(this, &PopupBoxArenaLobby::OnRefreshAnswer);
    backend.OnGetArenaBattleLogAck.Subscribe(this, &PopupBoxArenaLobby::OnDefenceLogAnswer);
    backend.OnGetArenaSeasonHistoryAck.Subscribe(this, &PopupBoxArenaLobby::OnSeasonHistoryAnswer);
    backend.OnStartArenaAck.Subscribe(this, &PopupBoxArenaLobby::OnStartAnswer);
    user.SaTextSet.Subscribe(this, [this](bool set) {
        if (set) SetSa();
    });
    user.ArenaLobbyPopupClose.Subscribe(this, [this](bool close) {
        if (!close) return;
        // This is set before CloseSelf() because Close() tests it to decide whether the arena
        // state is reset.
        keepArenaState_ = true;
        CloseSelf();
    });
    // The seasons that the title data listed at sign-in run out in a long session, and a new day may start one. The
    // day's tickets come with the inventory.
    user.OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::Inventory) UIReflash();
        if (part == EDayState::Seasons) ReadArenaOfTheDay();
    });
    // The title data is read again only when none of the seasons at hand covers the current time.
    if (!FindCurrentSeason(TitleTable<ArenaSeasonInfo>(), user.nowTime())) ReadSeasons();
    SetSa();
    // The mark is set before the request and cleared by the first inventory answer, so it excuses
    // or blames exactly one answer in OnInventory.
    inventoryAsked_ = true;
    backend.GetUserInventory();
}

void PopupBoxArenaLobby::ReadSeasons() {
    PlayFabManager::Ins().GetTitleData(TitleData::KeyOf<ArenaSeasonInfo>());
}

// A new season may have begun: the panel shows the seasons as read, and the arena is read again once the party editor
// has closed. That read lowers no cover, and a failure of it leaves the lobby open.
void PopupBoxArenaLobby::ReadArenaOfTheDay() {
    MySeasonRankDataSet();
    if (PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxArenaTeam)) {
        Run(ReadArenaAfterEditor(true));
    } else {
        SendArenaRead(true);
    }
}

void PopupBoxArenaLobby::OnInventory(bool success) {
    const bool asked = std::exchange(inventoryAsked_, false);
    if (!success) {
        // Another screen's read, such as that of a new day, has told the player why; the lobby stays as it was.
        if (!asked) return;
        // The backend client has told the player why; the lobby does not stay behind a cover that nothing lifts.
        UserManager::Ins().LoadingSetActive(false);
        return OnClickClose();
    }
    SetSa();
    UIReflash();
    PlayFabManager::Ins().OnGetCatalogItems.Publish(true);
    // An inventory read while the party editor is open, such as that of a new day, leaves the party that the editor
    // works on as it was read; the arena is read once the editor has closed.
    if (PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxArenaTeam)) {
        Run(ReadArenaAfterEditor(false));
    } else {
        // This counts as the player's read, not the day's: its answer lowers the cover raised in
        // OnStart, and its failure closes the lobby.
        SendArenaRead(false);
    }
}

void PopupBoxArenaLobby::SendArenaRead(bool ofTheDay) {
    // One flag goes in for each request, ahead of the request itself. A request sent past this
    // method would put the queue out of step with the answers.
    arenaReads_.push_back(ofTheDay);
    PlayFabManager::Ins().GetArenaInfoReq();
}

Routine PopupBoxArenaLobby::ReadArenaAfterEditor(bool ofTheDay) {
    // This comes before the early return below, so a caller that finds a read already waiting
    // still leaves its mark. If a new day's read waits first and an inventory answer follows, the
    // single read sent later goes out with ofTheDay false, as the player's.
    if (!ofTheDay) waitingReadForPlayer_ = true;
    // However many calls arrive while the editor is open, one coroutine waits and one read is
    // sent; the rest end here.
    if (std::exchange(arenaReadWaits_, true)) co_return;
    co_await Until([] { return !PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxArenaTeam); });
    arenaReadWaits_ = false;
    // The exchange also clears the mark, so the next wait starts without it.
    SendArenaRead(!std::exchange(waitingReadForPlayer_, false));
}

void PopupBoxArenaLobby::OnArenaInfo(bool success) {
    // An answer that the lobby did not ask for, another screen's, is taken as the player's, as before.
    bool ofTheDay = false;
    // If a new day's read was sent and then the player's, the queue holds true, false. The first
    // answer takes true and may fail without effect; the second takes false and lowers the cover.
    if (!arenaReads_.empty()) {
        ofTheDay = arenaReads_.front();
        arenaReads_.pop_front();
    }
    if (!ofTheDay) UserManager::Ins().LoadingSetActive(false);
    if (!success) {
        if (!ofTheDay) OnClickClose();
        return;
    }
    // A later read, such as that of a new day, leaves the tab and the tutorial as the player has them.
    const bool reread = std::exchange(arenaShown_, true);
    // isArenaTutorial is true once the tutorial is done, so the hint and the finger show while it
    // is false.
    const bool firstVisit = !UserManager::Ins().userInfo.isArenaTutorial;
    if (!reread) {
        objTutoText->SetActive(firstVisit);
        objTutoFinger->SetActive(firstVisit);
    }
    MySeasonRankDataSet();
    ArenaEnemySet();
    ArenaMyTeamSet();
    // The tab is applied on a later read too, since OnClickTab also picks between the opponents
    // and the maintenance notice, which the new data may have changed.
    OnClickTab(reread ? tab_ : EArenaLobbyInfo::OpponentsList);
}

void PopupBoxArenaLobby::UIReflash() {
    // With an empty table the maximum keeps its earlier value, which is 5 at the start.
    if (!TitleTable<ConstValue>().empty()) ticketMaxCount = TitleRow<ConstValue>().TicketMaxCount;
    if (UserManager::Ins().TicketCount() > 0) {
        ShowTicketCount();
    } else {
        Run(ticketCountCheck());
    }
    SetSa();
}

void PopupBoxArenaLobby::ShowTicketCount() {
    txTicketCount->SetText(Format("{0}/{1}", UserManager::Ins().TicketCount(), ticketMaxCount));
}

void PopupBoxArenaLobby::SetSa() {
    txSa->SetText(FormatNumber(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA)));
}

Routine PopupBoxArenaLobby::ticketCountCheck() {
    // UIReflash may run many times while the tickets are out. The flag lets one countdown write
    // the label, and later calls end here until that one has finished.
    if (std::exchange(isTicketCourInit, true)) co_return;
    UserManager& user = UserManager::Ins();
    // The count is looked at again every second, so tickets that arrive by any route end the
    // countdown and bring back a text such as "1/5".
    while (user.TicketCount() <= 0) {
        txTicketCount->SetText(RefillCountdown(user.nowTime()));
        co_await Seconds(1);
    }
    ShowTicketCount();
    isTicketCourInit = false;
}

void PopupBoxArenaLobby::MySeasonRankDataSet() {
    UserManager& user = UserManager::Ins();
    if (const ArenaSeasonInfo* season = FindCurrentSeason(TitleTable<ArenaSeasonInfo>(), user.nowTime())) {
        // Season number -1 stands for the pre-season, which has a text without a number. With no
        // current season, both labels keep what they last showed.
        txSeasonInfo->SetText(season->SeasonNo == -1 ? Tr(Str::ArenaPreSeason)
                                                     : Tr(Str::ArenaSeason, season->SeasonNo));
        txSeasonLeftDate->SetText(Tr(Str::ArenaSeasonDaysLeft, SeasonDaysLeft(*season, Time::UtcNow())));
    }
    const int tier = user.arenaRecord["Tier"];
    imgRank->SetSprite(TierLook::Badge(tier));
    imgRankPlate->SetSprite(TierLook::Plate(tier));
    txRank->SetText(TierLook::Name(tier));
    const int rank = user.arenaRecord["Rank"];
    // Rank 0 means that the player has no place yet, and shows as a dash.
    txRanking->SetText(rank != 0 ? Tr(Str::ArenaRank, rank) : "-");
    txWin->SetText(std::to_string(user.arenaInfo.Win));
    txDraw->SetText(std::to_string(user.arenaInfo.Draw));
    txLose->SetText(std::to_string(user.arenaInfo.Lose));
    txRP->SetText(Tr(Str::ArenaRankPoints, FormatNumber(user.arenaInfo.Score)));
}

void PopupBoxArenaLobby::ArenaEnemySet() {
    // Build made a fixed number of rows, and each fetches its own opponent; the notice depends on
    // the list itself being empty.
    for (const Ref<EnemyDataContent>& row : enemyContents) row->SetEnemyData();
    objNoOpponents->SetActive(UserManager::Ins().opponentInfosPartyInfoList.empty());
}

void PopupBoxArenaLobby::ArenaMyTeamSet() {
    myTeamInfo->SetMyTeam();
}

void PopupBoxArenaLobby::OnTabButton(EArenaLobbyInfo tab) {
    PlayFabManager& backend = PlayFabManager::Ins();
    // The exchange runs only when the tab matches, so the first press sends the request and later
    // presses reuse the list already filled. A failed answer clears the flag, so the next press
    // asks again.
    if (tab == EArenaLobbyInfo::DefenceLog && !std::exchange(defenceCheck, true)) {
        UserManager::Ins().LoadingSetActive(true);
        backend.GetArenaBattleLogReq();
    } else if (tab == EArenaLobbyInfo::SeaswonReward && !std::exchange(SeasonCheck, true)) {
        UserManager::Ins().LoadingSetActive(true);
        backend.GetArenaSeasonHistoryReq();
    }
    OnClickTab(tab);
}

void PopupBoxArenaLobby::OnClickTab(EArenaLobbyInfo tab) {
    // OnArenaInfo returns to this tab after a later read.
    tab_ = tab;
    const bool opponents = tab == EArenaLobbyInfo::OpponentsList;
    if (opponents) {
        // During maintenance the notice takes the place of the whole list, the player's own row
        // included.
        const bool closed = UserManager::Ins().arenaIsInspection;
        objAda->SetActive(closed);
        objPlayList->SetActive(!closed);
    }
    objRefreshButton->SetActive(opponents);
    for (const ArenaLobbyListInfo& entry : arenaLobbyListInfo) {
        const bool chosen = entry.arenaLobbyInfo == tab;
        entry.btOnList->SetSkin(ui::Skin("Button", chosen ? Tone::Gold : Tone::Cream));
        entry.objArenaLobbyList->SetActive(chosen);
    }
}

void PopupBoxArenaLobby::OnRefreshAnswer(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return;
    SetSa();
    ArenaEnemySet();
    PlayFabManager::Ins().OnGetCatalogItems.Publish(true);
}

void PopupBoxArenaLobby::OnDefenceLogAnswer(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (success) return arenaLobbyDefence->Init();
    defenceCheck = false;
    // This calls OnClickTab and not OnTabButton, so going back to the opponents sends no request.
    OnClickTab(EArenaLobbyInfo::OpponentsList);
}

void PopupBoxArenaLobby::OnSeasonHistoryAnswer(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (success) return arenaLobbySeason->Init();
    SeasonCheck = false;
    OnClickTab(EArenaLobbyInfo::OpponentsList);
}

void PopupBoxArenaLobby::OnDetailLogAnswer(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return;
    const ArenaBattleLogDB& log = UserManager::Ins().arenaBattleDetailLogDB;
    auto chart = MakeParam<PopupBoxArenaResultChartParam>(PopupCanvasType::Popup_Middle, true);
    // The sides are crossed over: the log's opponentPartyInfo fills the chart's own side, and its
    // myPartyInfo the opponent's. Status is passed on unchanged.
    chart->arenaMyPartyInfo = log.GameData.opponentPartyInfo;
    chart->arenaOpponentPartyInfo = log.GameData.myPartyInfo;
    chart->battleResult = log.Status;
    chart->endTime = log.GameData.endTime;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaResultChart, chart);
}

void PopupBoxArenaLobby::OnStartAnswer(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return;
    // The handler in OnStart closes the lobby with keepArenaState_ set, so Close() skips
    // ArenaInit() and the battle scene still finds the arena's state.
    UserManager::Ins().ArenaLobbyPopupClose.Publish(true);
    LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
}

void PopupBoxArenaLobby::OnSlimeTapped(const ArenaSlimeInfo& slime) {
    objBasicSlimeInfo->BasicSlimeInfoInit(slime, SkillInfo(slime).Icon(), false);
}

void PopupBoxArenaLobby::OnClickRefresh() {
    auto offer = MakeParam<PopupBoxArenaRefreshParam>(PopupCanvasType::Popup_Middle, true);
    // Only the video's outcome comes through here. The paid refresh is requested by the popup
    // itself, and both kinds of request are answered in OnRefreshAnswer.
    offer->subAds.Subscribe(this, [](bool watched) {
        Log::Info("OnClickRefresh subAds => {0}", watched);
        if (!watched) return;
        UserManager::Ins().LoadingSetActive(true);
        PlayFabManager::Ins().RefreshArenaOpponentReq(true);
    });
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaRefresh, offer);
}

void PopupBoxArenaLobby::OnClickRankingInfo() {
    // PopupBoxArenaRanking lowers this cover when its own request is answered.
    UserManager::Ins().LoadingSetActive(true);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaRanking, Middle());
}

void PopupBoxArenaLobby::OnClickBuff() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaBuff, Middle());
}

void PopupBoxArenaLobby::OnClickTeamSetting() {
    if (!UserManager::Ins().userInfo.isArenaTutorial) {
        PlayFabManager::Ins().TutoDoneReq(ETutorial::Arena);
        // The hint goes at once, without waiting for the backend to confirm the tutorial.
        HideTutorial();
    }
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaTeam,
                         MakeParam<PopupBoxArenaTeamParam>(PopupCanvasType::Popup_Middle, true));
}

void PopupBoxArenaLobby::HideTutorial() {
    objTutoText->SetActive(false);
    objTutoFinger->SetActive(false);
}

void PopupBoxArenaLobby::OnClickTierRewardInfo() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaTierRewardInfo, Middle());
}

// Every way out but a battle or the shop leaves the arena: the back key as well as the close button.
void PopupBoxArenaLobby::Close() {
    if (keepArenaState_) return;
    PlayFabManager::Ins().OnExitArenaLobby.Publish(true);
    UserManager::Ins().ArenaInit();
}

void PopupBoxArenaLobby::OnClickClose() {
    CloseSelf();
}
