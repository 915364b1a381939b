/*
 * Runs the two ad services and the video offer through PopupBox and engine time. Some tests use
 * the local ads, whose videos really play; the others call GoSilent first and then publish the ad
 * events by hand, so that failures and late answers come at a chosen moment. Callbacks made by
 * Reward write their name into rewards, which shows which request was paid and how often.
 */
#include "core/ads/AdPopcornManager.h"
#include "core/ads/GoogleAdsManager.h"
#include "core/ads/StartOffer.h"
#include "core/popup/PopupBox.h"
#include "local/ads/LocalAds.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/system/Services.h"
#include "support/CoreTest.h"

namespace {

using enum PopupBoxType;
using testing::ElementsAre;
using testing::IsEmpty;

// Engine seconds that are enough for a local video to play to its end and pay out.
constexpr double kWholeVideo = 4.5;

// Services whose videos never come.
struct SilentAds : local::LocalAds {
    SilentAds() : LocalAds(nullptr) {}
    struct Video : RewardVideoAd {
        void Load() override {}
        void Show() override { ++shows; }
        int shows = 0;
    };
    struct Rewarded : RewardedAd {
        void Load(const AdRequest&) override { ++loads; }
        bool IsLoaded() const override { return false; }
        // IsLoaded stays false, so a manager that shows this ad anyway fails the test.
        void Show() override { ADD_FAILURE(); }
        int loads = 0;
    };

    std::unique_ptr<RewardVideoAd> MakeRewardVideo(const std::string&) override {
        // The caller owns the ad. The raw pointer lets a test publish its events, and it moves on
        // when the next ad is made.
        return std::unique_ptr<RewardVideoAd>(video = new Video);
    }
    std::unique_ptr<RewardedAd> MakeRewardedAd(const std::string&) override {
        return std::unique_ptr<RewardedAd>(rewarded = new Rewarded);
    }

    Video* video = nullptr;
    Rewarded* rewarded = nullptr;
};

class Ads : public CoreTest {
protected:
    // One object stands in for both services. Call this before fetching a manager, since the tests
    // expect the manager's ad to come from here.
    SilentAds& GoSilent() {
        const auto ads = std::make_shared<SilentAds>();
        Services::Provide<AdMediation>(ads);
        Services::Provide<MobileAds>(ads);
        return *ads;
    }
    std::function<void()> Reward(std::string name) {
        return [this, name] { rewards.push_back(name); };
    }
    static std::vector<PopupBoxType> Popups() { return PopupBox::Ins().OpenTypes(); }

