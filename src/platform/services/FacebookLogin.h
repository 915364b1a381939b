#pragma once

#include <functional>
#include <string>

// The Facebook sign-in. Callbacks come on a later frame.
class FacebookLogin {
public:
    virtual ~FacebookLogin() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onDone) = 0;

    // The error text is empty unless the login failed. A cancelled login leaves no access token.
    virtual void LogInWithReadPermissions(std::function<void(const std::string& error)> onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    // Empty while nobody is logged in.
    virtual std::string AccessToken() const = 0;
    virtual void LogOut() = 0;
};
