/*
 * Sends the lobby's requests for purchases, nicknames, quests, training, roulette, tours and
 * account deletion as cloud calls. A method names a server function and its parameters, chooses
 * the subject that hears the outcome, and mostly passes a list of steps that copy parts of the
 * answer into UserManager. The steps run in list order, so values are stored before the step that
 * announces them. Step lists in namespace answer can be shared with other calls that receive the
 * same parts.
 */
#include "backend/CloudCall.h"
#include "backend/DayParts.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"

using namespace answer;

namespace {

// The step holds target by reference and key and label as views until the answer arrives. Pass a
// target that lives as long as UserManager and string literals for the texts; a local list or a
// temporary string would be gone by then.
template <class Row>
Step StoreAndLog(std::string_view key, std::vector<Row>& target, std::string_view label) {
    return Use<std::vector<Row>>(key, [&target, label](std::vector<Row> rows) {
        target = std::move(rows);
        Log::Info("{0} info : {1}", label, ToJsonText(target));
    });
}

void RefreshQuestDot() {
    UserManager::Ins().NoticeQuestCheck();
}

}  // namespace

namespace answer {

std::vector<Step> StoreQuestInfo() {
    return {StoreAndLog("QuestInfo", UserManager::Ins().dailyQuestDone.dailyQuestDatas, "dailquest"),
            Then(RefreshQuestDot)};
}

// Both values are written straight into UserManager, so whoever listens for the call's outcome
// reads them there and not from the event.
std::vector<Step> StoreSaleWindow() {
    UserManager& user = UserManager::Ins();
    return {Store("startRemain", user.timeLeft), Store("endRemain", user.sellTimeLeft)};
}

std::vector<Step> StoreRouletteInfo() {
    UserManager& user = UserManager::Ins();
    return {StoreAndLog("RouletteInfo", user.rouletteWinnerInfo.rouletteWinnerDataList, "rouletteWinnerInfo"),
            Store("IsInspection", user.rouletteInfo.IsInspection),
            Store("SlimeStoneMaxExchange", user.rouletteInfo.SlimeStoneMaxExchange)};
}

// The backend's names for this feature say Expedition where the client says Tour. The key strings
// must match the answer, so they cannot follow the client's naming.
std::vector<Step> StoreTourInfo() {
    UserManager& user = UserManager::Ins();
    return {StoreAndLog("ExpeditionInfo", user.tourWinnerInfo.tourWinnerDataList, "GetTourInfoAck"),
            Store("IsInspection", user.tourInfo.IsInspection),
            Store("TodaySlimeStone", user.tourInfo.TodaySSDistribute)};
}

std::vector<Step> StoreTrainingInfo() {
    UserManager& user = UserManager::Ins();
    return {Store("TrainingInfo", user.traininginfo), Store("TrainingCount", user.TrainingCount),
            Store("TrainingType", user.trainingtype), Store("TrainingType", user.enabletraininginfo),
            Then(RefreshQuestDot)};
}

}  // namespace answer

// Empty lambdas are passed because calling an empty std::function throws, and the purchase calls
// onBought after every success.
void PlayFabManager::BuyItemCurrencyReq(int shopUID) {
    BuyWithCurrency(shopUID, [] {}, [] {});
}

// On success the steps store the new buy list, announce the purchase and then call onBought, so
// the callback already sees the updated shopBuyList. onNotBought is the other way out, letting a
// caller undo what it opened for the purchase, such as a loading popup.
void PlayFabManager::BuyWithCurrency(int shopUID, std::function<void()> onBought, std::function<void()> onNotBought) {
    _shopUID = shopUID;
    const auto announce = [this, shopUID] {
        OnBuyItemCurrencyAck.Publish(true);
        // The acknowledgement is published before this request is answered. A listener that needs
        // the new balances or items has to wait for OnGetInventoryInfo.
        GetUserInventory();
        // The row is needed just for the product name in the analytics event. A shop ID without a
        // row skips the event, and the purchase still counts.
        if (const ShopInfo* row = FindBy(TitleTable<ShopInfo>(), &ShopInfo::ShopID, shopUID)) {
            UserManager::Ins().AppsFlyerShopBuyEventLog(row->ProductID, false);
        }
    };
    CloudCall(EServerFunction::BuyItemCurrency, {{"ShopUID", shopUID}})
        .Fails(OnBuyItemCurrencyAck)
        .Otherwise(std::move(onNotBought))
        .Send({Store("ShopBuyList", UserManager::Ins().shopBuyList), Then(announce), Then(std::move(onBought))});
}

