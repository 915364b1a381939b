/*
 * Makes the game's ad objects, which answer as an ad service would but show an AdCard. Load posts
 * its answer to the scheduler, so listeners hear it after Load has returned. Show plays a card
 * whose callbacks are bound to the ad object and republished as its own events. When a rewarded
 * card was watched to the end, the backend is told first, then the game. The backend is shared
 * with LocalAds and may be null, in which case the videos still play but no reward is recorded.
 */
#include "local/ads/LocalAds.h"

#include "local/ads/AdCard.h"
#include "local/backend/AdRewards.h"
#include "platform/base/Log.h"
#include "platform/scene/Scheduler.h"

namespace local {
namespace {

const AdError kNoBanner{1, "The local stand-in has no banners."};

// Tells the backend of a rewarded video for the player signed in now.
void Reward(LocalBackend* backend, const std::string& placement) {
    // No backend and no signed-in player are treated alike: there is nobody to reward, and the ad
    // goes on to report its end as usual.
    const std::optional<std::string> player = backend ? backend->SignedInPlayer() : std::nullopt;
    if (!player) return;
    // The row is written in a transaction of the backend's own. If that does not succeed it is
    // only logged, and the game is still told that the video was completed.
    if (!backend->Administer([&](Context& title) { AdRewards(title).Add(*player, placement); })) {
        Log::Error("The backend did not hear of the reward for {0}", placement);
    }
}

// Loading reports a failure, so the game takes its path for a missing banner; the other calls have
// nothing to act on.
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
        // No clicked callback is given here, so a tap on the card's film does nothing.
        AdCard::Play({
            .opened = Bind(this, [this] { opened.Publish(); }),
            .closed = Bind(this, [this](bool watched) { closed.Publish(watched); }),
        });
    }
};

class RewardVideo : public RewardVideoAd, public Object {
public:
    RewardVideo(std::shared_ptr<LocalBackend> backend, std::string placement)
        : backend_(std::move(backend)), placement_(std::move(placement)) {}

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
    // The order matters: the backend must hold the reward before playCompleted is published,
    // because a listener may claim it at once and AdRewards::Take refuses when it finds no row.
    // closed comes last, and also after a skipped video.
    void End(bool watched) const {
        if (watched) {
            Reward(backend_.get(), placement_);
            playCompleted.Publish({.completed = true});
        }
        closed.Publish();
    }

    std::shared_ptr<LocalBackend> backend_;
    std::string placement_;
};

// Differs from RewardVideo in that it keeps a loaded state, which one showing uses up.
class Rewarded : public RewardedAd, public Object {
public:
    Rewarded(std::shared_ptr<LocalBackend> backend, std::string adUnitId)
        : backend_(std::move(backend)), adUnitId_(std::move(adUnitId)) {}

    void Load(const AdRequest& /*request*/) override {
        Scheduler::Post(Bind(this, [this] {
            // Set before publishing, so that a listener that asks IsLoaded gets true.
            isLoaded_ = true;
            loaded.Publish();
        }));
    }
    bool IsLoaded() const override { return isLoaded_; }
    void Show() override {
        // Cleared as the card opens, not as it closes, so a Load during the showing can already
        // prepare the next one.
        isLoaded_ = false;
        AdCard::Play({.opened = Bind(this, [this] { opening.Publish(); }), .closed = Bind(this, &Rewarded::End)});
    }

private:
    void End(bool watched) const {
        if (watched) {
            // The ad unit id is stored as the placement. AdRewards::Take counts only rows whose
            // placement equals its setting.
            Reward(backend_.get(), adUnitId_);
            earnedReward.Publish();
        }
        closed.Publish();
    }

    std::shared_ptr<LocalBackend> backend_;
    std::string adUnitId_;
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

std::unique_ptr<RewardVideoAd> LocalAds::MakeRewardVideo(const std::string& placement) {
    return std::make_unique<RewardVideo>(backend_, placement);
}

void LocalAds::Initialize(std::function<void(const std::string&)> onComplete) {
    // Posted, so the caller gets control back before onComplete runs. The callback is moved into
    // the task, which uses nothing of this object.
    Scheduler::Post([onComplete = std::move(onComplete)] { onComplete("Ready"); });
}

std::unique_ptr<RewardedAd> LocalAds::MakeRewardedAd(const std::string& adUnitId) {
    return std::make_unique<Rewarded>(backend_, adUnitId);
}

}  // namespace local
