#pragma once

#include "core/popup/PopupBoxBase.h"

// The player's nickname, member id and wallet id, each with a button that copies it.
class PopupBoxAccountInfo : public PopupBoxBase {
public:
    enum class AccountCopyType { NickName = 1, MemberID, WalletAdress };

    void Build() override;
    void OnStart() override;

    // A value that is no member of the enum does nothing.
    static void OnClickCopy(AccountCopyType type);

private:
    ui::Node BuildRow(AccountCopyType type, Sprite icon, StringId name, ui::Slot<Label> value);
    void OnClickClose() { CloseSelf(); }

    WIDGET(Label, txNickName);
    WIDGET(Label, txMemberID);
    WIDGET(Label, txWalletAdress);
};
