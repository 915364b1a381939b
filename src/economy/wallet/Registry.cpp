#include "economy/wallet/Registry.h"

#include "economy/exchange/PopupBoxExcangeSuccess.h"
#include "economy/exchange/PopupBoxExchange.h"
#include "economy/exchange/PopupBoxExchangeInfo.h"
#include "economy/exchange/PopupBoxExchangeTrade.h"
#include "economy/exchange/PopupBoxNFTBoostTx.h"
#include "economy/wallet/PopupBoxBuyNFTNemonic.h"
#include "economy/wallet/PopupBoxStakingNemonic.h"

void RegisterTokens() {
    RegisterPopup<PopupBoxBuyNFTNemonic>(PopupBoxType::PopupBoxBuyNFTNemonic);
    RegisterPopup<PopupBoxStakingNemonic>(PopupBoxType::PopupBoxStakingNemonic);
    RegisterPopup<PopupBoxExchange>(PopupBoxType::PopupBoxExchange);
    RegisterPopup<PopupBoxExchangeTrade>(PopupBoxType::PopupBoxExchangeTrade);
    RegisterPopup<PopupBoxExcangeSuccess>(PopupBoxType::PopupBoxExcangeSuccess);
    RegisterPopup<PopupBoxExchangeInfo>(PopupBoxType::PopupBoxExchangeInfo);
    RegisterPopup<PopupBoxNFTBoostTx>(PopupBoxType::PopupBoxNFTBoostTx);
}
