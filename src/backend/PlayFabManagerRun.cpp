#include "backend/CloudCall.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/system/Preferences.h"
#include "records/RunSnapshot.h"

using namespace answer;

namespace {

// The backend holds no open run for the report.
constexpr int kRunAlreadyReported = 400;

// Under the player's number, so that another player signing in on the device does not send it.
std::string KeptReportKey() {
    return UserManager::Ins().userNumber + "RunReport";
}

Json::Object RunReport(int round, int playTimeSecond, const InGameBonusReward& inGameBonusReward, int mineOriCount,
                       int monsterOriCount) {
    const UserManager& user = UserManager::Ins();
    return {{"round", std::to_string(round)},
            {"playTime", std::to_string(playTimeSecond)},
            {"inGameBonusReward", ToJsonText(inGameBonusReward)},
            {"mineOriCount", std::to_string(mineOriCount)},
            {"monsterOriCount", std::to_string(monsterOriCount)},
            {"GameEnd", user.md5GameEnd},
            {"Version", user.md5Version},
            {"KickStart", user.ingameData.kickStartCheck},
            param::ServerType(),
            param::DeviceId()};
}

void KeepReport(const Json::Object& parameters) {
    Preferences::SetString(KeptReportKey(), Json(parameters).Dump());
}

}  // namespace

void PlayFabManager::GameStartReq(bool isAds) {
    const UserManager& user = UserManager::Ins();
    for (const EBuffName boost : {EBuffName::orichalcumboost, EBuffName::heroslimeboost, EBuffName::mineboost}) {
        if (!FindBy(user.buffOnOffList, &BuffOnOff::buffName, boost)) return;
    }
    // The run of a held report is open on the backend until this start replaces it, so the report goes first; the start
    // follows only once it is settled.
    if (runReportLost_) {
        return SendRunReport(heldRunReport_, [this, isAds](bool settled) {
            if (!settled) return OnGameStartAck.Publish(std::nullopt);
            GameStartReq(isAds);
        });
    }
    Ads = isAds;

    const auto publish = [this](const std::optional<SentItem>& ticket, const std::optional<InGameBonusReward>& bonus) {
        OnGameStartAck.Publish(StoreSentItem(ticket, "GameStartAck") ? bonus : std::nullopt);
    };
    CloudCall(EServerFunction::GameStart, {{"AdsShow", isAds},
                                           {"OriBoost", user.HasBoost(EBuffName::orichalcumboost)},
                                           {"HeroBoost", user.HasBoost(EBuffName::heroslimeboost)},
                                           {"MineBoost", user.HasBoost(EBuffName::mineboost)},
                                           {"MapID", int(user.selectMap)},
                                           {"GameStart", user.md5GameStart},
                                           {"Version", user.md5Version},
                                           {"KickStart", user.ingameData.kickStartCheck}})
        .Fails(OnGameStartAck)
        .PublishesFailureFirst()
        .Send({Read<SentItem, InGameBonusReward>({"ItemInstance", "InGameBonusReward"}, publish)});
}

void PlayFabManager::GameEndReq(int round, int playTimeSecond, const InGameBonusReward& inGameBonusReward,
                                int mineOriCount, int monsterOriCount) {
    UserManager& user = UserManager::Ins();
    user.redCount = user.blueCount = user.yellowCount = 0;
    user.heroRedCount = user.heroBlueCount = user.heroYellowCount = 0;

    SendRunReport(RunReport(round, playTimeSecond, inGameBonusReward, mineOriCount, monsterOriCount), [](bool) {});
}

void PlayFabManager::KeepRunReport(int round, int playTimeSecond, const InGameBonusReward& inGameBonusReward,
                                   int mineOriCount, int monsterOriCount) {
    KeepReport(RunReport(round, playTimeSecond, inGameBonusReward, mineOriCount, monsterOriCount));
}

void PlayFabManager::DropKeptRunReport() {
    Preferences::Delete(KeptReportKey());
}

