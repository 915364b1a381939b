#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Subject.h"

struct AdRequest {
    std::vector<std::string> keywords;
};

// One rewarded video, which can be shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Subject<> loaded, opening, earnedReward, closed;
    // Both carry the service's message.
    Subject<std::string> failedToLoad, failedToShow;
};

// The advertisement service of a single network. Events come on a later frame.
class MobileAds {
public:
    virtual ~MobileAds() = default;

    virtual void Initialize(std::function<void(const std::string& status)> onComplete) = 0;
    virtual std::unique_ptr<RewardedAd> MakeRewardedAd(const std::string& adUnitId) = 0;
};
