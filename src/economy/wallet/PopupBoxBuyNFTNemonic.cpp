#include "economy/wallet/PopupBoxBuyNFTNemonic.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "economy/wallet/WalletKeyForm.h"
#include "platform/base/Log.h"
#include "strings/Common.h"
#include "strings/Wallet.h"

void PopupBoxBuyNFTNemonic::Build() {
    ui::Dialog(
        *this, Str::WalletKeyTitle,
        {
            ui::Body(txDesc).FontSize(32).Width(860),
            WalletKeyForm::Fields(inputFieldMnemonic, inputFieldPrivateKey),
            ui::Button(btConfirm, Str::Yes).Icon("UI/Icon/Key").OnClick(this, &PopupBoxBuyNFTNemonic::OnClickConfirm),
        })
        .OnClose(this, &PopupBoxBuyNFTNemonic::OnClickClose);
}

void PopupBoxBuyNFTNemonic::OnStart() {
    const bool isDividend = param->privateKeyInputType == EPrivateKeyInputType::GetWorldNFT;
    txDesc->SetText(isDividend ? Str::WalletKeyDividendPrompt : Str::WalletKeyPrompt);
}

void PopupBoxBuyNFTNemonic::OnClickConfirm() {
    const std::string mnemonic = inputFieldMnemonic->GetText();
    const std::string privateKey = inputFieldPrivateKey->GetText();
    if (!WalletKeyForm::IsAcceptable(mnemonic, privateKey)) return;
    const std::string secret = WalletKeyForm::Secret(mnemonic, privateKey);

    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    user.LoadingSetActive(true);
    const ETokenExchangeType exchange = param->tokenExchangeType;
    if (exchange == ETokenExchangeType::TokenToOri || exchange == ETokenExchangeType::TokenToSlimeStone) {
        Log::Info("OnClick TokenToOri : Type {0} , TokenCount {1}", EnumName(exchange), param->tokenCount);
        backend.TokenExchangeReq(exchange, param->tokenCount, secret);
    } else if (param->privateKeyInputType == EPrivateKeyInputType::GetWorldNFT) {
        user.getWorldNFTCheck = true;
        backend.MailReceiveReq(user.getWorldNFT, secret);
        user.getWorldNFT.clear();
    } else {
        backend.ConfirmBuyNFT.Publish(secret);
    }
    CloseSelf();
}
