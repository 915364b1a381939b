/*
 * Sets up a banner, an interstitial and a reward video, and carries a watch from the request to
 * its callback. ShowAds stores the callback, sets bAdsWatchCheck and shows the ad, with a loading
 * popup for the wait. From there the ad's events take over: between them they dismiss the popup,
 * clear the flag, load the next ad and run the callback through RunDone. A popup that is still up
 * after ten seconds ends the watch with an error notice.
 */
#include "core/ads/AdPopcornManager.h"

#include "core/ads/AdPopups.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

namespace {

constexpr double kOpenLimitSeconds = 10;

void LogFailure(std::string_view event, const AdError& error) {
    Log::Info("{0} event received. > errorCode : {1} ({2})", event, error.message, error.code);
}

}  // namespace

void AdPopcornManager::OnCreate() {
    AdMediation& service = Services::Get<AdMediation>();
    service.Initialize();
    SetUpBanner(service);
    SetUpInterstitial(service);
    SetUpRewardVideo(service);

    // Subscribed after SetUpBanner, because the handler uses bannerAd without a check.
    Application::OnPause().Subscribe(this, [this](bool paused) {
        Log::Info("OnApplicationPause : {0}", paused);
        paused ? bannerAd->Pause() : bannerAd->Resume();
    });
}

void AdPopcornManager::OnDestroy() {
    // OnCreate makes the three ads together, so the banner stands for all of them. They are
    // released before the service that made them is destroyed.
    if (!bannerAd) return;
    bannerAd->Stop();
    bannerAd.reset();
    interstitialAd.reset();
    rewardVideoAd.reset();
    Services::Get<AdMediation>().Destroy();
}

void AdPopcornManager::SetUpBanner(AdMediation& service) {
    bannerAd = service.MakeBanner({
        .width = 320,
        .height = 50,
        .position = BannerAd::Position::Bottom,
        .placement = Settings::Get("AOS_BANNER_PLACEMENT_ID"),
        .refreshSeconds = 30,
        .animation = BannerAd::Animation::SlideLeft,
        .mediationExtras = {{"dynamicReload", 0}, {"reloadInterval", 40}, {"backstretch", 0}, {"mediaType", 1}},
    });
    bannerAd->received.Subscribe(this, [] { Log::Info("OnBannerAdReceiveSuccess event received."); });
    bannerAd->receiveFailed.Subscribe(this, [](const AdError& error) { LogFailure("OnBannerAdReceiveFailed", error); });
}

void AdPopcornManager::SetUpInterstitial(AdMediation& service) {
    interstitialAd =
        service.MakeInterstitial(Settings::Get("AOS_INTERSTITIAL_PLACEMENT_ID"), InterstitialAd::CloseButton::Left);
    InterstitialAd& ad = *interstitialAd;
    ad.opened.Subscribe(this, [this] {
        Log::Info("OnInterstitialOpened event received.");
        // This also calls off the time limit: the timer in AwaitOpening finds its popup gone and
        // does nothing.
        Dialogs::Dismiss(popupBoxLoading);
    });
    ad.loaded.Subscribe(this, [] { Log::Info("OnInterstitialLoaded event received."); });
    ad.receiveFailed.Subscribe(this, [](const AdError& error) { LogFailure("OnInterstitialReceiveFailed", error); });
    ad.openFailed.Subscribe(this, [this](const AdError& error) {
        LogFailure("OnInterstitialOpenFailed", error);
        bAdsWatchCheck = false;
    });
    ad.closed.Subscribe(this, [this](int closeEvent) {
        Log::Info("OnInterstitialClosed event received. close event : {0}", closeEvent);
        // Cleared before RunDone, so that the callback may request another ad at once. For an
        // interstitial the closing itself counts as done.
        bAdsWatchCheck = false;
        LoadInterstitialAds();
        RunDone();
    });
}

