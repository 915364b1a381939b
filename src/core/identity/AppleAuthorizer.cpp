/*
 * Runs an Apple login as a routine that makes a fresh nonce, tries the quick login and falls back
 * to the full one if no identity token comes back. Each attempt passes a callback and waits for it
 * to raise `answered_`. `IsLoginDone` is set last, so whoever polls it finds the result complete.
 */
#include "core/identity/AppleAuthorizer.h"

#include "platform/base/Log.h"
#include "platform/base/Uuid.h"
#include "platform/system/Services.h"
#include "platform/system/Sha256.h"

std::string AppleAuthorizer::GenerateNonce(std::string_view rawNonce) {
    return Sha256(rawNonce);
}

Routine AppleAuthorizer::coLoginProcess() {
    IsLoginSuccess = IsLoginDone = false;
    RawNonce = NewUuid();
    Nonce = GenerateNonce(RawNonce);

    co_await Attempt(&AppleSignIn::QuickLogin);
    if (!IsLoginSuccess) {
        Log::Info("=====================> QuickLoginFail : {0}", error_);
        co_await Attempt(&AppleSignIn::LoginWithAppleId);
    }
    IsLoginDone = true;
}

Routine AppleAuthorizer::Attempt(Login login) {
    // Cleared before the call, since an answer given during the call would otherwise be wiped and
    // the wait would never end.
    answered_ = false;
    (Services::Get<AppleSignIn>().*login)(Nonce, Bind(this, &AppleAuthorizer::OnAnswer));
    co_await Until([this] { return answered_; });
}

void AppleAuthorizer::OnAnswer(const AppleSignIn::Result& result) {
    answered_ = true;
    error_ = result.error;
    IsLoginSuccess = !result.identityToken.empty();
    if (!IsLoginSuccess) return;
    IdToken = result.identityToken;
    AuthCode = result.authorizationCode;
}
