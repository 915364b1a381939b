#include "battle/popups/PopupBoxGameOver.h"

#include "backend/PlayFabManager.h"
#include "battle/popups/PopupBoxRevive.h"
#include "battle/popups/RunExit.h"
#include "battle/run/InfiniteModeManager.h"
#include "core/ads/StartOffer.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "records/RunReward.h"
#include "strings/Battle.h"
#include "strings/RunScreens.h"

namespace {

constexpr float kCountSeconds = 0.5f;
// A report that the backend refuses this often will not go through.
constexpr int kRefusalsToGiveUp = 2;

int PlaySeconds() {
    return SaturateToInt((Time::LocalNow() - UserManager::Ins().ingameData.dtStart).TotalSeconds());
}

// The backend pays the boost that the run started with, which may have run out since.
bool HadBoost(const NGInGameData& run) {
    if (run.inGameBonusReward) return run.inGameBonusReward->buyOriBoost == "true";
    return UserManager::Ins().HasBoost(EBuffName::orichalcumboost);
}

ui::Node RewardCard(Tone tone, StringId caption, Sprite picture, ui::Slot<Label> amount) {
    const ui::Node rays = ui::Icon("Effect/Sprite/Rays", 190).At(Anchor::Center);
    Motion::Spin(*rays.object, 14);
    return ui::Card(tone, {rays, ui::Icon(picture, 150)},
                    {ui::Outlined(caption).FontSize(28), ui::Outlined(amount).FontSize(52)})
        .Size(260, 350);
}

ui::Node Statistic(Sprite icon, StringId caption, ui::Slot<Label> count) {
    const ui::Node texts =
        ui::Column({ui::Label(caption).Muted().Left().FillX(), ui::Label(count).FontSize(42).Left().FillX()});
    return ui::Tile({ui::Row({ui::Icon(icon, 76), texts.Gap(0).Grow()}).Gap(12).Fill()}).Padding(20, 8);
}

ui::Node Remark(Sprite icon, ui::Slot<Label> text) {
    return ui::Row({ui::Icon(icon, 42), ui::Label(text).FontSize(30)}).Gap(10);
}

}  // namespace

void PopupBoxGameOver::Build() {
    const ui::Node best = ui::Row({ui::Icon("UI/Icon/Crown", 72), ui::Outlined(Str::RunOverBest).Color(Palette::Gold)});
    best.Gap(8).Bind(imgBest).With([](GameObject& badge) { Motion::Pulse(badge); });
    ui::Dialog(*this, Str::RunOverTitle,
               {
                   ui::Row({ui::Outlined(txRound).FontSize(88), best}).Gap(36),
                   ui::Row({Rewards(), Statistics()}).Gap(28),
                   Choices(),
               })
        .Tone(Tone::Red)
        .MaxWidth(1500);
}

ui::Node PopupBoxGameOver::Rewards() {
    return ui::Row({
        RewardCard(Tone::Purple, Str::RunOverReward, "UI/OR", txDarazadezu),
        RewardCard(Tone::Gold, Str::RunOverBonus, "UI/Icon/Gift", txBonusDarazadezu),
    });
}

ui::Node PopupBoxGameOver::Statistics() {
    const ui::Node counts = ui::Grid(2, {320, 118},
                                     {
                                         Statistic("UI/Slime/Slime_002_1", Str::RunOverSummoned, txSpawnSlime),
                                         Statistic("UI/Icon/Star", Str::RunOverMerged, txMergeSlime),
                                         Statistic("UI/Icon/Sword", Str::RunOverMonsters, txKillMonster),
                                         Statistic("UI/Icon/Skull", Str::RunOverBosses, txKillBoss),
                                     });
    const ui::Node remarks = ui::Row({Remark("UI/Gold", txGold), Remark("UI/Icon/Clock", txPlayTime)});
    return ui::Inset({counts.Gap(12), remarks}).Gap(10).FillY();
}

