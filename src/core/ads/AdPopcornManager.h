#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "platform/base/Enum.h"
#include "platform/services/AdMediation.h"

NAMED_ENUM(PAdsType, Reward, interstitial);

// Plays the game's advertisements through the mediation service, one at a time.
class AdPopcornManager : public Singleton<AdPopcornManager> {
public:
    // Calling it is what makes the service exist.
    void Init() {}

    // `done` runs when the video has been played to its end, or the interstitial has closed; pass it through `Bind`.
    // During a watch, a further request only replaces the callback.
    void ShowAds(PAdsType type, std::function<void()> done);

    void LoadRewardVideoAds();
    void ShowRewardVideoAds();
    void LoadInterstitialAds() { interstitialAd->Load(); }
    void ShowInterstitialAds() { interstitialAd->Show(); }
    void BannerAdsSetActive(bool active);
    // The game has no native advertisements.
    void LoadNativeAds() {}
    static void ErrorShow();
    static void initCallback(bool success, const std::string& message);

    // At creation, so that the first request may come in the same frame.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetUpBanner(AdMediation& service);
    void SetUpInterstitial(AdMediation& service);
    void SetUpRewardVideo(AdMediation& service);
    void AwaitOpening();
    void RunDone();

    std::unique_ptr<BannerAd> bannerAd;
    std::unique_ptr<InterstitialAd> interstitialAd;
    std::unique_ptr<RewardVideoAd> rewardVideoAd;
    std::function<void()> aDoneWatch;
    Ref<GameObject> popupBoxLoading;
    bool bAdsWatchCheck = false;
    bool isVideoLoad = false;
};
