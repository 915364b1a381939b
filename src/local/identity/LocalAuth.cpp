#include "local/identity/LocalAuth.h"

#include "local/RecordFile.h"
#include "local/Secrets.h"
#include "local/identity/InboxCard.h"
#include "platform/base/Lists.h"
#include "platform/scene/Scheduler.h"
#include "strings/StandIns.h"

namespace local {
namespace {

constexpr int kIdBytes = 14;
constexpr int kSaltBytes = 16;

struct EmailAccount {
    FirebaseUser User() const { return {userId, "", email, isVerified}; }

    std::string userId;
    std::string email;
    std::string salt;
    std::string passwordHash;
    bool isVerified = false;
    RECORD(EmailAccount, userId, email, salt, passwordHash, isVerified)
};

// Read afresh for each request, since several clients may share the file.
struct AccountFile {
    std::vector<EmailAccount> accounts;
    RECORD(AccountFile, accounts)
};

void Require(bool condition, StringId refusal) {
    if (!condition) throw std::runtime_error(ui::Text(refusal).value);
}

// The form in which addresses are compared.
std::string CheckedAddress(std::string_view typed) {
    constexpr size_t kLongest = 254;
    std::string address = ToLower(Trim(typed));
    const std::vector<std::string> halves = Split(address, '@');
    Require(address.size() <= kLongest && address.find_first_of(" <>") == std::string::npos && halves.size() == 2 &&
                !halves[0].empty() && Contains(halves[1], ".") && !Has(Split(halves[1], '.'), ""),
            Str::AuthBadAddress);
    return address;
}

}  // namespace

void LocalAuth::Answer(Callback onDone, const std::function<void()>& work) {
    AuthResult result;
    try {
        work();
        result.user = current_.value_or(FirebaseUser());
    } catch (const std::runtime_error& error) {
        result = {AuthStatus::Faulted, error.what()};
    }
    Scheduler::Post([onDone = std::move(onDone), result] { onDone(result); });
}

void LocalAuth::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone) {
    Answer(std::move(onDone), [&] {
        EmailAccount account{RandomHex(kIdBytes), CheckedAddress(email), RandomHex(kSaltBytes)};
        account.passwordHash = HashPassword(account.salt, password);
        AccountFile file = ReadRecordFile<AccountFile>(path_);
        Require(!FindBy(file.accounts, &EmailAccount::email, account.email), Str::AuthAddressInUse);
        file.accounts.push_back(account);
        Files::WritePrivate(path_, ToJsonText(file));
        current_ = account.User();
    });
}

void LocalAuth::SignInWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone) {
    Answer(std::move(onDone), [&] {
        const AccountFile file = ReadRecordFile<AccountFile>(path_);
        const EmailAccount* account = FindBy(file.accounts, &EmailAccount::email, CheckedAddress(email));
        Require(account && account->passwordHash == HashPassword(account->salt, password), Str::AuthWrongLogin);
        current_ = account->User();
    });
}

void LocalAuth::SignInWithCredential(const AuthCredential& credential, Callback onDone) {
    Answer(std::move(onDone), [&] {
        Require(!credential.idToken.empty(), Str::AuthNoUser);
        current_ = {HashKey(credential.providerId, credential.idToken).substr(0, 2 * kIdBytes), "Local account"};
    });
}

const FirebaseUser& LocalAuth::RequireUser() const {
    Require(current_.has_value(), Str::AuthNoUser);
    return *current_;
}

void LocalAuth::SendEmailVerification(Callback onDone) {
    Answer(std::move(onDone), [this] {
        const FirebaseUser& user = RequireUser();
        if (inbox_) inbox_->Host().Destroy();
        inbox_ = ui::Root<InboxCard>("InboxCard", user.email);
        inbox_->onVerify.Subscribe(this, [this, userId = user.userId] { Verify(userId); });
    });
}

void LocalAuth::Verify(const std::string& userId) const {
    AccountFile file = ReadRecordFile<AccountFile>(path_);
    if (EmailAccount* account = FindBy(file.accounts, &EmailAccount::userId, userId)) account->isVerified = true;
    Files::WritePrivate(path_, ToJsonText(file));
}

void LocalAuth::DeleteCurrentUser(Callback onDone) {
    Answer(std::move(onDone), [this] {
        const std::string& userId = RequireUser().userId;
        AccountFile file = ReadRecordFile<AccountFile>(path_);
        std::erase_if(file.accounts, [&](const EmailAccount& account) { return account.userId == userId; });
        Files::WritePrivate(path_, ToJsonText(file));
        current_.reset();
    });
}

}  // namespace local
