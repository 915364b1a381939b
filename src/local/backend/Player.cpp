/*
 * Keeps one account's balances, items and user data in three SQLite tables and reads them again on
 * each call, so no method can hold a stale copy. Balances change through Earn and Spend, which
 * check the amount before SetBalance writes it. Item reads go through Items, which hides expired
 * rows and rows without a catalog entry, and Grant and Consume work from that filtered view. What
 * the player may not do ends in a thrown refusal, which relies on the whole request being undone.
 */
#include "local/backend/Player.h"

#include <limits>

#include "local/backend/Functions.h"
#include "local/backend/ServerCode.h"
#include "platform/base/Lists.h"

namespace local {
namespace {

// Balances and uses are returned as int, so larger sums are held against this limit before they
// are written.
constexpr int kLargestAmount = std::numeric_limits<int>::max();

// One row of `items`. The column names differ from the field names, so the SELECT in Items has to
// list the columns in the order of these fields.
struct StoredItem {
    int64_t instance = 0;
    std::string itemId;
    std::optional<int> uses;
    DateTime grantedAt;
    std::optional<DateTime> expiresAt;
    RECORD(StoredItem, instance, itemId, uses, grantedAt, expiresAt)
};

// Currencies without a text of their own share the general shortage code.
const ServerCode& ShortageOf(ECurrency currency) {
    switch (currency) {
        case ECurrency::OR: return kNotEnoughDarazadezu;
        case ECurrency::SA: return kNotEnoughSapphires;
        case ECurrency::SS: return kNotEnoughSlimeStones;
        default: return kNotEnoughFunds;
    }
}

}  // namespace

// An unknown id throws a plain runtime_error and not a `Refusal`, so it carries no server code.
// The reference points into the table's rows and is valid only as long as they are.
const Catalog& CatalogRow(TitleData& tables, std::string_view itemId) {
    const Catalog* row = FindBy(tables.Rows<Catalog>(), &Catalog::ItemId, itemId);
    if (!row) throw std::runtime_error("the catalog lacks " + std::string(itemId));
    return *row;
}

// UNIQUE (player, item) gives a player at most one row per item, which the upsert in Grant depends
// on. A null `uses` means that the item has no count, and a null `expires_at` that it never
// expires.
void Player::AddTables(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS balances (
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            currency INTEGER NOT NULL,
            amount INTEGER NOT NULL CHECK (amount >= 0),
            PRIMARY KEY (player, currency)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS items (
            instance INTEGER PRIMARY KEY,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            item TEXT NOT NULL,
            uses INTEGER,
            granted_at INTEGER NOT NULL,
            expires_at INTEGER,
            UNIQUE (player, item));
        CREATE TABLE IF NOT EXISTS user_data (
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            key TEXT NOT NULL,
            value TEXT NOT NULL,
            PRIMARY KEY (player, key)))");
}

// A currency that was never written has no row and reads as zero.
int Player::Balance(ECurrency currency) const {
    return context_.db.First<int>("SELECT amount FROM balances WHERE player = ? AND currency = ?", id_, currency)
        .value_or(0);
}

// Lists each currency of the enum under its name, also those at zero, with one query per currency.
std::map<std::string, int> Player::Balances() const {
    std::map<std::string, int> balances;
    for (const EnumMember& currency : EnumMembers<ECurrency>()) {
        balances[currency.name] = Balance(ECurrency(currency.value));
    }
    return balances;
}

// The room left is found by subtraction, which cannot overflow since a balance is never negative:
// at 2,000,000,000 held, up to 147,483,647 more is accepted and one above that is refused as a
// full balance.
int Player::Earn(ECurrency currency, int64_t amount) {
    const int balance = Balance(currency);
    Require(amount >= 0, kBadCount);
    Require(amount <= kLargestAmount - balance, kBalanceFull);
    return SetBalance(currency, balance + amount);
}

// The negative check comes first, because a negative amount would pass the comparison with the
// balance and raise it. Spending exactly the whole balance is allowed and leaves zero.
int Player::Spend(ECurrency currency, int64_t amount) {
    const int balance = Balance(currency);
    Require(amount >= 0, kBadCount);
    Require(amount <= balance, ShortageOf(currency));
    return SetBalance(currency, balance - amount);
}

int Player::SetBalance(ECurrency currency, int64_t amount) {
    context_.db.Execute("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", id_, currency, amount);
    return int(amount);
}

// An item whose expiry equals the current time is already left out. Expired rows are only hidden
// here, not deleted.
std::vector<ItemInstance> Player::Items() const {
    std::vector<ItemInstance> items;
    for (const StoredItem& stored : context_.db.All<StoredItem>(
             R"(SELECT instance, item, uses, granted_at, expires_at FROM items
                WHERE player = ? AND (expires_at IS NULL OR expires_at > ?) ORDER BY instance)",
             id_, context_.now)) {
        // An item that has left the catalog stays stored, in case it comes back.
        const Catalog* row = FindBy(context_.tables.Rows<Catalog>(), &Catalog::ItemId, stored.itemId);
        if (!row) continue;
        items.push_back({stored.itemId, std::to_string(stored.instance), row->ItemClass, row->DisplayName, stored.uses,
                         stored.grantedAt, stored.expiresAt});
    }
    return items;
}

