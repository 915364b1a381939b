#pragma once

#include "core/popup/PopupBoxBaseParam.h"

struct PopupBoxArenaSlimeRentalParam : PopupBoxBaseParam {
    // How many slimes the player rents now.
    int RentSlimeCount = 0;
};
