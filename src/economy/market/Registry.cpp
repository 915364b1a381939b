#include "economy/market/Registry.h"

#include "economy/collection/PopupBoxSlimeCollection.h"
#include "economy/market/PopupBoxCount.h"
#include "economy/market/PopupBoxSlimeInfo.h"
#include "economy/market/PopupBoxSlimeTrade.h"

void RegisterMarket() {
    // The lobby opens the market by this type; its screen is the trade screen.
    RegisterPopup<PopupBoxSlimeTrade>(PopupBoxType::PopupBoxSlimeHIden);
    RegisterPopup<PopupBoxSlimeInfo>(PopupBoxType::PopupBoxSlimeInfo);
    RegisterPopup<PopupBoxCount>(PopupBoxType::PopupBoxCount);
    RegisterPopup<PopupBoxSlimeCollection>(PopupBoxType::PopupBoxSlimeCollection);
}
