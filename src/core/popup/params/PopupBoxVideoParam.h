#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/base/Subject.h"

NAMED_ENUM(EPlayAdsType, InfiniteMode, ArenaMode, RefreshOpponent);

struct PopupBoxVideoParam : PopupBoxBaseParam {
    // True after a watched video, false when the player goes on without one. Closing the offer publishes nothing.
    Subject<bool> subAds;
    EPlayAdsType playAdsType = EPlayAdsType::InfiniteMode;
};
