#pragma once

#include "core/list/ListView.h"
#include "records/InfiniteMode.h"

// One slime on offer, with its stars and the button that buys it.
class SlimeInfoContentObject : public Component {
public:
    static void RegisterStarTemplates();

    void Build();
    void InitData(const SlimeInfo& offer);

private:
    void OnClickBuy();

    WIDGET(Image, imgReward);
    WIDGET(Label, txPrice);
    WIDGET(GameObject, tfStar);
    Ref<GameObject> starPrefab;
    SlimeInfo slimeInfo;
};

struct KickStartScrollView : ListView<SlimeInfo, SlimeInfoContentObject> {
    static constexpr int kOfferCount = 3;

    KickStartScrollView() : ListView({.cellSize = {kAuto, 380}, .columns = kOfferCount, .padding = {}}) {}
};
