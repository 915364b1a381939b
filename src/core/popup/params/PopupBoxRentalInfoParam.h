/*
 * Carries one ArenaSlimeInfo record to the popup that takes it.
 */
#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "records/ArenaSlimeInfo.h"

struct PopupBoxRentalInfoParam : PopupBoxBaseParam {
    ArenaSlimeInfo slimeinfo;
};
