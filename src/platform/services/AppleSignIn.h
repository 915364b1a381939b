#pragma once

#include <functional>
#include <string>

// Sign in with Apple. Callbacks come on a later frame.
class AppleSignIn {
public:
    // A failure has an error text and no token.
    struct Result {
        std::string identityToken;
        std::string authorizationCode;
        std::string error;
    };
    using Callback = std::function<void(const Result&)>;

    virtual ~AppleSignIn() = default;

    // Succeeds, without asking, on a device that has signed in before.
    virtual void QuickLogin(const std::string& nonce, Callback onDone) = 0;
    // Asks the player, and for nothing but the e-mail address.
    virtual void LoginWithAppleId(const std::string& nonce, Callback onDone) = 0;
};
