#pragma once

#include <string>

// The Play Games sign-in.
class PlayGames {
public:
    virtual ~PlayGames() = default;

    virtual bool IsAuthenticated() const = 0;
    // What the backend takes as proof of the authenticated player.
    virtual std::string ServerAuthCode() const = 0;
    virtual void SignOut() = 0;
};
