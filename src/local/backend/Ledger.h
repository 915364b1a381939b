#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "local/backend/Context.h"

struct NFTMetaData;

namespace local {

// An exact amount of practice tokens.
struct Tokens {
    static constexpr Tokens Whole(int count) { return {int64_t(count) * 100}; }
    // For the wire and for display only.
    double ToDouble() const { return double(hundredths) / 100; }
    auto operator<=>(const Tokens&) const = default;

    int64_t hundredths = 0;
};

struct WalletBan {
    DateTime start;
    int days = 0;
    RECORD(WalletBan, start, days)
};

// Three numbers joined by dots, such as "0.0.4711".
bool IsWalletId(std::string_view text);

// The stand-in for the token network: wallets, their practice tokens and who owns which NFT. Wallets are named by
// account id and outlive the players who link them. Of keys and mnemonics only hashes are kept.
class Ledger {
public:
    static constexpr Tokens kPracticeTokens = Tokens::Whole(1000);

    static void AddTables(Functions& functions);

    explicit Ledger(const Context& context) : context_(context) {}

    // Makes the wallet, with the practice tokens, unless the ledger has it already.
    // False when the id is malformed or belongs to another key.
    bool OpenWallet(const std::string& wallet, std::string_view key, std::string_view mnemonic);
    // Whether the text, blanks around it aside, is the wallet's key or its mnemonic.
    bool Unlocks(const std::string& wallet, std::string_view secret) const;

    // What can be spent, which leaves out what is held.
    Tokens Balance(const std::string& wallet) const;
    void Credit(const std::string& wallet, Tokens amount);
    // Refuses more than the balance.
    void Debit(const std::string& wallet, Tokens amount);
    // Sets tokens aside for a player until they are released or the player's account is deleted.
    void Hold(const std::string& wallet, Tokens amount, const std::string& playerId);
    void Release(const std::string& playerId);

    std::optional<std::string> OwnerOf(int serial) const;
    // In ascending order.
    std::vector<int> SerialsOf(const std::string& wallet) const;
    // The serials of "NFTMetaData", or of these of its rows, that nobody owns, in table order.
    std::vector<int> UnownedSerials() const;
    std::vector<int> UnownedSerials(std::span<const NFTMetaData> rows) const;
    // False when the NFT has an owner.
    bool GrantNft(const std::string& wallet, int serial);

    // The wallet app's record of the attach requests that its user approved: this wallet for the game's player of that
    // id. A link uses its approval up.
    void ApproveAttach(const std::string& wallet, const std::string& playerId);
    bool IsAttachApproved(const std::string& wallet, const std::string& playerId) const;
    // False when there was no approval.
    bool UseApproval(const std::string& wallet, const std::string& playerId);

    // A banned wallet cannot be linked.
    void Ban(const std::string& wallet, int days);
    std::optional<WalletBan> BanOf(const std::string& wallet) const;

private:
    Context context_;
};

}  // namespace local
