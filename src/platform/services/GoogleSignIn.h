#pragma once

#include <functional>
#include <string>

#include "platform/services/FirebaseAuth.h"

// The Google sign-in for devices without Play Games.
class GoogleSignIn {
public:
    struct Result {
        AuthStatus status = AuthStatus::Succeeded;
        std::string idToken;
        std::string serverAuthCode;
    };

    virtual ~GoogleSignIn() = default;

    // Asks for fresh tokens for that OAuth client. The callback comes on a later frame.
    virtual void SignIn(const std::string& webClientId, std::function<void(const Result&)> onDone) = 0;
};
