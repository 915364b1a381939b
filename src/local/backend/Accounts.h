#pragma once

#include <optional>
#include <string>

#include "local/backend/Context.h"
#include "platform/services/BackendRecords.h"

namespace local {

// The numbers are stored.
enum class IdentityKind { Custom, Google, Apple, Facebook };

struct Account {
    std::string id;
    // The id of the title player account.
    std::string entity;
    // The linked wallet's account id, or `entity` after a wallet was unlinked.
    std::optional<std::string> displayName;
    RECORD(Account, id, entity, displayName)
};

// Ends a request with an error of the service itself, as opposed to a cloud function's server code.
[[noreturn]] void Reject(BackendErrorCode code, std::string message, Json details = {});

// The players of a title and the sign-ins that lead to them. Of a sign-in key only the hash is kept.
class Accounts {
public:
    static void AddTables(Functions& functions);

    explicit Accounts(const Context& context) : context_(context) {}

    // Rejects an account that is banned or gone.
    Account Admit(const std::string& playerId) const;
    // A new account starts with its tickets and the table "WelcomeGrant".
    Account SignIn(IdentityKind kind, const std::string& key, bool mayCreate);
    // With `force` the identity is taken from the player who holds it.
    void Link(const std::string& playerId, IdentityKind kind, const std::string& key, bool force);
    bool HasIdentity(const std::string& playerId, IdentityKind kind) const;

    void SetDisplayName(const std::string& playerId, const std::string& name);
    // Whether another account has this display name.
    bool IsNameTaken(const std::string& playerId, const std::string& name) const;
    // A change of the linked wallet uses up a wallet change ticket at once, so that a ticket that has paid never stays
    // in the mail, even when its claim afterwards is lost. False when no ticket is left to pay with.
    bool PayWalletChange(const std::string& playerId);
    // The claim of a wallet change ticket from the mail, which the client sends after the change. True when a change
    // has already used the ticket up, so that the claim takes nothing more.
    bool ClaimWalletChange(const std::string& playerId);
    void Ban(const std::string& playerId, const std::string& reason, DateTime until);
    // Removes every row that refers to the account. Its wallet is not the account's, and stays.
    void Delete(const std::string& playerId);

private:
    std::optional<std::string> HolderOf(IdentityKind kind, const std::string& key) const;
    std::string Create();

    Context context_;
};

}  // namespace local
