#pragma once

#include <string>

#include "platform/ui/Kit.h"

namespace local {

// A verification mail. It waits at the edge of the screen and leaves the game usable.
class InboxCard : public Component {
public:
    explicit InboxCard(std::string address) : address_(std::move(address)) {}

    void Build();

    // The player has followed the mail's link.
    Subject<> onVerify;

private:
    void OnClickVerify();

    WIDGET(Label, txAddress);
    WIDGET(Button, btVerify);
    std::string address_;
};

}  // namespace local
