#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/base/DateTime.h"

struct PopupBoxWalletBanParam : PopupBoxBaseParam {
    // When the present wallet was registered, and for how many days from then it may not be changed.
    DateTime startTime;
    int banDayTime = 0;
};
