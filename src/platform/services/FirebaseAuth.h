#pragma once

#include <functional>
#include <optional>
#include <string>

// A user of the authentication service.
struct FirebaseUser {
    std::string userId;
    std::string displayName;
    std::string email;
    bool isEmailVerified = false;
};

enum class AuthStatus { Succeeded, Canceled, Faulted };

struct AuthResult {
    AuthStatus status = AuthStatus::Succeeded;
    // Set after a fault, and fit to be shown to the player.
    std::string error;
    // Set after a sign-in or a creation.
    FirebaseUser user;
};

// Another provider's proof of who is signing in.
struct AuthCredential {
    std::string providerId;
    std::string idToken;
    std::string rawNonce;
    std::string authorizationCode;
};

// The authentication service, which also holds the e-mail accounts. Callbacks come on a later frame.
class FirebaseAuth {
public:
    using Callback = std::function<void(const AuthResult&)>;

    virtual ~FirebaseAuth() = default;

    // Each of these three makes its user the current one when it succeeds.
    virtual void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                                Callback onDone) = 0;
    virtual void SignInWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone) = 0;
    virtual void SignInWithCredential(const AuthCredential& credential, Callback onDone) = 0;

    virtual std::optional<FirebaseUser> CurrentUser() const = 0;
    // Both act on the current user, and fail without one.
    virtual void SendEmailVerification(Callback onDone) = 0;
    virtual void DeleteCurrentUser(Callback onDone) = 0;
    virtual void SignOut() = 0;
};
