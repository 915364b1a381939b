/*
 * Serves reward videos from MobileAds with one ad object at a time. ShowAds stores the callback
 * and starts coRewardAdsShow, which polls until the ad is loaded and then shows it, or gives up
 * with a notice. Earning the reward runs the callback; closing the video makes and loads a
 * replacement. In this flow bAdsWatchCheck covers the wait for a video, not its playing, because
 * EndRequest clears it just before Show.
 */
#include "core/ads/GoogleAdsManager.h"

#include "core/ads/AdPopups.h"
#include "core/player/UserManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

namespace {

// Twelve tries, each followed by half a second, give a request about six seconds.
constexpr int kMaxTries = 12;
constexpr double kRetrySeconds = 0.5;

// Chosen once in OnCreate and kept in adUnitRewardId, so each replacement uses the same unit.
// Anything but a Real build gets the test unit.
std::string ChooseAdUnit(EPatchType patchType) {
    if (patchType != EPatchType::Real) return Settings::Get("adUnitId_Test");
    return Settings::Get(Format("adUnitId_{0}", Random::Range(1, 3)));
}

}  // namespace

void GoogleAdsManager::OnCreate() {
    Services::Get<MobileAds>().Initialize(
        [](const std::string& status) { Log::Info("GoogldAdsManager Initialize: {0}", status); });
    adUnitRewardId = ChooseAdUnit(UserManager::Ins().patchType());
    MakeRewardedAd();
    RewardedAd& ad = *rewardedAd;
    // The handlers are attached before Load, so that no result of the first load is missed.
    ad.failedToLoad.Subscribe(this, [this](const auto& text) { OnFailure("HandleRewardedAdFailedToLoad", text); });
    ad.opening.Subscribe(this, [this] { AdPopupOpen = true; });
    ad.failedToShow.Subscribe(this, [this](const auto& text) { OnFailure("HandleRewardedAdFailedToShow", text); });
    Load();
}

// The replacement of a closed video listens to less than the first one: only its load, its reward and its close.
void GoogleAdsManager::CreateAndLoadRewardedAd() {
    MakeRewardedAd();
    Load();
}

void GoogleAdsManager::MakeRewardedAd() {
    // The assignment destroys the previous ad, so the handlers have to be attached again to each
    // new one.
    rewardedAd = Services::Get<MobileAds>().MakeRewardedAd(adUnitRewardId);
    RewardedAd& ad = *rewardedAd;
    ad.loaded.Subscribe(this, [] { Log::Info("HandleRewardedAdLoaded event received"); });
    ad.earnedReward.Subscribe(this, &GoogleAdsManager::OnEarnedReward);
    ad.closed.Subscribe(this, &GoogleAdsManager::OnClosed);
}

void GoogleAdsManager::Load() {
    // A failure is logged and goes no further, which lets the loop in coRewardAdsShow go on to its
    // next try.
    try {
        rewardedAd->Load(AdRequestBuild());
    } catch (const std::exception& error) {
        Log::Error("GoogleAdsManager Exception Catch: {0}", error.what());
    }
}

void GoogleAdsManager::ShowAds(std::function<void()> done) {
    // The check comes before the callback is stored, so a second request leaves the callback of
    // the running one untouched.
    if (bAdsWatchCheck) return;
    UserManager::Ins().AppsFlyerEventLog(EAppFlyerLog::ads, "click");
    aDoneWatch = std::move(done);
    bAdsWatchCheck = true;
    Run(coRewardAdsShow());
}

Routine GoogleAdsManager::coRewardAdsShow() {
    if (!popupBoxLoading) popupBoxLoading = AdPopups::ShowLoading();
    for (int tries = 0; tries < kMaxTries; ++tries) {
        if (rewardedAd->IsLoaded()) {
            // Takes the loading popup away before the video appears.
            EndRequest();
            rewardedAd->Show();
            co_return;
        }
        Load();
        // Real time, because the loading popup stops game time and a wait in game time would not
        // end.
        co_await RealSeconds(kRetrySeconds);
    }
    ErrorShow();
    // Published while bAdsWatchCheck is still set, so a listener that calls ShowAds right here
    // gets nothing. The stored callback is not run.
    OnRewardAdsShow.Publish(true);
    EndRequest();
    UserManager::Ins().AppsFlyerEventLog(EAppFlyerLog::ads, "none");
}

void GoogleAdsManager::EndRequest() {
    bAdsWatchCheck = false;
    Dialogs::Dismiss(popupBoxLoading);
}

// Leaves the request alone: after a failed load the running coroutine decides whether to try
// again.
void GoogleAdsManager::OnFailure(std::string_view event, const std::string& message) {
    AdPopupOpen = false;
    Log::Error("{0} Fail", event);
    Log::Error("{0} event received with message: {1}", event, message);
}

void GoogleAdsManager::OnEarnedReward() {
    UserManager::Ins().AppsFlyerEventLog(EAppFlyerLog::ads, "done");
    if (const auto done = std::exchange(aDoneWatch, nullptr)) done();
    bAdsWatchCheck = false;
}

void GoogleAdsManager::OnClosed() {
    // The replacement comes first, so that listeners to the closing already find a new ad being
    // loaded.
    CreateAndLoadRewardedAd();
    AdPopupOpen = false;
    OnHandleRewardedAdClosed.Publish(0);
    EndRequest();
    Log::Info("HandleRewardedAdClosed event received");
}

void GoogleAdsManager::ErrorShow() {
    AdPopups::ShowUnavailable();
}
