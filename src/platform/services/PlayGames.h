#pragma once

#include <functional>
#include <string>

// The Play Games sign-in.
class PlayGames {
public:
    virtual ~PlayGames() = default;

    // Prepares a sign-in that yields a server auth code, an ID token and the e-mail address.
    virtual void Activate() = 0;
    // Whether there is anybody to authenticate, which takes an activation.
    virtual bool HasLocalUser() const = 0;
    // The callback comes on a later frame.
    virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Both are empty while nobody is authenticated. The code is what the backend takes as proof of the player.
    virtual std::string PlayerId() const = 0;
    virtual std::string ServerAuthCode() const = 0;
    virtual void SignOut() = 0;
};
