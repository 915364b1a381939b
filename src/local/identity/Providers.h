#pragma once

#include "platform/base/Ref.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/PlayGames.h"

// The stand-ins for the identity providers. A local account's token never changes, since the backend takes the token
// for the identity. All but Facebook remember the chosen account across restarts.
namespace local {

class LocalPlayGames : public PlayGames, public Object {
public:
    void Activate() override { activated_ = true; }
    bool HasLocalUser() const override { return activated_; }
    void Authenticate(std::function<void(bool)> onDone) override;
    bool IsAuthenticated() const override { return !account_.empty(); }
    std::string PlayerId() const override;
    std::string ServerAuthCode() const override;
    void SignOut() override;

private:
    bool activated_ = false;
    std::string account_;
};

class LocalGoogleSignIn : public GoogleSignIn {
public:
    void SignIn(const std::string& webClientId, std::function<void(const Result&)> onDone) override;
};

class LocalAppleSignIn : public AppleSignIn {
public:
    void QuickLogin(const std::string& nonce, Callback onDone) override;
    void LoginWithAppleId(const std::string& nonce, Callback onDone) override;
};

class LocalFacebookLogin : public FacebookLogin, public Object {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onDone) override;
    void LogInWithReadPermissions(std::function<void(const std::string&)> onDone) override;
    bool IsLoggedIn() const override { return !account_.empty(); }
    std::string AccessToken() const override;
    void LogOut() override { account_.clear(); }

private:
    bool initialized_ = false;
    std::string account_;
};

}  // namespace local
