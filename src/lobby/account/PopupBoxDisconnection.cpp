/*
 * Asks for a random code before a wallet is unlinked or an account deleted. OnStart draws the code
 * and picks the texts by the type in `param`, and the confirm button branches on the same type.
 * Both requests are sent only after CheckCode has accepted the input.
 */
#include "lobby/account/PopupBoxDisconnection.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"
#include "strings/Settings.h"

namespace {

// Without O and 0, which look alike.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
constexpr int kCodeLength = 6;

}  // namespace

void PopupBoxDisconnection::Build() {
    ui::Dialog(
        *this, title,
        {
            ui::Body(txDesc).FontSize(34).Width(800).MinSize(0, 100),
            ui::DarkPanel(
                {ui::Row({ui::Icon("UI/Icon/Key", 84), ui::Label(txRandom).Color(Palette::Gold).FontSize(76)})})
                .Width(560),
            ui::InputField(IpRandom, Str::DisconnectionCodeHint).Width(560),
            ui::Row(
                {
                    ui::Button(Str::No).Muted().Name("btCancel").OnClick(this, &PopupBoxDisconnection::OnClickClose),
                    ui::Button(Str::Yes)
                        .Tone(Tone::Red)
                        .Name("btConfirm")
                        .OnClick(this, &PopupBoxDisconnection::OnClickInputTextConfirm),
                })
                .Gap(36),
        })
        .Tone(Tone::Red)
        .OnClose(this, &PopupBoxDisconnection::OnClickClose);
}

void PopupBoxDisconnection::OnStart() {
    // The code is drawn once and stays the same while the popup is open, so a player who mistypes
    // can try again with the code on show.
    for (int i = 0; i < kCodeLength; ++i) resultString += kAlphabet[Random::Range(0, Count(kAlphabet))];
    txRandom->SetText(resultString);
    txDesc->SetText(param->desc);
    // Every type other than the wallet gets the title for deleting the account.
    const bool unlinks = param->disconnectionType == EDisconnectionType::DisconnectWallet;
    title->SetText(unlinks ? Str::DisconnectionUnlinkTitle : Str::SettingsDeleteAccount);
}

void PopupBoxDisconnection::OnClickInputTextConfirm() {
    if (param->disconnectionType == EDisconnectionType::DisconnectWallet) return DisconnectionWallet();
    // An e-mail account proves itself by signing in again instead.
    if (param->disconnectionType == EDisconnectionType::DisconnectFirebase || !CheckCode()) return;
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().DeleteAccountReq();
}

void PopupBoxDisconnection::DisconnectionWallet() {
    const UserManager& user = UserManager::Ins();
    // The link is tested before the code: without a linked wallet nothing happens, not even a
    // notice about a wrong code.
    if (!user.IsWalletLinked() || !CheckCode()) return;
    PlayFabManager::Ins().ResetUserAccount(user.userPlayerID);
    CloseSelf();
}

bool PopupBoxDisconnection::CheckCode() const {
    // The comparison is exact, and the code holds capitals and digits only: "ab12cd" does not
    // match "AB12CD".
    const bool matches = IpRandom->GetText() == resultString;
    if (!matches) Dialogs::Notice(Str::WrongConfirmationCode);
    return matches;
}
