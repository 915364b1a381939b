#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"

namespace local {

struct WalletAccount {
    std::string id;
    std::string key;
    std::string mnemonic;
    RECORD(WalletAccount, id, key, mnemonic)
};

// The wallet app's accounts, in a file that only its owner can read. There is always at least one.
class Keyring {
public:
    explicit Keyring(const std::string& folder);

    const WalletAccount& Selected() const { return contents_.accounts.at(contents_.selected); }
    bool HasSeveral() const { return contents_.accounts.size() > 1; }
    void SelectNext();
    // The new account becomes the selected one.
    void AddAccount();

private:
    struct Contents {
        std::vector<WalletAccount> accounts;
        int selected = 0;
        RECORD(Contents, accounts, selected)
    };

    void Select(int index);

    std::string path_;
    Contents contents_;
};

}  // namespace local