// Nothing for an item that is not owned, has expired or is missing from the catalog; callers
// cannot tell these apart.
std::optional<ItemInstance> Player::Item(std::string_view itemId) const {
    const std::vector<ItemInstance> items = Items();
    const ItemInstance* item = FindBy(items, &ItemInstance::ItemId, itemId);
    return item ? std::optional(*item) : std::nullopt;
}

// Zero also for an owned item that has no use count, so this does not tell whether the item is
// owned.
int Player::Uses(std::string_view itemId) const {
    return Item(itemId).value_or(ItemInstance()).RemainingUses.value_or(0);
}

bool Player::OwnsItemNumbered(int number) const {
    return std::ranges::any_of(
        Items(), [&](const ItemInstance& item) { return Contains(item.DisplayName, std::to_string(number)); });
}

// Adds to the row of the item that this one stacks on, or to its own row when it stacks on none.
// With 4 uses held, an item of 5 uses granted 3 times gives 4 + 5 * 3 = 19.
void Player::Grant(std::string_view itemId, int count) {
    Require(count > 0, kBadCount);
    const Catalog& row = CatalogRow(context_.tables, itemId);
    const std::string& stack = row.StacksOn.empty() ? row.ItemId : row.StacksOn;
    const ItemInstance held = Item(stack).value_or(ItemInstance());

    // An expired row is not seen by Item, so `held` is then empty: uses and expiry start afresh
    // and the upsert overwrites the old row.
    std::optional<int64_t> uses = held.RemainingUses;
    if (row.Uses > 0) uses = uses.value_or(0) + int64_t(row.Uses) * count;
    // An empty `uses` compares as less than any number, so an item without a count passes.
    Require(uses <= kLargestAmount, kBalanceFull);
    std::optional<DateTime> expiry = held.Expiration;
    // Time is added to what is left: 30 days granted twice to an item with 10 days to go makes it
    // expire 70 days from now. An item that adds no days keeps the expiry held.
    if (row.Days > 0) expiry = expiry.value_or(context_.now).AddDays(double(row.Days) * count);

    // On a conflict the row keeps its instance number, and with it its place in the order of
    // Items, while the grant time moves to now.
    context_.db.Execute(R"(INSERT INTO items (player, item, uses, granted_at, expires_at) VALUES (?1, ?2, ?3, ?4, ?5)
                           ON CONFLICT DO UPDATE SET uses = ?3, granted_at = ?4, expires_at = ?5)",
                        id_, stack, uses, context_.now, expiry);
}

// Grants one by one, so an item that is listed twice is added twice. A refusal midway leaves the
// earlier grants to be undone with the request.
void Player::GrantContents(const ItemContainer& contents) {
    for (const std::string& itemId : contents.ItemContents) Grant(itemId);
    for (const auto& [code, amount] : contents.VirtualCurrencyContents)
        Earn(ParseEnum<ECurrency>(code).value(), amount);
}

// An item without a use count is treated as having one use, so consuming it removes it. From 3
// uses the row goes to 2; from 1 it is deleted and the returned copy shows 0.
ItemInstance Player::Consume(std::string_view itemId) {
    std::optional<ItemInstance> item = Item(itemId);
    Require(item.has_value(), kNotOwned);
    item->RemainingUses = item->RemainingUses.value_or(1) - 1;
    if (item->RemainingUses > 0) {
        context_.db.Execute("UPDATE items SET uses = uses - 1 WHERE player = ? AND item = ?", id_, item->ItemId);
    } else {
        context_.db.Execute("DELETE FROM items WHERE player = ? AND item = ?", id_, item->ItemId);
    }
    return *item;
}

// With a maximum of 5 and 2 held, it grants 3. Grant multiplies that count by the uses in the
// ticket's catalog row, so the maximum is met exactly only when that row gives one use. Without a
// constants row nothing is refilled.
void Player::RefillTickets() {
    const std::vector<ConstValue>& constants = context_.tables.Rows<ConstValue>();
    const int held = Uses(TicketItemId());
    // Holding the maximum or more must stop here, since Grant refuses a count of zero or less.
    if (!constants.empty() && held < constants[0].TicketMaxCount) {
        Grant(TicketItemId(), constants[0].TicketMaxCount - held);
    }
}

// Nothing means that the key was never stored, which differs from a stored empty text.
std::optional<std::string> Player::DataText(std::string_view key) const {
    return context_.db.First<std::string>("SELECT value FROM user_data WHERE player = ? AND key = ?", id_,
                                          std::string(key));
}

void Player::SetDataText(std::string_view key, std::string_view text) {
    context_.db.Execute("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", id_, std::string(key), std::string(text));
}

std::vector<std::string> Player::DataKeys() const {
    return context_.db.All<std::string>("SELECT key FROM user_data WHERE player = ?", id_);
}

// The display name doubles as the wallet link: as long as it equals the account's entity, no
// wallet is linked.
std::optional<std::string> Player::Wallet() const {
    return context_.db.First<std::string>("SELECT display_name FROM accounts WHERE id = ? AND display_name <> entity",
                                          id_);
}

std::string Player::RequireWallet() const {
    const std::optional<std::string> wallet = Wallet();
    Require(wallet.has_value(), kNoWallet);
    return *wallet;
}

}  // namespace local
