#include "economy/wallet/Registry.h"

#include "economy/wallet/PopupBoxBuyNFTNemonic.h"
#include "economy/wallet/PopupBoxStakingNemonic.h"

void RegisterTokens() {
    RegisterPopup<PopupBoxBuyNFTNemonic>(PopupBoxType::PopupBoxBuyNFTNemonic);
    RegisterPopup<PopupBoxStakingNemonic>(PopupBoxType::PopupBoxStakingNemonic);
}
