#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/services/FirebaseAuth.h"

namespace local {

class InboxCard;

// The stand-in for the authentication service. E-mail accounts live in a file that only its owner can read, with
// salted scrypt hashes for passwords, and the verification mail arrives as a card on the screen.
class LocalAuth : public FirebaseAuth, public Object {
public:
    explicit LocalAuth(const std::string& folder) : path_(folder + "/email-accounts.json") {}

    void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                        Callback onDone) override;
    void SignInWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone) override;
    void SignInWithCredential(const AuthCredential& credential, Callback onDone) override;
    std::optional<FirebaseUser> CurrentUser() const override { return current_; }
    void SendEmailVerification(Callback onDone) override;
    void DeleteCurrentUser(Callback onDone) override;
    void SignOut() override { current_.reset(); }

private:
    // Does the work now and reports on the next frame. An exception's text becomes the error.
    void Answer(Callback onDone, const std::function<void()>& work);
    const FirebaseUser& RequireUser() const;
    void Verify(const std::string& userId) const;

    std::string path_;
    std::optional<FirebaseUser> current_;
    Ref<InboxCard> inbox_;
};

}  // namespace local
