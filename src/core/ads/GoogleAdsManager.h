#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/services/MobileAds.h"

// The second source of reward videos. It keeps one video loaded, and retries for a few seconds when it has none.
class GoogleAdsManager : public Singleton<GoogleAdsManager> {
public:
    // Calling it is what makes the service exist.
    void Init() {}

    // `done` runs when the reward is earned; pass it through `Bind`. Does nothing while a request is being served.
    void ShowAds(std::function<void()> done);
    void CreateAndLoadRewardedAd();
    static AdRequest AdRequestBuild() { return {}; }
    static void ErrorShow();

    void OnCreate() override;

    // True when a request has given up.
    Subject<bool> OnRewardAdsShow;
    Subject<int> OnHandleRewardedAdClosed;
    bool AdPopupOpen = false;

private:
    Routine coRewardAdsShow();
    // A new ad for the unit, with the events that every one of them reports.
    void MakeRewardedAd();
    void Load();
    void EndRequest();
    void OnFailure(std::string_view event, const std::string& message);
    void OnEarnedReward();
    void OnClosed();

    std::string adUnitRewardId;
    std::unique_ptr<RewardedAd> rewardedAd;
    std::function<void()> aDoneWatch;
    Ref<GameObject> popupBoxLoading;
    bool bAdsWatchCheck = false;
};
