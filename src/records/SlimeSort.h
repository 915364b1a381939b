#pragma once

#include "platform/base/Enum.h"

// Orders of the slime lists of the market, the party editor and the training. `HID` keeps the order in which the
// backend sent them.
NAMED_ENUM(ESort, LPrice, HPrice, LID, HID, LCP, HCP, LLV, HLV, LStar, HStar);