    std::vector<std::string> rewards;
};

TEST_F(Ads, BothServicesRewardAWatchedVideoAndNotASkippedOne) {
    const std::function<void(std::function<void()>)> services[] = {
        [](auto done) { AdPopcornManager::Ins().ShowAds(PAdsType::Reward, done); },
        [](auto done) { GoogleAdsManager::Ins().ShowAds(done); },
    };
    for (const auto& show : services) {
        rewards.clear();
        show(Reward("skipped"));
        engine->RunFor(1);
        Tap("btSkipAd");
        show(Reward("watched"));
        // Longer than the video and also than the ten-second limit on a watch, so a timer left
        // over from either request would have opened a popup by now.
        engine->RunFor(11);
        EXPECT_THAT(rewards, ElementsAre("watched"));
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Ads, ARequestDuringAWatchOnlyReplacesTheCallback) {
    AdPopcornManager::Ins().ShowAds(PAdsType::Reward, Reward("first"));
    engine->RunFor(1);
    AdPopcornManager::Ins().ShowAds(PAdsType::Reward, Reward("second"));
    EXPECT_THAT(Popups(), IsEmpty());
    engine->RunFor(kWholeVideo);
    EXPECT_THAT(rewards, ElementsAre("second"));
}

TEST_F(Ads, AVideoThatNeverOpensEndsTheWatchAfterTenSecondsOfRealTime) {
    const SilentAds& ads = GoSilent();
    AdPopcornManager& manager = AdPopcornManager::Ins();
    manager.ShowAds(PAdsType::Reward, Reward("failed"));
    engine->RunFor(6);
    // A reported failure ends the watch at once, here after 6 seconds, without waiting for the
    // limit.
    ads.video->openFailed.Publish();
    EXPECT_THAT(Popups(), ElementsAre(PopupBoxYes));
    Tap("btYes");

    // The first request's timer must leave this one alone.
    manager.ShowAds(PAdsType::Reward, Reward("silent"));
    // The first request's timer would run out 4 seconds into this wait. The loading popup must
    // still be there at 9.8 seconds and be gone at 10.2.
    engine->RunFor(9.8);
    EXPECT_THAT(Popups(), ElementsAre(PopupBoxLoading));
    engine->RunFor(0.4);
    EXPECT_THAT(Popups(), ElementsAre(PopupBoxYes));

    manager.ShowAds(PAdsType::Reward, Reward("late"));
    EXPECT_EQ(ads.video->shows, 3);
    // The event itself pays the callback, even with completed set to false. The requests that
    // failed or timed out before it stay unpaid.
    ads.video->playCompleted.Publish({.completed = false});
    EXPECT_THAT(rewards, ElementsAre("late"));
}

TEST_F(Ads, TheSecondServiceGivesUpAfterTwelveLoads) {
    const SilentAds& ads = GoSilent();
    GoogleAdsManager& manager = GoogleAdsManager::Ins();
    // The manager already has its ad before the first ShowAds, so loads made until now are taken
    // out of the count.
    ads.rewarded->loads = 0;
    manager.ShowAds(Reward("first"));
    // A second request during the wait neither adds to the twelve loads nor gets an answer.
    manager.ShowAds(Reward("ignored"));
    engine->RunFor(6.5);
    EXPECT_EQ(ads.rewarded->loads, 12);
    EXPECT_THAT(Popups(), ElementsAre(PopupBoxYes));
    EXPECT_THAT(rewards, IsEmpty());
}

// The first ad reports its opening and its failures; the one that replaces a closed video only its load, its reward
// and its close.
TEST_F(Ads, TheSecondServicesReplacementAdListensToLess) {
    SilentAds& ads = GoSilent();
    GoogleAdsManager& manager = GoogleAdsManager::Ins();
    // Kept because ads.rewarded points to the replacement once this ad has closed. After that the
    // old pointer is only compared.
    SilentAds::Rewarded* first = ads.rewarded;
    first->opening.Publish();
    EXPECT_TRUE(manager.AdPopupOpen);
    first->failedToShow.Publish("no fill");
    EXPECT_FALSE(manager.AdPopupOpen);
    EXPECT_TRUE(WasLogged("HandleRewardedAdFailedToShow event received with message: no fill"));

    first->closed.Publish();
    ASSERT_NE(ads.rewarded, first);
    EXPECT_EQ(ads.rewarded->loads, 1);
    // Empties the log so that the check below sees only what the replacement ad causes.
    Log::Reset();
    ads.rewarded->opening.Publish();
    ads.rewarded->failedToLoad.Publish("no fill");
    EXPECT_FALSE(manager.AdPopupOpen);
    EXPECT_FALSE(WasLogged("HandleRewardedAdFailedToLoad"));
    // The ad is not loaded, so the request waits, and the reward event alone pays it.
    manager.ShowAds(Reward("second"));
    ads.rewarded->earnedReward.Publish();
    EXPECT_THAT(rewards, ElementsAre("second"));
}

TEST_F(Ads, TheOfferReportsTheChoiceAndStaysDuringTheVideoInTheArenaOnly) {
    for (const EPlayAdsType mode : {EPlayAdsType::InfiniteMode, EPlayAdsType::ArenaMode}) {
        // The callback holds this list by reference and may run as late as the end of the video,
        // so the list has to outlive the RunFor below.
        std::vector<bool> starts;
        for (const char* button : {"btClose", "btCancel", "btAds"}) {
            OfferVideo([&](bool isAds) { starts.push_back(isAds); }, mode);
            Tap(button);
        }
        EXPECT_EQ(PopupBox::Ins().IsOpen(PopupBoxVideo), mode == EPlayAdsType::ArenaMode);
        engine->RunFor(kWholeVideo);
        // Three taps give only two reports: one of the two buttons that decline says nothing, and
        // the true comes last.
        EXPECT_THAT(starts, ElementsAre(false, true));
        EXPECT_THAT(Popups(), IsEmpty());
    }
}

}  // namespace
