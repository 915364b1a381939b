#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/services/AppleSignIn.h"

// Gets an Apple ID credential: silently where the device has signed in before, otherwise by asking the player.
class AppleAuthorizer : public Object {
public:
    static std::string GenerateNonce(std::string_view rawNonce);

    // The authorizer must outlive the routine.
    Routine coLoginProcess();

    // Of the current login. Apple gets only the digest of the raw nonce.
    std::string RawNonce, Nonce;
    // Of the last successful login.
    std::string IdToken, AuthCode;

    bool IsLoginSuccess = false;
    bool IsLoginDone = false;
    // A login has begun whose end `GFirebase` has not taken up yet.
    bool isStart = false;

private:
    using Login = void (AppleSignIn::*)(const std::string&, AppleSignIn::Callback);

    Routine Attempt(Login login);
    void OnAnswer(const AppleSignIn::Result& result);

    bool answered_ = false;
    std::string error_;
};
