#pragma once

#include <memory>

#include "local/backend/LocalBackend.h"
#include "platform/services/AdMediation.h"
#include "platform/services/MobileAds.h"

namespace local {

// Stands in for both advertisement services. Every video and interstitial is an `AdCard`; there are no banners.
// A video watched to its end is a reward for the player signed in to the backend, which the stand-in tells the
// backend of, as an ad network's servers do, before the game hears of it.
class LocalAds : public AdMediation, public MobileAds {
public:
    // Without a backend no reward is told.
    explicit LocalAds(std::shared_ptr<LocalBackend> backend) : backend_(std::move(backend)) {}

    void Initialize() override {}
    std::unique_ptr<BannerAd> MakeBanner(const BannerAd::Setup& setup) override;
    std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& placement,
                                                     InterstitialAd::CloseButton closeButton) override;
    std::unique_ptr<RewardVideoAd> MakeRewardVideo(const std::string& placement) override;
    void Destroy() override {}

    void Initialize(std::function<void(const std::string&)> onComplete) override;
    std::unique_ptr<RewardedAd> MakeRewardedAd(const std::string& adUnitId) override;

private:
    std::shared_ptr<LocalBackend> backend_;
};

}  // namespace local
