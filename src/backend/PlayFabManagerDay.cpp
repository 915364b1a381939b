/*
 * Reads one part of the per-day state in the background and tells the outcome to a callback alone.
 * ReadDayState picks the request for the part: user data, the inventory and the seasons are asked
 * for directly, the rest through cloud functions whose answers are stored by the steps of
 * DayParts.h. Failures are logged or passed over without a popup, and the callback then gets
 * false.
 */
#include "backend/CloudCall.h"
#include "backend/DayParts.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Log.h"

using namespace answer;

namespace {

using Done = std::function<void(bool)>;

// A background read shows no popup: it is tried again, and the player's own requests report the backend's troubles.
ErrorHandler LogThen(const Done& done, std::string what) {
    // Both are captured by value, since the handler runs long after the caller's arguments are
    // gone.
    return [done, what](const PlayFabError& error) {
        Log::Info("The new day's read of {0} failed: {1}", what, error.Report());
        done(false);
    };
}

void ReadUserData(const std::string& key, const Done& done) {
    const auto onResult = [done](const op::NamedValues& result) {
        // An answer without data still counts as a read and leaves the old records in place.
        if (result.Data) {
            for (const auto& [name, text] : *result.Data) PlayFabManager::UserTitleDataSave(name, text);
        }
        done(true);
    };
    SendRequest(op::GetUserData{UserManager::Ins().userNumber, {key}}, onResult, LogThen(done, key));
}

// A refusal or an error tells only `done`; the steps end with its success.
void ReadQuietly(CloudCall call, std::vector<Step> steps, const Done& done) {
    // Actions run in order, so success is told only after everything has been stored.
    steps.push_back(Then([done] { done(true); }));
    // The empty handler is needed: without one, CloudCall would show its popup. Neither handler
    // calls done, because Otherwise runs after both, and also for a result that was too large;
    // calling it in them would tell the failure twice.
    call.OnRefusal([](int) {})
        .OnError([](const PlayFabError& error) { Log::Info("The new day's read failed: {0}", error.Report()); })
        .Otherwise([done] { done(false); })
        .Send(std::move(steps));
}

}  // namespace

void PlayFabManager::ReadDayState(EDayState part, std::function<void(bool)> done) {
    UserManager& user = UserManager::Ins();
    switch (part) {
        case EDayState::UserInfo: return ReadUserData("UserInfo", done);
        case EDayState::ShopList: return ReadUserData("ShopBuyList", done);
        case EDayState::Inventory: {
            const auto onResult = [done](const op::GetUserInventory::Result& result) {
                // Both are stored before done runs, so it sees the new items together with the new
                // balances.
                UserManager::Ins().inventoryItems = result.Inventory;
                UserManager::Ins().virtualCurrencyInfos = result.VirtualCurrency;
                done(true);
            };
            return SendRequest(op::GetUserInventory{}, onResult, LogThen(done, "the inventory"));
        }
        case EDayState::Quests:
            return ReadQuietly(CloudCall(EServerFunction::GetQuestInfo, {{"questId", ToJsonText(user.questIdList())}}),
                               StoreQuestInfo(), done);
        case EDayState::SaleWindow:
            return ReadQuietly(CloudCall(EServerFunction::GetNFTExchange), StoreSaleWindow(), done);
        case EDayState::Roulette:
            return ReadQuietly(CloudCall(EServerFunction::GetRouletteInfo, {param::ServerType()}), StoreRouletteInfo(),
                               done);
        case EDayState::Expedition:
            return ReadQuietly(CloudCall(EServerFunction::GetExpeditionInfo, {param::ServerType()}), StoreTourInfo(),
                               done);
        case EDayState::Training:
            return ReadQuietly(CloudCall(EServerFunction::GetTrainingInfo, {param::ServerType()}), StoreTrainingInfo(),
                               done);
        case EDayState::Seasons: {
            const std::string key = TitleData::KeyOf<ArenaSeasonInfo>();
            const auto onResult = [this, key, done](const op::NamedValues& result) {
                // Only a table that is already held is refreshed. If the title data has not been
                // loaded yet, or the answer lacks the key, nothing is stored and the read counts
                // as failed.
                if (!result.Data || !result.Data->contains(key) || !mTitleDatas.Holds(key)) return done(false);
                mTitleDatas.Store(key, result.Data->at(key));
                done(true);
            };
            return SendRequest(op::GetTitleData{{key}}, onResult, LogThen(done, key));
        }
    }
}
