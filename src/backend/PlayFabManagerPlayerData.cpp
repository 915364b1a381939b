/*
 * Reads and writes the player's data, inventory, catalog, shop and news through direct PlayFab
 * requests. Answers are copied into UserManager or this manager first and announced on a subject
 * afterwards. The user data readers share ReadUserData, which passes each returned key to
 * UserTitleDataSave, where known keys replace their record. Failures reach the subject too, as
 * false or as an empty news list, so a waiting screen is not left hanging.
 */
#include "backend/PlayFabManager.h"
#include "backend/Request.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace {

ErrorHandler PopupReportThenFalse(const Subject<bool>& subject) {
    return [&subject](const PlayFabError& error) {
        PlayFabManager::Ins()._OnError(error);
        Log::Info(error.Report());
        subject.Publish(false);
    };
}

// The subject gets true once the backend has answered, even if the answer holds no data or a
// record could not be read. It does not promise that the requested key was found.
void ReadUserData(std::vector<std::string> keys, const Subject<bool>& subject) {
    const auto onResult = [&subject](const op::NamedValues& result) {
        if (result.Data) {
            for (const auto& [key, text] : *result.Data) {
                Log::Info("title : {0}/{1}", key, text);
                PlayFabManager::UserTitleDataSave(key, text);
            }
        }
        subject.Publish(true);
    };
    SendRequest(op::GetUserData{UserManager::Ins().userNumber, std::move(keys)}, onResult, PopupThenFalse(subject));
}

// The record is assigned last, so text that fails to parse or is no object leaves the old record
// whole. The object check matters because text such as null or [] is valid JSON and would
// otherwise get past the parser.
template <Record T>
void Replace(T& record, std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) throw JsonError("expected an object");
    record = FromJson<T>(json);
}

// The map sorts by code, so SS at 10 and OR at 5 give "[ Key : OR / Value : 5 ][ Key : SS / Value
// : 10 ]". No prices give an empty text.
std::string PriceList(const std::map<std::string, int>& prices) {
    std::string text;
    for (const auto& [code, amount] : prices) text += Format("[ Key : {0} / Value : {1} ]", code, amount);
    return text;
}

}  // namespace

DateTime PlayFabManager::Get_ServerTime() {
    SendRequest(op::GetTime{}, nullptr, [](const PlayFabError&) { Log::Info("fail"); });
    return Time::LocalNow();
}

void PlayFabManager::GetCatalogItems() {
    const auto onResult = [this](const op::GetCatalogItems::Result& result) {
        CatalogItems = result.Catalog;
        OnGetCatalogItems.Publish(true);
    };
    SendRequest(op::GetCatalogItems{}, onResult, PopupReportThenFalse(OnGetCatalogItems));
}

// Searches the list kept by the last successful GetCatalogItems and returns null when nothing
// matches, as before the first load. The pointer leads into that list, so do not keep it across
// another load.
const CatalogItem* PlayFabManager::GetCatalogItemByItemID(std::string_view itemId) const {
    return FindBy(CatalogItems, &CatalogItem::ItemId, itemId);
}

void PlayFabManager::GetUserInventory() {
    const auto onResult = [this](const op::GetUserInventory::Result& result) {
        UserManager::Ins().inventoryItems = result.Inventory;
        UserManager::Ins().virtualCurrencyInfos = result.VirtualCurrency;
        OnGetInventoryInfo.Publish(true);
    };
    SendRequest(op::GetUserInventory{}, onResult, PopupReportThenFalse(OnGetInventoryInfo));
}

void PlayFabManager::GetUserTitleData() {
    // No key is named here, whereas the readers below each ask for a single record.
    ReadUserData({}, OnGetUserTitleData);
}

void PlayFabManager::GetShopBuyList() {
    ReadUserData({"ShopBuyList"}, OnGetShopBuyList);
}

void PlayFabManager::GetTrainingList() {
    ReadUserData({"Training"}, OnGetTrainingList);
}

void PlayFabManager::GetUserInfo() {
    ReadUserData({"UserInfo"}, OnGetUserInfo);
}

void PlayFabManager::UserTitleDataSave(std::string_view key, std::string_view value) {
    UserManager& user = UserManager::Ins();
    // The catch sits around one key, so a damaged record is logged and the loop in ReadUserData
    // goes on with the remaining keys.
    try {
        if (key == "UserInfo") Replace(user.userInfo, value);
        if (key == "ShopBuyList") Replace(user.shopBuyList, value);
        if (key == "LogUseData") Replace(user.logUseData, value);
        if (key == "LoginSession") Replace(user.loginSession, value);
        if (key == "StakingData") Replace(user.StakingData, value);
    } catch (const JsonError& error) {
        Log::Error("The user data {0} is unreadable: {1}", key, error.what());
    }
}

void PlayFabManager::SetLogData(const PLogUseData& pLogUseData) {
    // The log data is captured by value because the caller's object may be gone when the answer
    // comes. The local copy changes after the backend has accepted the new one, so a failed write
    // leaves the old data in UserManager.
    const auto onResult = [this, pLogUseData](op::Done) {
        UserManager::Ins().logUseData = pLogUseData;
        OnSetLogData.Publish(true);
    };
    SendRequest(op::UpdateUserData{{{"LogUseData", ToJsonText(pLogUseData)}}}, onResult, PopupThenFalse(OnSetLogData));
}

void PlayFabManager::ReadTitleNews() {
    const auto onResult = [this](const op::GetTitleNews::Result& result) {
        Log::Info("Got latest news!");
        for (const TitleNewsItem& item : result.News) {
            Log::Info("Title: {0} / Body: {1} / TimeStamp: {2} / NewsID: {3}", item.Title, item.Body, item.Timestamp,
                      item.NewsId);
        }
        OnReadTitleNews.Publish(result.News);
    };
    // A failure publishes an empty list, which listeners cannot tell from a backend without news.
    SendRequest(op::GetTitleNews{}, onResult, [this](const PlayFabError& error) {
        _OnError(error);
        OnReadTitleNews.Publish({});
    });
}

void PlayFabManager::GetShopInfo() {
    const auto onResult = [this](const op::GetStoreItems::Result& result) {
        // The items are written to the log and not stored, so OnGetShopInfo says that the store
        // answered but carries no prices.
        for (const StoreItem& item : result.Store) {
            Log::Info("{0} {1} {2}", item.ItemId, PriceList(item.VirtualCurrencyPrices),
                      PriceList(item.RealCurrencyPrices));
        }
        OnGetShopInfo.Publish(true);
    };
    SendRequest(op::GetStoreItems{"Main", "Main"}, onResult, PopupThenFalse(OnGetShopInfo));
}