void PlayFabManager::NickNameCreateReq(const std::string& nickName) {
    // The new UserInfo is already stored when this runs, so listeners can read the name from
    // UserManager at once, while the inventory follows later.
    const auto announce = [this] {
        OnNickNameCreateAck.Publish(true);
        GetUserInventory();
    };
    CloudCall(EServerFunction::NickNameCreate, {{"NickName", nickName}})
        .Fails(OnNickNameCreateAck)
        .Send({Store("UserInfo", UserManager::Ins().userInfo), Then(announce)});
}

void PlayFabManager::DailyQuestReq(const std::vector<int>& questId) {
    Log::Info("questReq Start");
    // The IDs travel as JSON text inside one string parameter, so 3 and 5 go as an array written
    // out in text and not as a nested array.
    CloudCall(EServerFunction::GetQuestInfo, {{"questId", ToJsonText(questId)}})
        .LoggedAs("DailyQuestAck")
        .Reports(OnDailyQuestAck)
        .Send(StoreQuestInfo());
}

void PlayFabManager::DailyQuestRewardReq(int questId) {
    CloudCall(EServerFunction::GetQuestReward, {{"questId", questId}})
        .LoggedAs("DailyQuestRewardAck")
        .Reports(OnDailyQuestRewardAck)
        .Send();
}

void PlayFabManager::TrainingSetting() {
    CloudCall(EServerFunction::GetTrainingInfo, {param::ServerType()})
        .LoggedAs("TrainingSettingAck")
        .Reports(OnTrainingSettingAck)
        .OnError([this](const PlayFabError& error) {
            // The error is handed to _OnError before listeners hear false.
            _OnError(error);
            OnTrainingSettingAck.Publish(false);
        })
        .Send(StoreTrainingInfo());
}

void PlayFabManager::TrainingStart(const std::vector<int>& TargetUid, const TrainingType& type) {
    // The arguments follow the order of the keys given to Read, so BeforeTrainingInfo arrives as
    // before and TrainingInfo as after. Either may be empty if the answer lacks it. The fields are
    // named below because the subject lists the next state first, and swapping two values of the
    // same type would still compile.
    const auto publish = [this](std::optional<PTrainingInfo> before, std::optional<PTrainingInfo> after) {
        RefreshQuestDot();
        OnTrainingRewardAck.Publish(
            TrainingSubject{.NextTrainingInfo = std::move(after), .PrevTrainingInfo = std::move(before)});
    };
    CloudCall(EServerFunction::StartTraining, {{"TrainingType", ToJsonText(type)},
                                               {"TrainingUid", ToJsonText(TargetUid)},
                                               param::ServerType(),
                                               {"accountId", UserManager::Ins().walletAccountID}})
        .LoggedAs("TrainingStartAck")
        .Fails(OnTrainingRewardAck)
        .OnRefusal([this](int code) {
            _OnError(code);
            OnTrainingSettingAck.Publish(false);
        })
        .Send({Read<PTrainingInfo, PTrainingInfo>({"BeforeTrainingInfo", "TrainingInfo"}, publish)});
}

void PlayFabManager::ResidenceReq() {
    CloudCall(EServerFunction::Residence, {{"ResidenceUid", ToJsonText(std::vector{824, 831})}}).SendAndForget();
}

void PlayFabManager::GetSpinRouletteReq(int spinCount) {
    CloudCall(EServerFunction::SpinRoulette, {{"spinCount", spinCount}, param::ServerType()})
        .LoggedAs("GetSpinRouletteAck")
        .Reports(OnGetSpinRouletteAck)
        .Send({Store("rewards", UserManager::Ins().RouletteRewardId)});
}

void PlayFabManager::GetRouletteInfoReq() {
    CloudCall(EServerFunction::GetRouletteInfo, {param::ServerType()})
        .Reports(OnGetRouletteInfoAck)
        .Send(StoreRouletteInfo());
}

void PlayFabManager::GetTourInfoReq() {
    CloudCall(EServerFunction::GetExpeditionInfo, {param::ServerType()})
        .LoggedAs("GetTourInfoAck")
        .Reports(OnGetTourInfoAck)
        .Send(StoreTourInfo());
}

void PlayFabManager::GetStartTourReq(int count) {
    CloudCall(EServerFunction::StartExpedition, {{"Count", count}, param::ServerType()})
        .LoggedAs("GetStartTourAck")
        .Reports(OnGetStartTourAck)
        .Send({Store("Rewards", UserManager::Ins().tourRewardId), StoreBalanceIfWhole("SlimeStone", ECurrency::SS)});
}

// The outcome is just published; no local player data is cleared here, so that is left to whoever
// listens to OnDeleteAccountAck.
void PlayFabManager::DeleteAccountReq() {
    CloudCall(EServerFunction::DeleteAccount)
        .LoggedAs("OnDeleteAccountAck")
        .WithoutResultLog()
        .Reports(OnDeleteAccountAck)
        .Send();
}
