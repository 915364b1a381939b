#include "economy/wallet/PopupBoxStakingNemonic.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "economy/wallet/WalletKeyForm.h"
#include "strings/Common.h"
#include "strings/Exchange.h"
#include "strings/Wallet.h"

void PopupBoxStakingNemonic::Build() {
    ui::Dialog(*this, Str::WalletKeyTitle,
               {
                   ui::Body(txDesc).FontSize(32).Width(860),
                   WalletKeyForm::Fields(inputFieldMnemonic, inputFieldPrivateKey),
                   ui::Button(btConfirm)
                       .Tone(Tone::Blue)
                       .Caption(txBtConfirm)
                       .Icon("UI/Icon/Staking")
                       .OnClick(this, &PopupBoxStakingNemonic::OnClickConfirm),
               })
        .OnClose(this, &PopupBoxStakingNemonic::OnClickClose);
    inputFieldMnemonic->onValueChanged.Subscribe(this, &PopupBoxStakingNemonic::OnChangedInputField);
    inputFieldPrivateKey->onValueChanged.Subscribe(this, &PopupBoxStakingNemonic::OnChangedInputField);
}

void PopupBoxStakingNemonic::OnStart() {
    txDesc->SetText(Tr(Str::StakingSummary, param->periodDay, param->tokenCount) + "\n" + Tr(Str::WalletKeyPrompt));
    OnChangedInputField();
    PlayFabManager::Ins().OnTokenStakingAck.Subscribe(this, &PopupBoxStakingNemonic::OnStakingAnswer);
}

bool PopupBoxStakingNemonic::IsInputCheck() const {
    return WalletKeyForm::IsAcceptable(inputFieldMnemonic->GetText(), inputFieldPrivateKey->GetText());
}

void PopupBoxStakingNemonic::OnChangedInputField() {
    btConfirm->SetInteractable(IsInputCheck());
    txBtConfirm->EditStyle().outlineColor = IsInputCheck() ? colorBlue : colorGray;
    txBtConfirm->SetText(Str::Yes);
}

void PopupBoxStakingNemonic::OnClickConfirm() {
    if (!IsInputCheck()) return;
    PlayFabManager::Ins().TokenStakingReq(inputFieldPrivateKey->GetText(), inputFieldMnemonic->GetText(),
                                          param->tokenCount, param->periodDay, UserManager::Ins().VemoTokenCount,
                                          EStakingType::TokenIn);
    Dialogs::SetLoading(objPopupBoxLoading, true);
}

void PopupBoxStakingNemonic::OnStakingAnswer(bool success) {
    Dialogs::Dismiss(objPopupBoxLoading);
    if (success) CloseSelf();
}
