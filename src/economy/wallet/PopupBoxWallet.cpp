#include "economy/wallet/PopupBoxWallet.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "economy/wallet/PopupBoxWalletBan.h"
#include "platform/text/Markup.h"
#include "strings/Wallet.h"

void PopupBoxWallet::Build() {
    ui::Dialog(*this, Str::WalletRegisterTitle,
               {
                   ui::Body(Str::WalletRegisterPrompt).FontSize(34).Width(820),
                   ui::Row({ui::Icon("UI/Icon/Wallet", 72), ui::InputField(inputFieldAccountID, "0.0.000000").Grow()})
                       .Gap(16)
                       .Width(820),
                   ui::Row({
                               ui::Button(Str::WalletGuidesTitle)
                                   .Name("btAccountLinkList")
                                   .Tone(Tone::Blue)
                                   .Icon("UI/Icon/Book")
                                   .OnClick(this, &PopupBoxWallet::OnClickAccountLinkList),
                               ui::Button(Str::WalletRegisterTitle)
                                   .Name("btInputOk")
                                   .Icon("UI/Icon/Link")
                                   .OnClick(this, &PopupBoxWallet::OnClickInputOk),
                           })
                       .Gap(36),
               })
        .OnClose(this, &PopupBoxWallet::OnClickClose);
}

void PopupBoxWallet::OnStart() {
    inputFieldAccountID->SetText("");
    PlayFabManager::Ins().OnRegisterAccountIdAck.Subscribe(this, &PopupBoxWallet::OnRegistered);
    // The ban notice is the registration's answer too, and this screen must not go on waiting.
    PopupBoxWalletBan::OnShown().Subscribe(this, [this] { Dialogs::Dismiss(objpopupBoxLoading); });
}

std::string PopupBoxWallet::FormatProblem(const std::string& accountId) {
    if (accountId.find(' ') != std::string::npos) return "Please remove the blank.";
    if (std::ranges::count(accountId, '.') != 2) return "Invalid AccountID format. \nget accoutid : " + accountId;
    return {};
}

void PopupBoxWallet::OnClickInputOk() {
    const std::string id = inputFieldAccountID->GetText();
    // What the player typed is shown as typed, never read as markup.
    if (const std::string problem = FormatProblem(id); !problem.empty()) {
        Dialogs::Notice(Markup::Escape(problem));
        return;
    }
    yesnoParam.Clear();
    const auto question = Dialogs::Question(
        Format("<size=44>{0}</size>\n\n<color=#E3403C>{1}</color>", Markup::Escape(id), Tr(Str::WalletLinkConfirm)));
    yesnoParam.Add(question->subjectYes.Subscribe(this, [this, id] { Register(id); }));
    yesnoParam.Add(question->subjectNo.Subscribe(this, [this] { yesnoParam.Clear(); }));
}

void PopupBoxWallet::Register(const std::string& accountId) {
    yesnoParam.Clear();
    Dialogs::SetLoading(objpopupBoxLoading, true);
    PlayFabManager::Ins().RegisterAccountIdReq(accountId);
}

void PopupBoxWallet::OnRegistered(bool success) {
    Dialogs::Dismiss(objpopupBoxLoading);
    if (success) CloseSelf();
}

void PopupBoxWallet::OnClickAccountLinkList() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxWalletTokenLink, MakeParam(PopupCanvasType::Popup_Top, true));
}
