#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "records/Shop.h"

struct PopupBoxShopParam : PopupBoxBaseParam {
    PShopTab BaseshopTab = PShopTab::Best;
    // Hides every tab but the first one shown.
    bool StopOtherTab = false;
};
