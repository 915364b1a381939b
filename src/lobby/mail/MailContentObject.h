#pragma once

#include <functional>

#include "platform/services/ItemInstance.h"
#include "platform/ui/Node.h"

class UIItemObject;

// One use of a mail item: its name from the shop table, its dates, its contents and the claim button. A wallet
// change and a dividend take roads of their own before they are claimed.
class MailContentObject : public Component {
public:
    void Build();
    void InitData(const ItemInstance& item);
    void OnReciveMail();

private:
    void OnClickDisconnectWallet();
    void OnClickGetdividendNFT();
    void AddContent(const std::function<void(UIItemObject&)>& fill);

    std::optional<ItemInstance> containerInfo;
    WIDGET(Image, imgMailIcon);
    WIDGET(Label, txTitle);
    WIDGET(Label, txDatePeriod);
    WIDGET(Label, txDateRecive);
    WIDGET(GameObject, transItemListContent);
    WIDGET(Button, btReceive);
};
