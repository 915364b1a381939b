#include "local/ads/LocalAds.h"

#include "local/ads/AdCard.h"
#include "platform/scene/Scheduler.h"

namespace local {
namespace {

const AdError kNoBanner{1, "The local stand-in has no banners."};

class Banner : public BannerAd, public Object {
public:
    void Load() override {
        Scheduler::Post(Bind(this, [this] { receiveFailed.Publish(kNoBanner); }));
    }
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
};

class Interstitial : public InterstitialAd, public Object {
public:
    void Load() override {
        Scheduler::Post(Bind(this, [this] { loaded.Publish(); }));
    }
    void Show() override {
        AdCard::Play({
            .opened = Bind(this, [this] { opened.Publish(); }),
            .closed = Bind(this, [this](bool watched) { closed.Publish(watched); }),
        });
    }
};

class RewardVideo : public RewardVideoAd, public Object {
public:
    void Load() override {
        Scheduler::Post(Bind(this, [this] { loaded.Publish(); }));
    }
    void Show() override {
        AdCard::Play({
            .opened = Bind(this, [this] { opened.Publish(); }),
            .clicked = Bind(this, [this] { clicked.Publish(); }),
            .closed = Bind(this, &RewardVideo::End),
        });
    }

private:
    void End(bool watched) const {
        if (watched) playCompleted.Publish({.completed = true});
        closed.Publish();
    }
};

class Rewarded : public RewardedAd, public Object {
public:
    void Load(const AdRequest& /*request*/) override {
        Scheduler::Post(Bind(this, [this] {
            isLoaded_ = true;
            loaded.Publish();
        }));
    }
    bool IsLoaded() const override { return isLoaded_; }
    void Show() override {
        isLoaded_ = false;
        AdCard::Play({.opened = Bind(this, [this] { opening.Publish(); }), .closed = Bind(this, &Rewarded::End)});
    }

private:
    void End(bool watched) const {
        if (watched) earnedReward.Publish();
        closed.Publish();
    }

    bool isLoaded_ = false;
};

}  // namespace

std::unique_ptr<BannerAd> LocalAds::MakeBanner(const BannerAd::Setup& /*setup*/) {
    return std::make_unique<Banner>();
}

std::unique_ptr<InterstitialAd> LocalAds::MakeInterstitial(const std::string& /*placement*/,
                                                           InterstitialAd::CloseButton /*closeButton*/) {
    return std::make_unique<Interstitial>();
}

std::unique_ptr<RewardVideoAd> LocalAds::MakeRewardVideo(const std::string& /*placement*/) {
    return std::make_unique<RewardVideo>();
}

void LocalAds::Initialize(std::function<void(const std::string&)> onComplete) {
    Scheduler::Post([onComplete = std::move(onComplete)] { onComplete("Ready"); });
}

std::unique_ptr<RewardedAd> LocalAds::MakeRewardedAd(const std::string& /*adUnitId*/) {
    return std::make_unique<Rewarded>();
}

}  // namespace local
