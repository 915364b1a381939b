#pragma once

#include <functional>
#include <string>

#include "platform/ui/Kit.h"

namespace local {

// The face of every identity provider: a few local accounts to choose from.
class AccountChooser : public Component {
public:
    // Gets the account's name, or "" when the player cancels.
    using Callback = std::function<void(const std::string& account)>;

    AccountChooser(std::string provider, Callback onChosen);
    void Build();

private:
    void Choose(const std::string& account);

    std::string provider_;
    Callback onChosen_;
};

}  // namespace local
