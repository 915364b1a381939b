/*
 * Shows three account values in rows of one shape, each with a copy button. Build creates the rows
 * and fills the label references, and OnStart then writes the values from UserManager into them. A
 * click passes the row's type to OnClickCopy, which puts the matching value on the clipboard and
 * confirms it with a toast.
 */
#include "lobby/account/PopupBoxAccountInfo.h"

#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/system/Application.h"
#include "strings/Settings.h"

namespace {

constexpr int kToastSeconds = 2;

void Copy(const std::string& text) {
    Application::SetClipboard(text);
    Dialogs::Toast(Str::CopiedToClipboard, kToastSeconds);
}

}  // namespace

void PopupBoxAccountInfo::Build() {
    const ui::Node mascot = ui::Icon("UI/Title/Mascot", 230).Origin(Anchor::Bottom);
    Motion::Squish(*mascot.object);
    const ui::Node rows = ui::Column({
        BuildRow(AccountCopyType::NickName, "UI/Icon/Crown", Str::AccountInfoNickname, txNickName),
        BuildRow(AccountCopyType::MemberID, "UI/Icon/Key", Str::AccountInfoMemberId, txMemberID),
        BuildRow(AccountCopyType::WalletAdress, "UI/Icon/Wallet", Str::AccountInfoWallet, txWalletAdress),
    });
    ui::Dialog(*this, Str::AccountInfoTitle,
               {ui::Row({ui::Card(Tone::Green, {mascot}, {}).Width(290).FillY(), rows.Gap(12).Width(690)}).Gap(24)})
        .OnClose(this, &PopupBoxAccountInfo::OnClickClose);
}

// `value` is the member that receives the new label, so each row needs a different one; `type`
// decides what its button copies.
ui::Node PopupBoxAccountInfo::BuildRow(AccountCopyType type, Sprite icon, StringId name, ui::Slot<Label> value) {
    const ui::Node content = ui::Row({
        ui::Icon(icon, 72),
        ui::Column({ui::Label(name).Muted().Left().FillX(), ui::Label(value).Left().FillX()}).Gap(0).Grow(),
        ui::IconButton("UI/Icon/Copy", 88).Name("btCopy").OnClick(this, [type] { OnClickCopy(type); }),
    });
    return ui::Tile({content.Fill()}).FillX().Height(140);
}

void PopupBoxAccountInfo::OnStart() {
    const UserManager& user = UserManager::Ins();
    txNickName->SetPlainText(user.userNickName());
    txMemberID->SetPlainText(user.userNumber);
    // A dash stands for a wallet that is not linked.
    txWalletAdress->SetPlainText(user.IsWalletLinked() ? user.walletAccountID : "-");
}

void PopupBoxAccountInfo::OnClickCopy(AccountCopyType type) {
    // The value is read from UserManager again and not from the label, so a change made since the
    // popup opened is copied too.
    const UserManager& user = UserManager::Ins();
    switch (type) {
        case AccountCopyType::NickName: return Copy(user.userNickName());
        case AccountCopyType::MemberID: return Copy(user.userNumber);
        case AccountCopyType::WalletAdress: return Copy(user.walletAccountID);
    }
}