ui::Node PopupBoxGameOver::Choices() {
    return ui::Row({
                       ui::Button(Str::RunToLobby)
                           .Icon("UI/Icon/Home")
                           .Tone(Tone::Blue)
                           .Name("btMain")
                           .OnClick(this, &PopupBoxGameOver::OnClickMain),
                       ui::Button(Str::Revive)
                           .Tone(Tone::Gold)
                           .Bind(objRevive)
                           .Add(ui::Icon("UI/SA", 56))
                           .Add(ui::Outlined(txReviveSa))
                           .OnClick(this, &PopupBoxGameOver::OnClickRevive),
                       ui::Button(Str::RunOverReplay)
                           .Icon("UI/Icon/Refresh")
                           .Bind(objRetry)
                           .OnClick(this, &PopupBoxGameOver::OnClickReplay),
                   })
        .Gap(32);
}

void PopupBoxGameOver::OnStart() {
    objRetry->SetActive(!UserManager::Ins().ingameData.kickStartCheck);
    objRevive->SetActive(ReviveLeft());
    PlayFabManager::Ins().OnGameEndAck.Subscribe(this, &PopupBoxGameOver::OnGameEndAck);
    PlayFabManager::Ins().OnGameStartAck.Subscribe(this, &PopupBoxGameOver::OnGameStartAck);
    // A kick sells nothing more: the revive goes, and the kick notice waits for the way out.
    UserManager::Ins().OnUserKick.Subscribe(this, [this](bool) {
        objRevive->SetActive(false);
        Dialogs::Dismiss(objPopupBoxRevive);
    });
    GameoverSetting();
    const NGInGameData& run = UserManager::Ins().ingameData;
    PlayFabManager::Ins().KeepRunReport(run.Round, PlaySeconds(), run.inGameBonusReward.value_or(InGameBonusReward{}),
                                        mineFinds_, monsterFinds_);
}

