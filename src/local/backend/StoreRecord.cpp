/*
 * Records completed payments in one table and honoured receipts in another. A receipt starts in
 * Issue as unconfirmed, is listed by Unconfirmed until Confirm marks it, and is honoured at most
 * once through Redeem. Confirming and redeeming do not touch each other's table, so neither
 * implies the other.
 */
#include "local/backend/StoreRecord.h"

#include "local/backend/Functions.h"
#include "platform/base/Uuid.h"

namespace local {

void StoreRecord::AddTables(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS store_receipts (
            receipt TEXT PRIMARY KEY,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            product TEXT NOT NULL,
            paid INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS redeemed_receipts (
            receipt TEXT PRIMARY KEY,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE))");
    // A payment made before the store kept track of deliveries counts as delivered.
    functions.AddSeed("store receipts wait for the game's confirmation", [](Context& title) {
        // The default covers only rows that exist already; Issue writes 0 itself. Its INSERT names
        // no columns, so `confirmed` has to stay the last one.
        title.db.ExecuteScript("ALTER TABLE store_receipts ADD COLUMN confirmed INTEGER NOT NULL DEFAULT 1");
    });
}

// Selecting from `accounts` makes the insert depend on the player: an unknown id matches no
// account, no row is written, and the count of 0 becomes an empty result.
std::optional<std::string> StoreRecord::Issue(const std::string& playerId, const std::string& productId) {
    const std::string receipt = NewUuid();
    if (context_.db.Execute("INSERT INTO store_receipts SELECT ?, id, ?, ?, 0 FROM accounts WHERE id = ?", receipt,
                            productId, context_.now, playerId) == 0) {
        return std::nullopt;
    }
    return receipt;
}

std::optional<StoreReceipt> StoreRecord::Find(const std::string& receipt) const {
    return context_.db.First<StoreReceipt>("SELECT player, product, paid FROM store_receipts WHERE receipt = ?",
                                           receipt);
}

// Payments made at the same moment are told apart by rowid, the order of insertion.
std::vector<StorePayment> StoreRecord::Unconfirmed(const std::string& playerId) const {
    return context_.db.All<StorePayment>(
        "SELECT receipt, product FROM store_receipts WHERE player = ? AND confirmed = 0 ORDER BY paid, rowid",
        playerId);
}

// Repeating this, or passing an unknown receipt, changes nothing and raises no error.
void StoreRecord::Confirm(const std::string& receipt) {
    context_.db.Execute("UPDATE store_receipts SET confirmed = 1 WHERE receipt = ?", receipt);
}

// Checks and marks in one statement. The receipt alone is the key, so the first call inserts a row
// and gives true, and a later one gives false even for another player.
bool StoreRecord::Redeem(const std::string& receipt, const std::string& playerId) {
    return context_.db.Execute("INSERT OR IGNORE INTO redeemed_receipts VALUES (?, ?)", receipt, playerId) > 0;
}

}  // namespace local
