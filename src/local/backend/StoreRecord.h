#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local/backend/Context.h"

namespace local {

struct StoreReceipt {
    std::string playerId;
    std::string productId;
    DateTime paid;
    RECORD(StoreReceipt, playerId, productId, paid)
};

struct StorePayment {
    std::string receipt;
    std::string productId;
    RECORD(StorePayment, receipt, productId)
};

// The stand-in for the app store's own record of payments: a receipt for each one that was completed, made out to the
// player and the product that the game named. The backend looks receipts up here, as a hosted backend asks the store
// to validate one, and keeps its own list of the receipts that it has honoured. A payment stays unconfirmed until the
// game confirms that it has delivered it, and the store hands the unconfirmed ones to the game again. A player's
// receipts go with the account.
class StoreRecord {
public:
    static void AddTables(Functions& functions);

    explicit StoreRecord(const Context& context) : context_(context) {}

    // The receipt's text, which the store hands to the game; none for a player whom the backend does not know.
    std::optional<std::string> Issue(const std::string& playerId, const std::string& productId);
    std::optional<StoreReceipt> Find(const std::string& receipt) const;
    // The store's side, for the game: the payments of this player that await the game's confirmation, oldest first.
    std::vector<StorePayment> Unconfirmed(const std::string& playerId) const;
    void Confirm(const std::string& receipt);

    // The backend's side: false when the receipt has been honoured before.
    bool Redeem(const std::string& receipt, const std::string& playerId);

private:
    Context context_;
};

}  // namespace local
