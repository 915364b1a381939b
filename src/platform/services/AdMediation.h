#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Subject.h"

struct AdError {
    int code = 0;
    std::string message;
};

class BannerAd {
public:
    enum class Position { Top, Bottom };
    enum class Animation { None, SlideLeft };
    struct Setup {
        int width = 0;
        int height = 0;
        Position position = Position::Bottom;
        std::string placement;
        int refreshSeconds = 0;
        Animation animation = Animation::None;
        // Passed on to the mediated networks.
        std::map<std::string, int> mediationExtras;
    };

    virtual ~BannerAd() = default;
    // Loading a banner also shows it.
    virtual void Load() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    Subject<> received;
    Subject<AdError> receiveFailed;
};

class InterstitialAd {
public:
    enum class CloseButton { Left, Right };

    virtual ~InterstitialAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;

    Subject<> loaded, opened;
    Subject<AdError> receiveFailed, openFailed;
    // Carries the kind of event that closed it.
    Subject<int> closed;
};

class RewardVideoAd {
public:
    struct Completion {
        int adNetworkNo = 0;
        bool completed = false;
    };

    virtual ~RewardVideoAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;

    Subject<> loaded, opened, openFailed, closed, clicked;
    Subject<AdError> loadFailed;
    // Comes before `closed`, and not at all for a video that was skipped.
    Subject<Completion> playCompleted;
};

// The service that picks an advertisement from several networks. Events come on a later frame.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize() = 0;
    virtual std::unique_ptr<BannerAd> MakeBanner(const BannerAd::Setup& setup) = 0;
    virtual std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& placement,
                                                             InterstitialAd::CloseButton closeButton) = 0;
    virtual std::unique_ptr<RewardVideoAd> MakeRewardVideo(const std::string& placement) = 0;
    virtual void Destroy() = 0;
};