void PopupBoxGameOver::GameoverSetting() {
    const UserManager& user = UserManager::Ins();
    const NGInGameData& run = user.ingameData;
    mineFinds_ = run.mineOriCount;
    monsterFinds_ = run.monsterOriCount;
    const RunReward reward = ComputeRunReward(TitleTable<InfiniteModeReward>(), run.Round, run.Darazadezu(),
                                              HadBoost(run), PlayFabManager::Ins().Ads);
    Run(OnCourOriCount(reward.base, txDarazadezu));
    Run(OnCourOriCount(reward.bonus, txBonusDarazadezu));

    imgBest->SetActive(user.userInfo.bestRound < run.Round);
    if (const std::optional<float> price = RevivePrice()) txReviveSa->SetText(Format("-{0}", *price));
    txRound->SetText(Format("ROUND {0}", run.Round));
    txGold->SetText(Tr(Str::RunGoldSpent, run.GoldUse));
    txSpawnSlime->SetText(std::to_string(run.SpawnSlimeCount));
    txMergeSlime->SetText(std::to_string(run.MergeCount));
    txKillMonster->SetText(std::to_string(run.MonsterKill));
    txKillBoss->SetText(std::to_string(run.BossKill));
    const int seconds = PlaySeconds();
    txPlayTime->SetText(Tr(Str::RunPlayTime, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

Routine PopupBoxGameOver::OnCourOriCount(int target, Ref<Label> txTarget) {
    double current = 0;
    while (current < target) {
        txTarget->SetText(Format("x{0:#,##0}", int(current)));
        co_await NextFrame();
        current += target * double(Time::Delta() / kCountSeconds);
    }
    txTarget->SetText(Format("x{0:#,##0}", target));
}

void PopupBoxGameOver::GameEnd() {
    if (std::exchange(isReported_, true)) return;
    objRevive->SetActive(false);
    const NGInGameData& run = UserManager::Ins().ingameData;
    PlayFabManager::Ins().GameEndReq(run.Round, PlaySeconds(), run.inGameBonusReward.value_or(InGameBonusReward{}),
                                     mineFinds_, monsterFinds_);
}

bool PopupBoxGameOver::ReviveLeft() const {
    return param->infinitemode && !param->infinitemode->ReturnisRevive() && !UserManager::Ins().isUserKick;
}

void PopupBoxGameOver::OnGameEndAck(const std::optional<PEndGameInfo>& result) {
    isReported_ = result.has_value();
    isFailed_ = !result;
    if (!result && !PlayFabManager::Ins().RunReportLost()) ++refusals_;
    // An unreported run is still the backend's, and can still be revived.
    if (!result) objRevive->SetActive(ReviveLeft());
    const UserManager& user = UserManager::Ins();
    if (result) user.AppsFlyerEventLog(EAppFlyerLog::round, std::to_string(user.ingameData.Round));
    // A second refusal gives the report up: the player goes on once its notice is read.
    const bool givenUp = refusals_ >= kRefusalsToGiveUp;
    if (givenUp) PlayFabManager::DropKeptRunReport();
    if (std::exchange(isLeaving_, false)) {
        LoadingSetActive(false);
        // A refused or lost report leaves the player here, told why, to send it again.
        if (result) return Leave();
        if (givenUp) Run(AfterNotice(Bind(this, &PopupBoxGameOver::Leave)));
        return;
    }
    if (!replayAds_) return;
    const bool isAds = *std::exchange(replayAds_, std::nullopt);
    if (result) return PlayFabManager::Ins().GameStartReq(isAds);
    LoadingSetActive(false);
    if (givenUp) {
        Run(AfterNotice([this, isAds] {
            LoadingSetActive(true);
            PlayFabManager::Ins().GameStartReq(isAds);
        }));
        return;
    }
    // The run stays this one; the next press reports it again.
    isGameStart = false;
}

// The backend client opens the notice of a failure right after its answer.
Routine PopupBoxGameOver::AfterNotice(std::function<void()> next) {
    co_await NextFrame();
    while (PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxYes)) co_await NextFrame();
    next();
}

void PopupBoxGameOver::Leave() {
    CloseSelf();
    LeaveForLobby(SceneType::Game);
}

// A report lost on its way is held by the backend client and goes before the next start, so leaving loses nothing; a
// refused one is given up.
void PopupBoxGameOver::OnBackKey() {
    if (!isFailed_ || isGameStart || isLeaving_ || StopIfKicked()) return;
    if (!PlayFabManager::Ins().RunReportLost()) PlayFabManager::DropKeptRunReport();
    Leave();
}

// The lobby waits for the report, so that a refusal is shown here, where the result can be sent again.
void PopupBoxGameOver::OnClickMain() {
    if (UserManager::Ins().isUserKick) GameEnd();
    if (StopIfKicked() || isGameStart || isLeaving_) return;
    if (isReported_) return Leave();
    isLeaving_ = true;
    LoadingSetActive(true);
    GameEnd();
}

// The run is reported only once the player has chosen how to replay, so that backing out of the offer leaves the
// revive where it was.
void PopupBoxGameOver::OnClickReplay() {
    if (UserManager::Ins().isUserKick) GameEnd();
    if (StopIfKicked()) return;
    if (isGameStart) return Log::Info("게임시작중..");
    if (UserManager::Ins().TicketCount() <= 0) Log::Info("no ticket");
    OfferStart(Bind(this, &PopupBoxGameOver::RequestReplay), PopupCanvasType::Popup_Top);
}

void PopupBoxGameOver::OnClickRevive() {
    if (UserManager::Ins().isUserKick) GameEnd();
    if (StopIfKicked()) return;
    objPopupBoxRevive = PopupBox::Ins().Show(PopupBoxType::PopupBoxRevive,
                                             MakeParam<PopupBoxReviveParam>(PopupCanvasType::Popup_Middle));
}

// The new run takes this one's place on the backend, so it is asked for once this one is reported.
void PopupBoxGameOver::RequestReplay(bool isAds) {
    UserManager::SetTimeScale(1);
    isGameStart = true;
    LoadingSetActive(true);
    if (isReported_) return PlayFabManager::Ins().GameStartReq(isAds);
    replayAds_ = isAds;
    GameEnd();
}

void PopupBoxGameOver::OnGameStartAck(const std::optional<InGameBonusReward>& granted) {
    LoadingSetActive(false);
    isGameStart = false;
    if (!granted) return;
    CloseSelf();
    StartNextRun(*granted, SceneType::Lobby);
}

void PopupBoxGameOver::LoadingSetActive(bool show) {
    Dialogs::SetLoading(objPopupBoxLoading, show);
}
