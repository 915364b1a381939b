#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "local/backend/Catalog.h"
#include "local/backend/Context.h"
#include "platform/services/ItemInstance.h"
#include "records/Account.h"
#include "records/Inventory.h"

namespace local {

// One account's currencies, items and user data. What cannot be done is refused with a fitting server code.
class Player {
public:
    static void AddTables(Functions& functions);

    Player(const Context& context, std::string id) : context_(context), id_(std::move(id)) {}

    const std::string& Id() const { return id_; }

    int Balance(ECurrency currency) const;
    std::map<std::string, int> Balances() const;
    // Both return the new balance, and refuse a negative amount.
    int Earn(ECurrency currency, int64_t amount);
    int Spend(ECurrency currency, int64_t amount);

    // Oldest first. An item that has expired or is used up is gone.
    std::vector<ItemInstance> Items() const;
    std::optional<ItemInstance> Item(std::string_view itemId) const;
    int Uses(std::string_view itemId) const;
    // Boosts and maps carry their number in their display name.
    bool OwnsItemNumbered(int number) const;
    // Adds the catalog item as it is; a bundle waits in the mailbox.
    void Grant(std::string_view itemId, int count = 1);
    void GrantContents(const ItemContainer& contents);
    // Takes one use and gives the item as it is afterwards, also when none is left.
    ItemInstance Consume(std::string_view itemId);
    // Up to the maximum; tickets beyond it stay.
    void RefillTickets();

    // User data, which the client can read. A missing value reads as a new record.
    template <class T>
    T Data(std::string_view key) const {
        return FromJsonText<T>(DataText(key).value_or("null"));
    }
    template <class T>
    void SetData(std::string_view key, const T& value) {
        SetDataText(key, ToJsonText(value));
    }
    std::optional<std::string> DataText(std::string_view key) const;
    void SetDataText(std::string_view key, std::string_view text);
    std::vector<std::string> DataKeys() const;

    PUserInfo UserInfo() const { return Data<PUserInfo>("UserInfo"); }
    void SetUserInfo(const PUserInfo& info) { SetData("UserInfo", info); }

    // The account id of the linked wallet.
    std::optional<std::string> Wallet() const;
    // The same, but refuses when there is none.
    std::string RequireWallet() const;

private:
    int SetBalance(ECurrency currency, int64_t amount);

    Context context_;
    std::string id_;
};

// The catalog's row. Throws for an unknown id.
const Catalog& CatalogRow(TitleData& tables, std::string_view itemId);

}  // namespace local
