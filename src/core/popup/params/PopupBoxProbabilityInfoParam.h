#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/base/Enum.h"

NAMED_ENUM(EProbabilityInfo, None, Roulette, Expedition);

// Which prize table the odds popup lists.
struct PopupBoxProbabilityInfoParam : PopupBoxBaseParam {
    EProbabilityInfo probabilityInfoType = EProbabilityInfo::None;
};