void AdPopcornManager::SetUpRewardVideo(AdMediation& service) {
    rewardVideoAd = service.MakeRewardVideo(Settings::Get("AOS_REWARD_VIDEO_PLACEMENT_ID"));
    RewardVideoAd& ad = *rewardVideoAd;
    ad.loaded.Subscribe(this, [this] { isVideoLoad = true; });
    ad.loadFailed.Subscribe(this, [this](const AdError& error) {
        Log::Info("OnRewardVideoAdLoadFailed event received. > errorCode : {0}, erroMessage : {1}", error.code,
                  error.message);
        isVideoLoad = false;
    });
    ad.opened.Subscribe(this, [this] {
        Log::Info("OnRewardVideoAdOpened event received.");
        Dialogs::Dismiss(popupBoxLoading);
    });
    // The callback is not run. It stays stored until the next ShowAds replaces it, while a new
    // video is already being loaded.
    ad.openFailed.Subscribe(this, [this] {
        bAdsWatchCheck = false;
        ErrorShow();
        Dialogs::Dismiss(popupBoxLoading);
        LoadRewardVideoAds();
    });
    // Closing alone earns nothing: the callback is left to playCompleted, and here the next video
    // is loaded and the watch ended.
    ad.closed.Subscribe(this, [this] {
        Log::Info("OnRewardVideoAdClosed event received");
        LoadRewardVideoAds();
        Dialogs::Dismiss(popupBoxLoading);
        bAdsWatchCheck = false;
    });
    ad.playCompleted.Subscribe(this, [this](const RewardVideoAd::Completion& end) {
        Log::Info("OnRewardVideoPlayCompleted event received. > adNetworkNo : {0}, completed : {1}", end.adNetworkNo,
                  end.completed);
        // As with the interstitial, the flag falls before the callback runs, so a new request made
        // inside it is not taken for a repeated one.
        bAdsWatchCheck = false;
        UserManager::Ins().AppsFlyerEventLog(EAppFlyerLog::ads, "done");
        RunDone();
    });
    ad.clicked.Subscribe(this, [] { Log::Info("OnRewardVideoAdClicked event received"); });
}

void AdPopcornManager::ShowAds(PAdsType type, std::function<void()> done) {
    // Stored ahead of the check: if A is requested and then B during the same watch, only B's
    // callback runs. The "click" event is logged just for a request that starts a watch.
    aDoneWatch = std::move(done);
    if (bAdsWatchCheck) return;

    UserManager::Ins().AppsFlyerEventLog(EAppFlyerLog::ads, "click");
    bAdsWatchCheck = true;
    if (type == PAdsType::interstitial) {
        ShowInterstitialAds();
    } else {
        if (!isVideoLoad) LoadRewardVideoAds();
        ShowRewardVideoAds();
    }
    // A loading popup that is still up is kept, along with the time limit that was started for it.
    if (!popupBoxLoading) AwaitOpening();
}

// The limit counts real time, because the loading popup stops game time.
void AdPopcornManager::AwaitOpening() {
    popupBoxLoading = AdPopups::ShowLoading();
    AfterReal(kOpenLimitSeconds, [this, popup = popupBoxLoading] {
        // The timer acts only for its own popup. If one request starts at 0 seconds and opens at
        // 3, and another starts at 8, the timer due at 10 sees a different popup and leaves it
        // alone; the second request has until 18.
        if (!popup || popup != popupBoxLoading) return;
        Dialogs::Dismiss(popupBoxLoading);
        // Lets the player ask again. The callback is not run, as nothing was watched.
        bAdsWatchCheck = false;
        ErrorShow();
    });
}

void AdPopcornManager::RunDone() {
    // Emptied before the call, so a callback runs once at most, and one that calls ShowAds does
    // not have its new callback wiped. Without a stored callback nothing happens.
    if (const auto done = std::exchange(aDoneWatch, nullptr)) done();
}

void AdPopcornManager::LoadRewardVideoAds() {
    Log::Info("LoadRewardVideoAds");
    rewardVideoAd->Load();
}

void AdPopcornManager::ShowRewardVideoAds() {
    Log::Info("ShowRewardVideoAds");
    rewardVideoAd->Show();
}

void AdPopcornManager::BannerAdsSetActive(bool active) {
    Log::Info("BannerAdsSetActive : {0}", active ? "true" : "false");
    // Turning the banner on loads it anew, since turning it off stops it rather than pausing it.
    active ? bannerAd->Load() : bannerAd->Stop();
}

void AdPopcornManager::ErrorShow() {
    AdPopups::ShowUnavailable();
}

void AdPopcornManager::initCallback(bool success, const std::string& message) {
    Log::Info("initCallback: {0}, message: {1}", success, message);
}
