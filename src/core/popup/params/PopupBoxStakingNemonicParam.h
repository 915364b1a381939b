#pragma once

#include "core/popup/PopupBoxBaseParam.h"

// The staking option that the wallet key is asked for.
struct PopupBoxStakingNemonicParam : PopupBoxBaseParam {
    int tokenCount = 0;
    int periodDay = 0;
};
