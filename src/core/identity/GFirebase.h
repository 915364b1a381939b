#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/base/Subject.h"
#include "platform/services/GoogleSignIn.h"
#include "records/Account.h"

class AppleAuthorizer;

// Talks to the identity providers on the game's behalf, and receives the links that the wallet app answers with.
class GFirebase : public Singleton<GFirebase> {
public:
    enum class MessagingTopics { Default };

    GFirebase();
    ~GFirebase() override;

    void Init();
    // Takes up the end of an Apple login.
    void OnFrame() override;

    // Gets a credential of that kind, stores it as the sign-in and answers on `OnLinkingAppCenter`.
    // For a guest it makes a new identity every time.
    void LinkingAuth(EAuthType kind);
    // The Play Games player id; empty while nobody is authenticated.
    static std::string GetID();
    static FirebaseAuth& getAuth();
    static void GoogleSignOut();
    // The Apple sign-in has no state to refresh on this platform.
    void AppleLoginReflash() {}

    // Links are received while registrations outnumber removals.
    void DynmicLinkPlus();
    void DynamicLinkDelete();
    void OnDynamicLink(const std::string& url);

    static void LogEvent(const std::string& eventName);
    static void LogEventNicknameCreate();
    static void OnTokenReceived();
    static std::string GetTopicPath(MessagingTopics /*topic*/) { return "/topics/Default"; }

    // Set by the Google sign-in and dropped with the remembered keys.
    std::optional<FirebaseUser> user;
    std::string appleUserEmail;

    // Whether a provider gave a credential to sign in with.
    Subject<bool> OnLinkingAppCenter;
    // The same in the lobby, for an e-mail account that is to be linked.
    Subject<bool> OnCustomLinkingAppCenter;
    // The link buttons of the account screen.
    Subject<bool> OnCickFacebookLink;
    Subject<bool> OnCickCustomIdLink;
    Subject<bool> OnCickGoogleLink;

private:
    void Succeed(EAuthType kind, std::string key) const;
    void SignInToPlayGames();
    void OnGoogleSignIn(const GoogleSignIn::Result& google);
    // Reports a step of the Google sign-in that did not succeed.
    bool GoogleStepFailed(std::string_view step, AuthStatus status) const;
    void StartAppleLogin();
    void coAppleLogin();

    std::unique_ptr<AppleAuthorizer> appleAuth;
    int receiveCount = 0;
    Subscription linkSubscription_;
};
