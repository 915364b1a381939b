#pragma once

#include <vector>

#include "battle/popups/PopupParams.h"
#include "core/popup/PopupBoxBase.h"
#include "records/InfiniteMode.h"

struct UISlimesList {
    PSlimeProperty type = PSlimeProperty::None;
    int Level = -1;
    Ref<Label> txSlimeCount;
};

// Counts the slimes that it is given, by kind and level.
class PopupBoxMySlime : public PopupWith<PopupBoxMySlimeParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    ui::Node Counter(PSlimeProperty kind, int level);

    std::vector<UISlimesList> slimeList;
};
