#include "economy/wallet/Registry.h"

#include "core/popup/dialogs/PopupBoxYesNo.h"
#include "economy/exchange/PopupBoxExcangeSuccess.h"
#include "economy/exchange/PopupBoxExchange.h"
#include "economy/exchange/PopupBoxExchangeInfo.h"
#include "economy/exchange/PopupBoxExchangeTrade.h"
#include "economy/exchange/PopupBoxNFTBoostTx.h"
#include "economy/staking/PopupBoxSlimeNFTStaking.h"
#include "economy/wallet/PopupBoxBuyNFTNemonic.h"
#include "economy/wallet/PopupBoxStakingNemonic.h"
#include "economy/wallet/PopupBoxWallet.h"
#include "economy/wallet/PopupBoxWalletBan.h"
#include "economy/wallet/PopupBoxWalletTokenLink.h"

void RegisterTokens() {
    RegisterPopup<PopupBoxBuyNFTNemonic>(PopupBoxType::PopupBoxBuyNFTNemonic);
    RegisterPopup<PopupBoxStakingNemonic>(PopupBoxType::PopupBoxStakingNemonic);
    // The offer to open the wallet app is a question that wears the wallet.
    RegisterPopupTemplate(PopupBoxType::PopupBoxRuvovWalletLink, [](GameObject& object) -> PopupBoxBase& {
        return object.Add<PopupBoxYesNo>(Sprite("UI/Icon/Wallet"));
    });
    RegisterPopup<PopupBoxWallet>(PopupBoxType::PopupBoxWallet);
    RegisterPopup<PopupBoxWalletBan>(PopupBoxType::PopupBoxWalletBan);
    RegisterPopup<PopupBoxWalletTokenLink>(PopupBoxType::PopupBoxWalletTokenLink);
    RegisterPopup<PopupBoxSlimeNFTStaking>(PopupBoxType::PopupBoxSlimeNFTStaking);
    RegisterPopup<PopupBoxExchange>(PopupBoxType::PopupBoxExchange);
    RegisterPopup<PopupBoxExchangeTrade>(PopupBoxType::PopupBoxExchangeTrade);
    RegisterPopup<PopupBoxExcangeSuccess>(PopupBoxType::PopupBoxExcangeSuccess);
    RegisterPopup<PopupBoxExchangeInfo>(PopupBoxType::PopupBoxExchangeInfo);
    RegisterPopup<PopupBoxNFTBoostTx>(PopupBoxType::PopupBoxNFTBoostTx);
}
