#pragma once

#include "platform/services/AdMediation.h"
#include "platform/services/MobileAds.h"

namespace local {

// Stands in for both advertisement services. Every video and interstitial is an `AdCard`; there are no banners.
class LocalAds : public AdMediation, public MobileAds {
public:
    void Initialize() override {}
    std::unique_ptr<BannerAd> MakeBanner(const BannerAd::Setup& setup) override;
    std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& placement,
                                                     InterstitialAd::CloseButton closeButton) override;
    std::unique_ptr<RewardVideoAd> MakeRewardVideo(const std::string& placement) override;
    void Destroy() override {}

    void Initialize(std::function<void(const std::string&)> onComplete) override;
    std::unique_ptr<RewardedAd> MakeRewardedAd(const std::string& adUnitId) override;
};

}  // namespace local
