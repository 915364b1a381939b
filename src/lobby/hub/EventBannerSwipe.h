#pragma once

#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/ScrollArea.h"

// The value is also the banner's place in the carousel.
NAMED_ENUM(EventBanner, ExpeditionBanner, NFTBanner, RouletteBanner);

struct PEventBanner {
    EventBanner eventBanner = EventBanner::ExpeditionBanner;
    Ref<Button> btBanner;
};

// The carousel of event banners. It moves on by itself, and follows a swipe.
class EventBannerSwipe : public Component {
public:
    void Build();
    void OnStart() override;
    void OnFrame() override;

    void OnClickBannerMove(EventBanner banner);
    // After a swipe: goes one banner on or back if `scroll_pos` is far enough from the current stop.
    void SetSliderVale(float distance);
    void GecisiDuzenle(float distance, const std::vector<float>& stops, Button& button);

    // A banner was tapped.
    Subject<EventBanner> onBannerClick;
    // The place of the current banner.
    int btnNumber = 0;

private:
    // From 0 at the first banner to 1 at the last.
    float ScrollValue() const;
    void EaseTowards(float stop, float share) const;
    void FollowPointer();
    void ShowMarks() const;

    Ref<ScrollArea> scrollbar;
    std::vector<PEventBanner> eventBannerList;
    std::vector<Ref<GameObject>> objBannerImageList;
    std::vector<float> pos;
    float scroll_pos = 0;
    float bannerTime = 0;
    bool clickCheck = false;
    float valueAtPress_ = 0;
};
