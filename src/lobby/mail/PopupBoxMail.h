#pragma once

#include "core/list/ListView.h"
#include "core/popup/PopupBoxBase.h"
#include "lobby/mail/MailContentObject.h"

struct MailListScrollView : ListView<ItemInstance, MailContentObject> {
    MailListScrollView();
};

// The mailbox: one row for each remaining use of the player's mail items. The list is rebuilt after every inventory
// read, which follows every claim.
class PopupBoxMail : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void _OnMailListCheck();

private:
    void OnInventoryAnswer(bool success);
    void OnClaimAnswer(bool success);
    void OnClickClose() { CloseSelf(); }

    std::vector<ItemInstance> containList;
    Ref<MailListScrollView> mailListScrollView;
};
