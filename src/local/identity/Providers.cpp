#include "local/identity/Providers.h"

#include "local/Secrets.h"
#include "local/identity/AccountChooser.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Preferences.h"

namespace local {
namespace {

constexpr const char* kGoogle = "Google";
constexpr const char* kApple = "Apple";
constexpr const char* kFacebook = "Facebook";

std::string Token(std::string_view purpose, const std::string& account) {
    return account.empty() ? "" : HashKey(purpose, account);
}

std::string PreferenceOf(const std::string& provider) {
    return "localAccount" + provider;
}

void Ask(const std::string& provider, AccountChooser::Callback onChosen) {
    ui::Root<AccountChooser>("AccountChooser", provider, std::move(onChosen));
}

// Answers with the account that was chosen before, and asks only when there is none.
void RecallOrAsk(const std::string& provider, const AccountChooser::Callback& onChosen) {
    const std::string known = Preferences::GetString(PreferenceOf(provider));
    if (!known.empty()) return Scheduler::Post([onChosen, known] { onChosen(known); });
    Ask(provider, [provider, onChosen](const std::string& account) {
        Preferences::SetString(PreferenceOf(provider), account);
        onChosen(account);
    });
}

AppleSignIn::Result AppleResult(const std::string& account) {
    if (account.empty()) return {.error = "No Apple ID is signed in."};
    return {Token(kApple, account), Token("AppleCode", account)};
}

}  // namespace

void LocalPlayGames::Authenticate(std::function<void(bool)> onDone) {
    RecallOrAsk(kGoogle, Bind(this, [this, onDone](const std::string& account) {
                    account_ = account;
                    onDone(IsAuthenticated());
                }));
}

std::string LocalPlayGames::PlayerId() const {
    return Token("PlayerId", account_);
}

std::string LocalPlayGames::ServerAuthCode() const {
    return Token(kGoogle, account_);
}

void LocalPlayGames::SignOut() {
    account_.clear();
    Preferences::Delete(PreferenceOf(kGoogle));
}

void LocalGoogleSignIn::SignIn(const std::string& webClientId, std::function<void(const Result&)> onDone) {
    RecallOrAsk(kGoogle, [webClientId, onDone](const std::string& account) {
        onDone({account.empty() ? AuthStatus::Canceled : AuthStatus::Succeeded, Token(webClientId, account),
                Token(kGoogle, account)});
    });
}

void LocalAppleSignIn::QuickLogin(const std::string& /*nonce*/, Callback onDone) {
    Scheduler::Post([onDone] { onDone(AppleResult(Preferences::GetString(PreferenceOf(kApple)))); });
}

void LocalAppleSignIn::LoginWithAppleId(const std::string& /*nonce*/, Callback onDone) {
    RecallOrAsk(kApple, [onDone](const std::string& account) { onDone(AppleResult(account)); });
}

void LocalFacebookLogin::Init(std::function<void()> onDone) {
    initialized_ = true;
    Scheduler::Post(std::move(onDone));
}

void LocalFacebookLogin::LogInWithReadPermissions(std::function<void(const std::string&)> onDone) {
    Ask(kFacebook, Bind(this, [this, onDone](const std::string& account) {
            account_ = account;
            onDone("");
        }));
}

std::string LocalFacebookLogin::AccessToken() const {
    return Token(kFacebook, account_);
}

}  // namespace local
