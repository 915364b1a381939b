/*
 * Fetches the title-data tables from the backend into mTitleDatas, as a full load, as the exchange
 * table alone, or as one named table. The first two report through their own subjects and show a
 * popup on failure; the named fetch only logs. GetManageDataCour uses the named fetch to refresh
 * one table for as long as the manager lives.
 */
#include "backend/PlayFabManager.h"
#include "backend/Request.h"
#include "platform/base/Log.h"

namespace {

constexpr double kManageDataSeconds = 180;

ErrorHandler LoadFailure(const Subject<bool>& subject) {
    return [fail = PopupThenFalse(subject)](const PlayFabError& error) {
        Log::Info("Got error getting titleData:");
        fail(error);
    };
}

}  // namespace

void PlayFabManager::ClientGetTitleData() {
    const auto onResult = [this](const op::NamedValues& result) {
        // Checked before Clear, so an answer without data keeps the tables that are already
        // loaded.
        if (!result.Data) throw JsonError("there is no data");
        // A table that the new answer leaves out ends up empty and not loaded, instead of keeping
        // old rows.
        mTitleDatas.Clear();
        for (const auto& [key, text] : *result.Data) {
            if (mTitleDatas.Knows(key)) {
                mTitleDatas.Store(key, text);
            } else if (key == "ItemDropList") {
                Log::Info("ItemDropList Json continue");
            }
        }
        OnClientGetTitleData.Publish(true);
    };
    SendRequest(op::GetTitleData{}, onResult, LoadFailure(OnClientGetTitleData));
}

void PlayFabManager::GetExchangeTitleData() {
    const auto onResult = [this](const op::NamedValues& result) {
        if (!result.Data) return;
        for (const auto& [key, text] : *result.Data) {
            if (mTitleDatas.Knows(key)) {
                mTitleDatas.Store(key, text);
            } else {
                Log::Error("GetTitleData Error!! (Title: {0})", key);
            }
        }
        OnGetExchangeTitleData.Publish(true);
    };
    SendRequest(op::GetTitleData{{TitleData::KeyOf<TokenInfo>()}}, onResult, LoadFailure(OnGetExchangeTitleData));
}

void PlayFabManager::GetTitleData(const std::string& dataName) {
    Log::Info("GetTitleData : " + dataName);
    const auto onResult = [this, dataName](const op::NamedValues& result) {
        if (!result.Data) return Log::Error("GetManageData dataName Error!! (dataName: {0})", dataName);
        for (const auto& [key, text] : *result.Data) {
            // Only a table that is already loaded is refreshed; a known one that was never loaded
            // is logged and left empty.
            if (mTitleDatas.Holds(key)) {
                mTitleDatas.Store(key, text);
            } else {
                Log::Error("GetManageData Error!! (Title: {0})", key);
            }
        }
    };
    SendRequest(op::GetTitleData{{dataName}}, onResult, LogBackendError);
}

Routine PlayFabManager::GetManageDataCour() {
    const Ref<PlayFabManager> self = this;
    while (true) {
        // The wait comes first, so the first refresh is due 180 seconds after the start. Without a
        // sign-in the turn is skipped and another full wait follows.
        co_await Seconds(kManageDataSeconds);
        // The manager may have been destroyed during the wait, so this check has to come before
        // its members are used.
        if (!self) co_return;
        try {
            if (!IsClientLoggedIn()) continue;
            GetTitleData(TitleData::KeyOf<ManageData>());
            Log::Info("Get ManageData!");
        } catch (const std::exception& error) {
            Log::Error("ManageData Error: {0}", error.what());
        }
    }
}
