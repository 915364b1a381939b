/*
 * Builds analytics events and the support mail. Event names come from `EventName`, and both ways
 * of sending first check for the `Real` patch type. A store purchase can send two events: one for
 * the player's first purchase, remembered through `PlayFabManager`, and one for the product
 * itself. The mail is only prepared here and handed to the platform as a mailto link.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

namespace {

// The empty lines that the player writes in.
constexpr size_t kInquiryLines = 13;

// `playtime` with the value "5" gives "playtime_5"; without a value the name is just "playtime".
std::string EventName(EAppFlyerLog kind, std::string_view value) {
    return value.empty() ? EnumName(kind) : Format("{0}_{1}", kind, value);
}

}  // namespace

void UserManager::AppsFlyerEventLog(EAppFlyerLog kind, std::string_view value) const {
    AppsFlyerEventLog(EventName(kind, value), {});
}

void UserManager::AppsFlyerEventLog(const std::string& name, const Analytics::Values& values) const {
    if (patchType() != EPatchType::Real) return;
    Services::Get<Analytics>().SendEvent(name, values);
    Log::Info("AppsFlyerEventLog :" + name);
}

void UserManager::AppsFlyerShopBuyEventLog(const std::string& productId, bool isPurchaing) const {
    // The product event below goes straight to the analytics service, past the check in
    // `AppsFlyerEventLog`, so this method needs its own.
    if (patchType() != EPatchType::Real) return;
    if (isPurchaing && !logUseData.isFirstPurchaseSave) {
        // The change is made on a copy, and `SetLogData` gets the whole record, so the other
        // fields are passed on unchanged.
        PLogUseData marked = logUseData;
        marked.isFirstPurchaseSave = true;
        PlayFabManager::Ins().SetLogData(marked);
        AppsFlyerEventLog(EAppFlyerLog::purchasing_first);
    }
    // This comes after the first-purchase step, which doesn't need a product id.
    if (productId.empty()) return Log::Error("productID null!");

    Analytics::Values values;
    const ShopInfo* row = FindBy(TitleTable<ShopInfo>(), &ShopInfo::ProductID, productId);
    // Revenue is attached only to a store purchase whose shop row is priced in USD. Any other
    // purchase still sends its event, but with no values.
    if (isPurchaing && row && row->MoneyType == EMoneyType::USD) {
        values = {{"af_currency", "USD"}, {"af_revenue", Format("{0}", row->Cost)}, {"af_quantity", "1"}};
    }
    Services::Get<Analytics>().SendEvent(EventName(EAppFlyerLog::purchasing, productId), values);
}

void UserManager::SendMailOpen() const {
    const Application::DeviceInfo device = Application::Device();
    const std::string body = Format(
        "Please fill out your inquiry.\n( If you attach a screenshot, it will be processed faster. )"
        "\n***********************{0}"
        "\n*********** UserInfo ************\n"
        "NickName: {1}\nUser Unique Number: {2}\nClientVersion: {3}\ndeviceModel: {4}\noperatingSystem: {5}"
        "\nOS: Android"
        "\n***********************",
        std::string(kInquiryLines, '\n'), userNickName(), userNumber, Application::Version(), device.model,
        device.operatingSystem);
    // Subject and body are escaped because spaces and line breaks can't stand unescaped in a link.
    Application::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", Settings::Get("supportMail"),
                                EscapeURL("Bloopland support email"), EscapeURL(body)));
}

std::string UserManager::EscapeURL(std::string_view text) {
    return UrlEscape(text);
}