// A kept report may have been booked before the game closed, so it goes as a held one: the backend's "no open run"
// counts as delivered. Lost again, it stays held for the next start.
void PlayFabManager::SendKeptRunReport(std::function<void()> then) {
    const std::string kept = Preferences::GetString(KeptReportKey());
    if (!runReportLost_ && !kept.empty()) {
        try {
            heldRunReport_ = Json::Parse(kept).AsObject();
            runReportLost_ = true;
        } catch (const JsonError& error) {
            Log::Error("The kept run report is damaged ({0}) and was dropped", error.what());
            DropKeptRunReport();
        }
    }
    if (!runReportLost_) return then();
    SendRunReport(heldRunReport_, [then = std::move(then)](bool) { then(); });
}

// `settled` is false when the report is lost on its way again, and stays held; and when a held one is refused by a
// server code, which gives it up, but fails the start that sent it this once, since the refusal's popup would go with
// the start's scene change.
void PlayFabManager::SendRunReport(Json::Object parameters, std::function<void(bool settled)> then) {
    UserManager& user = UserManager::Ins();
    heldRunReport_ = parameters;
    KeepReport(parameters);
    CloudCall(EServerFunction::GameEnd, std::move(parameters))
        .Fails(OnGameEndAck)
        .PublishesFailureFirst()
        .OnError([this, then](const PlayFabError& error) {
            runReportLost_ = true;
            OnGameEndAck.Publish(std::nullopt);
            _OnError(error);
            then(false);
        })
        // A report sent again after its answer was lost finds the run booked by the one before; the lobby reads what
        // it paid.
        .OnRefusal([this, then](int code) {
            const bool wasLost = std::exchange(runReportLost_, false);
            // A first refusal on the result may be sent again from there, which gives it up when it must.
            if (wasLost) DropKeptRunReport();
            if (wasLost && code == kRunAlreadyReported) {
                OnGameEndAck.Publish(PEndGameInfo{});
                return then(true);
            }
            OnGameEndAck.Publish(std::nullopt);
            _OnError(code);
            then(!wasLost);
        })
        .Send({Store("UserInfo", user.userInfo), StoreBalanceIfWhole("Darazadezu", ECurrency::OR),
               Read<PEndGameInfo>({"EndGameInfo"}, [this, then](const auto& info) {
                   runReportLost_ = false;
                   DropKeptRunReport();
                   OnGameEndAck.Publish(info);
                   then(true);
               })});
}

void PlayFabManager::ResurrectReq(std::function<void()> action, Ref<GameObject> revivePopup,
                                  Ref<GameObject> loadingPopup) {
    const auto closeLoading = [loadingPopup] { PopupBox::Ins().Close(loadingPopup); };
    if (!FindBy(TitleTable<ShopInfo>(), &ShopInfo::ShopID, kReviveShopId)) {
        Log::Error("ShopInfo has no row {0} for the revive", kReviveShopId);
        return closeLoading();
    }
    const auto revive = [this, action = std::move(action), revivePopup, closeLoading] {
        DropKeptRunReport();
        PopupBox::Ins().Close(revivePopup);
        closeLoading();
        action();
        OnResurrected.Publish();
    };
    BuyWithCurrency(kReviveShopId, revive, closeLoading);
}

void PlayFabManager::ResurrectInit() {
    NGInGameData& run = UserManager::Ins().ingameData;
    run.ResurrectRound = run.Round + 1;
    run.MonsterKill = 0;
    run.BossKill = 0;
}

void PlayFabManager::ResurrectFinish(bool isResurrect) {
    ResurrectInit();
    const UserManager& user = UserManager::Ins();
    const NGInGameData& run = user.ingameData;
    const RunSnapshot snapshot{run.Round,     run.ResurrectRound, run.Gold(),
                               run.MineLevel, run.mineOriCount,   run.monsterOriCount};
    CloudCall(EServerFunction::GameResurrect, {{"InGameData", ToJsonText(snapshot)},
                                               {"isResurrect", isResurrect ? "True" : "False"},
                                               {"Version", user.md5Version}})
        .Fails(OnBuyItemCurrencyAck)
        .SendAndForget();
}

void PlayFabManager::TutoDoneReq(ETutorial eTutorial) {
    CloudCall(EServerFunction::TutoDone, {{"TutorialType", int(eTutorial)}})
        .Reports(OnTutoDoneAck)
        .PublishesRefusalFirst()
        .Send({Store("UserInfo", UserManager::Ins().userInfo)});
}
