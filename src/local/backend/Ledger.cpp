/*
 * Keeps wallets, their practice tokens, NFT owners, attach approvals and wallet bans in tables of
 * the title's database. AddTables registers the schema, which has to be installed before the other
 * methods can query it. A Ledger holds nothing but its context, so each answer is read afresh from
 * the database and writes join the transaction that the caller has open. Token methods meet in
 * Balance: wallet_tokens has a wallet's whole amount, token_holds the parts set aside, and Debit
 * and Hold check against the difference.
 */
#include "local/backend/Ledger.h"

#include "local/Secrets.h"
#include "local/backend/Functions.h"
#include "local/backend/ServerCode.h"
#include "records/Nft.h"

namespace local {
namespace {

// A number of up to 18 digits fits in int64_t, whose largest value has 19 digits.
constexpr size_t kLongestIdNumber = 18;
// Up to here a double on the wire still tells hundredths apart.
constexpr Tokens kLargestBalance{100'000'000'000'000};

bool IsIdNumber(const std::string& text) {
    // The test for emptiness is needed because find_first_not_of gives npos for an empty text too.
    return !text.empty() && text.size() <= kLongestIdNumber && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

bool IsWalletId(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, '.');
    return numbers.size() == 3 && std::ranges::all_of(numbers, IsIdNumber);
}

void Ledger::AddTables(Functions& functions) {
    // The player is the key of token_holds, so a player has at most one hold, while a wallet may
    // have holds for several players. Deleting an account removes its holds and approvals; keys,
    // tokens, NFTs and bans hang on the wallet alone and stay.
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS wallet_keys (
            wallet TEXT PRIMARY KEY,
            key_hash TEXT NOT NULL,
            mnemonic_hash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS wallet_tokens (
            wallet TEXT PRIMARY KEY,
            hundredths INTEGER NOT NULL CHECK (hundredths >= 0));
        CREATE TABLE IF NOT EXISTS token_holds (
            player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            wallet TEXT NOT NULL,
            hundredths INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS token_holds_by_wallet ON token_holds (wallet);
        CREATE TABLE IF NOT EXISTS nft_owners (serial INTEGER PRIMARY KEY, wallet TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS nft_owners_by_wallet ON nft_owners (wallet);
        CREATE TABLE IF NOT EXISTS wallet_approvals (
            wallet TEXT NOT NULL,
            player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
            approved INTEGER NOT NULL,
            PRIMARY KEY (wallet, player));
        CREATE TABLE IF NOT EXISTS wallet_bans (
            wallet TEXT PRIMARY KEY,
            start INTEGER NOT NULL,
            days INTEGER NOT NULL))");
}

bool Ledger::OpenWallet(const std::string& wallet, std::string_view key, std::string_view mnemonic) {
    if (!IsWalletId(wallet)) return false;
    // The insert does nothing when the wallet exists, and its count of 0 then leads to the check
    // of the key. Only a new row reaches the credit below, so opening a wallet again never adds
    // practice tokens.
    if (context_.db.Execute("INSERT OR IGNORE INTO wallet_keys VALUES (?, ?, ?)", wallet, HashKey(wallet, Trim(key)),
                            HashKey(wallet, Trim(mnemonic))) == 0) {
        return Unlocks(wallet, key);
    }
    Credit(wallet, kPracticeTokens);
    return true;
}

bool Ledger::Unlocks(const std::string& wallet, std::string_view secret) const {
    // A blank secret is turned down before hashing, since it would otherwise match a wallet that
    // was opened with a blank key or mnemonic.
    if (Trim(secret).empty()) return false;
    return context_.db
        .First<bool>("SELECT ? IN (key_hash, mnemonic_hash) FROM wallet_keys WHERE wallet = ?",
                     HashKey(wallet, Trim(secret)), wallet)
        .value_or(false);
}

Tokens Ledger::Balance(const std::string& wallet) const {
    // A wallet with 100000 hundredths and a hold of 25000 has 75000 left to spend. An unknown
    // wallet has no row and counts as zero.
    return {context_.db
                .First<int64_t>(R"(SELECT hundredths - (SELECT coalesce(sum(hundredths), 0) FROM token_holds
                                                        WHERE wallet = ?1)
                                   FROM wallet_tokens WHERE wallet = ?1)",
                                wallet)
                .value_or(0)};
}

void Ledger::Credit(const std::string& wallet, Tokens amount) {
    Require(amount >= Tokens(), kBadCount);
    // Subtracting from the limit instead of adding to the balance keeps a huge amount from
    // overflowing int64_t.
    Require(amount.hundredths <= kLargestBalance.hundredths - Balance(wallet).hundredths, kBalanceFull);
    context_.db.Execute(
        "INSERT INTO wallet_tokens VALUES (?1, ?2) ON CONFLICT DO UPDATE SET hundredths = hundredths + ?2", wallet,
        amount.hundredths);
}

void Ledger::Debit(const std::string& wallet, Tokens amount) {
    Require(amount >= Tokens(), kBadCount);
    // Held tokens cannot be debited, as Balance leaves them out; to spend them, release the hold
    // first. An unknown wallet has a balance of zero, so a positive amount is refused before the
    // update could silently match no row.
    Require(amount <= Balance(wallet), kNotEnoughTokens);
    context_.db.Execute("UPDATE wallet_tokens SET hundredths = hundredths - ? WHERE wallet = ?", amount.hundredths,
                        wallet);
}

void Ledger::Hold(const std::string& wallet, Tokens amount, const std::string& playerId) {
    Require(amount > Tokens(), kBadCount);
    Require(amount <= Balance(wallet), kNotEnoughTokens);
    // The row in wallet_tokens stays as it is; the hold lowers only what Balance computes. This is
    // a plain insert, so a player's earlier hold must be released before a new one.
    context_.db.Execute("INSERT INTO token_holds VALUES (?, ?, ?)", playerId, wallet, amount.hundredths);
}

void Ledger::Release(const std::string& playerId) {
    context_.db.Execute("DELETE FROM token_holds WHERE player = ?", playerId);
}

std::optional<std::string> Ledger::OwnerOf(int serial) const {
    return context_.db.First<std::string>("SELECT wallet FROM nft_owners WHERE serial = ?", serial);
}

std::vector<int> Ledger::SerialsOf(const std::string& wallet) const {
    return context_.db.All<int>("SELECT serial FROM nft_owners WHERE wallet = ? ORDER BY serial", wallet);
}

std::vector<int> Ledger::UnownedSerials() const {
    return UnownedSerials(context_.tables.Rows<NFTMetaData>());
}

std::vector<int> Ledger::UnownedSerials(std::span<const NFTMetaData> rows) const {
    // The binary search below relies on this ascending order.
    const std::vector<int> owned = context_.db.All<int>("SELECT serial FROM nft_owners ORDER BY serial");
    std::vector<int> serials;
    for (const NFTMetaData& nft : rows) {
        if (!std::ranges::binary_search(owned, nft.properties.uid)) serials.push_back(nft.properties.uid);
    }
    return serials;
}

bool Ledger::GrantNft(const std::string& wallet, int serial) {
    // The serial is the primary key, so the first owner stays, and granting an NFT again to the
    // same wallet also gives false.
    return context_.db.Execute("INSERT OR IGNORE INTO nft_owners VALUES (?, ?)", serial, wallet) > 0;
}

void Ledger::ApproveAttach(const std::string& wallet, const std::string& playerId) {
    if (!IsWalletId(wallet)) return;
    // Selecting from accounts means that an unknown player id yields no row and stores nothing.
    // Approving again renews the time and still leaves a single approval to use up.
    context_.db.Execute("INSERT OR REPLACE INTO wallet_approvals SELECT ?, id, ? FROM accounts WHERE id = ?", wallet,
                        context_.now, playerId);
}

bool Ledger::IsAttachApproved(const std::string& wallet, const std::string& playerId) const {
    return context_.db.First<bool>("SELECT 1 FROM wallet_approvals WHERE wallet = ? AND player = ?", wallet, playerId)
        .has_value();
}

bool Ledger::UseApproval(const std::string& wallet, const std::string& playerId) {
    // Checking and using up are one statement: the count of deleted rows tells whether there was
    // an approval.
    return context_.db.Execute("DELETE FROM wallet_approvals WHERE wallet = ? AND player = ?", wallet, playerId) > 0;
}

void Ledger::Ban(const std::string& wallet, int days) {
    // A new ban replaces the old one and counts from now, even if it ends sooner.
    context_.db.Execute("INSERT OR REPLACE INTO wallet_bans VALUES (?, ?, ?)", wallet, context_.now, days);
}

std::optional<WalletBan> Ledger::BanOf(const std::string& wallet) const {
    const auto ban = context_.db.First<WalletBan>("SELECT start, days FROM wallet_bans WHERE wallet = ?", wallet);
    // The end is exclusive: a ban of 3 days from noon on the 1st no longer holds at noon on the
    // 4th. Expired rows stay in the table and are filtered out here.
    return ban && context_.now < ban->start.AddDays(ban->days) ? ban : std::nullopt;
}

}  // namespace local
