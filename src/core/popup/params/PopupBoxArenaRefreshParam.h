#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/base/Subject.h"

struct PopupBoxArenaRefreshParam : PopupBoxBaseParam {
    // True once the player has watched the video that pays for new opponents, false after Cancel. The paid refresh
    // is sent by the popup itself.
    Subject<bool> subAds;
};
