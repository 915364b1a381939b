/*
 * Keeps accounts, their sign-ins, bans and paid wallet changes in the title's database. A sign-in
 * key is hashed and looked up in the identities table, which leads to a player id; Admit then
 * checks that the account exists and is not banned. An unknown key may create an account, which is
 * linked to the key before it is admitted. Refusals leave as a thrown PlayFabError, so code after
 * a Reject does not run. The other tables refer to accounts and lose their rows with it.
 */
#include "local/backend/Accounts.h"

#include "local/Secrets.h"
#include "local/backend/Functions.h"
#include "local/backend/Player.h"
#include "records/Mail.h"

namespace local {
namespace {

// Gives an id of 16 hexadecimal digits.
constexpr int kIdBytes = 8;

struct WelcomeGrant : ItemContainer {
    RECORD(WelcomeGrant, ItemContents, VirtualCurrencyContents)
};

struct StoredBan {
    std::string reason;
    DateTime until;
    RECORD(StoredBan, reason, until)
};

// The kind is part of the salt, so the same key under two kinds gives two identities: for Google
// the hashed text begins with "10:identity 1:". The salt has to be the same for each player, since
// the row is found by the hash alone. An empty key is refused, or all who send one would share an
// account.
std::string HashOf(IdentityKind kind, const std::string& key) {
    if (key.empty()) Reject(BackendErrorCode::InvalidParams, "The sign-in key is empty.");
    return HashKey("identity " + std::to_string(int(kind)), key);
}

// In capitals, which a player can read out to support.
std::string NewId() {
    std::string id = RandomHex(kIdBytes);
    for (char& digit : id) digit = char(std::toupper(digit));
    return id;
}

}  // namespace

void Reject(BackendErrorCode code, std::string message, Json details) {
    throw PlayFabError{code, std::move(message), std::move(details)};
}

void Accounts::AddTables(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id TEXT PRIMARY KEY,
            entity TEXT NOT NULL,
            display_name TEXT UNIQUE) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS identities (
            key_hash TEXT PRIMARY KEY,
            kind INTEGER NOT NULL,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS identities_by_player ON identities (player);
        CREATE TABLE IF NOT EXISTS bans (
            player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            reason TEXT NOT NULL,
            until INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS wallet_changes (
            player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            paid INTEGER NOT NULL))");
}

Account Accounts::Admit(const std::string& playerId) const {
    const auto account =
        context_.db.First<Account>("SELECT id, entity, display_name FROM accounts WHERE id = ?", playerId);
    if (!account) Reject(BackendErrorCode::AccountNotFound, "This account no longer exists.");
    // A ban whose end has come no longer matches, even in the very millisecond of its end, so it
    // lapses without its row being removed.
    if (const auto ban = context_.db.First<StoredBan>("SELECT reason, until FROM bans WHERE player = ? AND until > ?",
                                                      playerId, context_.now)) {
        // The reason is the key of the details object, and its value is a list with the end of the
        // ban.
        Reject(BackendErrorCode::AccountBanned, "This account is banned.",
               Json().Set(ban->reason, Json::Array{ban->until.ToIso()}));
    }
    return *account;
}

Account Accounts::SignIn(IdentityKind kind, const std::string& key, bool mayCreate) {
    if (const auto holder = HolderOf(kind, key)) return Admit(*holder);
    if (!mayCreate) Reject(BackendErrorCode::AccountNotFound, "No account has this sign-in.");
    const std::string playerId = Create();
    // No force is needed, because HolderOf has just found no holder for this key in the same
    // transaction.
    Link(playerId, kind, key, false);
    return Admit(playerId);
}

// A key that is free or already this player's is simply written. One held by another player is
// refused without force; with force it moves, provided that Admit accepts the present holder.
void Accounts::Link(const std::string& playerId, IdentityKind kind, const std::string& key, bool force) {
    const std::optional<std::string> holder = HolderOf(kind, key);
    if (holder && holder != playerId) {
        if (!force) {
            Reject(kind == IdentityKind::Custom ? BackendErrorCode::LinkedIdentifierAlreadyClaimed
                                                : BackendErrorCode::LinkedAccountAlreadyClaimed,
                   "This sign-in is linked to another account.");
        }
        // Otherwise a take-over would lift the ban from the identity.
        Admit(*holder);
    }
    // key_hash is the primary key, so the new row replaces the old holder's and an identity leads
    // to one player at a time. A player may still have several identities, even of one kind.
    context_.db.Execute("INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", HashOf(kind, key), kind, playerId);
}

bool Accounts::HasIdentity(const std::string& playerId, IdentityKind kind) const {
    return context_.db.First<bool>("SELECT 1 FROM identities WHERE player = ? AND kind = ?", playerId, kind)
        .has_value();
}

void Accounts::SetDisplayName(const std::string& playerId, const std::string& name) {
    // The UNIQUE column decides, with no separate check beforehand: on a clash OR IGNORE skips the
    // row and the count is 0. Setting one's own name again counts as 1 and passes. The account
    // must exist, since an unknown id also gives 0 and the same error.
    if (context_.db.Execute("UPDATE OR IGNORE accounts SET display_name = ? WHERE id = ?", name, playerId) == 0) {
        Reject(BackendErrorCode::NameNotAvailable, "Another account has this name.");
    }
}

bool Accounts::IsNameTaken(const std::string& playerId, const std::string& name) const {
    return context_.db.First<bool>("SELECT 1 FROM accounts WHERE display_name = ? AND id <> ?", name, playerId)
        .has_value();
}

// Moves the payment from the mail into a counter that ClaimWalletChange counts down. Two paid
// changes leave paid at 2; two claims bring it to 0 and remove the row, and a third claim returns
// false.
bool Accounts::PayWalletChange(const std::string& playerId) {
    Player player(context_, playerId);
    if (player.Uses(kWalletChangeMailId) < 1) return false;
    player.Consume(kWalletChangeMailId);
    // The first payment inserts a row with 1, and later ones add to it.
    context_.db.Execute("INSERT INTO wallet_changes VALUES (?, 1) ON CONFLICT DO UPDATE SET paid = paid + 1", playerId);
    return true;
}

bool Accounts::ClaimWalletChange(const std::string& playerId) {
    const int paid = context_.db.First<int>("SELECT paid FROM wallet_changes WHERE player = ?", playerId).value_or(0);
    if (paid <= 0) return false;
    context_.db.Execute("UPDATE wallet_changes SET paid = paid - 1 WHERE player = ?", playerId);
    // Only a row that has been counted down to 0 goes; one with payments still to be claimed
    // stays.
    context_.db.Execute("DELETE FROM wallet_changes WHERE player = ? AND paid <= 0", playerId);
    return true;
}

// A player has one ban at most: a new one replaces the old, even if it ends sooner.
void Accounts::Ban(const std::string& playerId, const std::string& reason, DateTime until) {
    context_.db.Execute("INSERT OR REPLACE INTO bans VALUES (?, ?, ?)", playerId, reason, until);
}

// Relies on the ON DELETE CASCADE of the tables that refer to accounts, so a new table with player
// rows needs the same clause.
void Accounts::Delete(const std::string& playerId) {
    context_.db.Execute("DELETE FROM accounts WHERE id = ?", playerId);
}

std::optional<std::string> Accounts::HolderOf(IdentityKind kind, const std::string& key) const {
    return context_.db.First<std::string>("SELECT player FROM identities WHERE key_hash = ?", HashOf(kind, key));
}

// The display name stays NULL, which UNIQUE allows for any number of accounts.
std::string Accounts::Create() {
    Player player(context_, NewId());
    context_.db.Execute("INSERT INTO accounts (id, entity) VALUES (?, ?)", player.Id(), NewId());
    PUserInfo info;
    // Marks today as already started, so Call::StartDay does not refill the tickets or emit
    // DayStarted again on the day the account is made.
    info.initTime.SetData(context_.now);
    player.SetUserInfo(info);
    player.RefillTickets();
    for (const WelcomeGrant& grant : context_.tables.Rows<WelcomeGrant>()) player.GrantContents(grant);
    return player.Id();
}

}  // namespace local
